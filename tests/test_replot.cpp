// The canvas re-plot that ends every selection: the drawing cleared to the
// current background, then one black pixel per stored path-text dot.
#include "form_fixture.h"
#include "test_helpers.h"

#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

// Makes the enum known to Qt's meta-type system so that a data column can hold it; the macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(lorvane::ElementKind)

class ReplotTest : public QObject {
    Q_OBJECT
private slots:
    void selectionReplotsTheStoredDots_data();
    void selectionReplotsTheStoredDots();
};

// A pixel is the dot's position in twips divided by 15 with the fraction dropped: 2515 / 15 =
// 167.67 gives column 167.
void ReplotTest::selectionReplotsTheStoredDots_data()
{
    using Slots = QList<QList<QPointF>>; // the dots of slots 1, 2, ...
    QTest::addColumn<ElementKind>("selected");
    QTest::addColumn<int>("background");
    QTest::addColumn<Slots>("circular");
    QTest::addColumn<Slots>("triangular");
    QTest::addColumn<QList<QPoint>>("pixels"); // where the black pixels must be

    QTest::addRow("nothing stored") << ElementKind::Circle << 10 << Slots{} << Slots{} << QList<QPoint>{};
    // The selected text sits in slot 1, which stays empty, so dots from slot 3 show that the
    // re-plot reads other slots too.
    QTest::addRow("circular dots on the circular ground")
        << ElementKind::CircularText << 11 << Slots{{}, {}, {{2500, 1000}, {2515, 1000}, {1000.7, 2999.9}}} << Slots{}
        << QList<QPoint>{{166, 66}, {167, 66}, {66, 199}};
    // 4000 / 15 and 4004.9 / 15 both give 266, so two dots fall on one pixel. The circular dot is
    // plotted on the triangular ground as well.
    QTest::addRow("both kinds on the triangular ground")
        << ElementKind::TriangularText << 12 << Slots{{}, {}, {{300, 300}}}
        << Slots{{}, {}, {}, {{4000, 4500}, {4004.9, 4500}}} << QList<QPoint>{{20, 20}, {266, 300}};
    QTest::addRow("every slot of both kinds")
        << ElementKind::Rectangle << 10 << Slots{{{150, 150}}, {{300, 150}}, {{450, 150}}, {{600, 150}}, {{750, 150}}}
        << Slots{{{150, 300}}, {{300, 300}}, {{450, 300}}, {{600, 300}}, {{750, 300}}}
        << QList<QPoint>{{10, 10}, {20, 10}, {30, 10}, {40, 10}, {50, 10},
                         {10, 20}, {20, 20}, {30, 20}, {40, 20}, {50, 20}};
    // 14.9 still belongs to pixel 0, and 4994 / 15 = 332.93 to pixel 332, the last one.
    QTest::addRow("the canvas edges") << ElementKind::Line << 10
                                      << Slots{{{0, 0}, {14.9, 14.9}, {4994, 4994}, {0, 4994}}} << Slots{}
                                      << QList<QPoint>{{0, 0}, {332, 332}, {0, 332}};
    // -1 / 15 would truncate to pixel 0, so negative positions must be rejected rather than
    // rounded in; 4995 / 15 is exactly 333, one past the edge.
    QTest::addRow("dots outside are clipped")
        << ElementKind::Circle << 10
        << Slots{{{-1, 100}, {100, -20}, {4995, 100}, {100, 4995}, {1.0e9, 1.0e9}, {-1.0e9, 5}, {1500, 1500}}}
        << Slots{{{-30000, -30000}}} << QList<QPoint>{{100, 100}};
    QTest::addRow("two slots with the same dots")
        << ElementKind::CircularText << 11 << Slots{{}, {}, {{1200, 1200}, {3000, 450}}, {}, {{1200, 1200}, {3000, 450}}}
        << Slots{} << QList<QPoint>{{80, 80}, {200, 30}};
}

void ReplotTest::selectionReplotsTheStoredDots()
{
    using Slots = QList<QList<QPointF>>;
    QFETCH(ElementKind, selected);
    QFETCH(int, background);
    QFETCH(Slots, circular);
    QFETCH(Slots, triangular);
    QFETCH(QList<QPoint>, pixels);

    FormFixture f;
    // Creation comes first and selection last: the stores must be full before the selection,
    // because that is what plots them.
    f.click(creationButton(f.form(), selected));
    for (qsizetype i = 0; i < circular.size(); ++i)
        f->state.circular.slotStores[size_t(i)] = storeOf(circular[i]);
    for (qsizetype i = 0; i < triangular.size(); ++i)
        f->state.triangular.slotStores[size_t(i)] = storeOf(triangular[i]);
    f->Picture1->PSet(2000, 2000); // anything drawn before goes

    f.select(f.items().constFirst());

    // QImage equality includes the pixel format, so the ground is converted to RGB32, the format
    // of the canvas image.
    QImage expected = f->Image[size_t(background)]->Picture().convertToFormat(QImage::Format_RGB32);
    for (const QPoint& pixel : pixels)
        expected.setPixel(pixel, qRgb(0, 0, 0));
    QCOMPARE(f->Picture1->Image(), expected);

    // With no item selected no block sets the ground: the re-plot alone clears.
    // No person can empty the selection; emptied in code it runs the Click.
    f->Picture1->PSet(2000, 2000);
    f->List1->clearSelection();
    QCOMPARE(f->List1->Text(), QString());
    // The same expected image holds, since the previous ground stays and the stores are unchanged.
    QCOMPARE(f->Picture1->Image(), expected);
}

QTEST_MAIN(ReplotTest)
#include "test_replot.moc"
