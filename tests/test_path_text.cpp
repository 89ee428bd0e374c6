/*
 * Renders the text strip along a circle or a triangle and compares the resulting dots with known
 * coordinates. A test selects a path text, shapes the strip label and the box around it, then
 * clicks Command[29] or triggers the menu item. That run scans the strip for black points, maps
 * them onto the path into build, and leaves the same dots in the selected slot and in last.
 * Circular and triangular texts have separate stores, and the triangular one starts from the
 * vertex kept in the shared form state. A text must be selected before the click, otherwise the
 * dots are only plotted again.
 */
#include "form_fixture.h"

#include "platform/units.h"

#include <QRectF>
#include <QTest>
#include <cmath>

using namespace lorvane;
using namespace lorvane::test;

using Dots = std::vector<Dot>;
// QFETCH needs the type registered under the name used in the tests, hence the alias. Both macros
// must stay outside any namespace.
Q_DECLARE_METATYPE(Dots)
Q_DECLARE_METATYPE(lorvane::ElementKind)

namespace {

// Whether the store holds these dots, in this order, to the digits written.
bool holds(const DotStore& store, const Dots& expected)
{
    // A cleared store counts one more than its dots, so an expected empty list needs a count of 1,
    // not 0. Comparing the sizes first also keeps the indexing below in range.
    if (store.count() != static_cast<int>(expected.size()) + 1 || store.dots().size() != expected.size())
        return false;
    for (size_t n = 0; n < expected.size(); ++n) {
        // The expected values are written with about nine digits, so a coordinate near 4000 may be
        // off by some 5e-6; 1e-4 leaves room for that.
        if (std::abs(store.dots()[n].x - expected[n].x) > 1e-4 || std::abs(store.dots()[n].y - expected[n].y) > 1e-4) {
            qWarning("dot %zu is (%.9g, %.9g), expected (%.9g, %.9g)", n + 1, store.dots()[n].x, store.dots()[n].y,
                     expected[n].x, expected[n].y);
            return false;
        }
    }
    return true;
}

// Compares exactly, without a tolerance, because it is meant for copies and repeated runs. The
// counts are compared too, so a never cleared store differs from a cleared one although both are
// empty.
bool same(const DotStore& a, const DotStore& b)
{
    if (a.count() != b.count() || a.dots().size() != b.dots().size())
        return false;
    for (size_t n = 0; n < a.dots().size(); ++n) {
        if (a.dots()[n].x != b.dots()[n].x || a.dots()[n].y != b.dots()[n].y)
            return false;
    }
    return true;
}

// A strip whose only ink is the label's own box: no words, a black back
// colour, the label placed and sized in twips.
void blackBoxStrip(FormFixture& f, const QRectF& box)
{
    // Back colour 0 is black, and only black counts as ink. With an empty caption the ink is
    // exactly the rectangle given, so its columns and rows can be worked out by hand.
    f->Label[3]->setCaption(QString());
    f->Label[3]->setBackColor(0);
    f->Label[3]->move(static_cast<float>(box.x()), static_cast<float>(box.y()), static_cast<float>(box.width()),
                      static_cast<float>(box.height()));
}

// A circular text whose outer guide is 3000 x 3000 (radius 1500).
QString circularTextWithGuide(FormFixture& f)
{
    const QString item = f.createAndSelect(ElementKind::CircularText);
    // Pressing and releasing on the same point puts the guide at (1000, 1000) with its starting
    // size. Its centre is then (2500, 2500), the point the expected circular dots are measured
    // from.
    f.press(1000, 1000);
    f.move(1000, 1000);
    f.release(1000, 1000);
    return item;
}

// A circular text needs the drag to give its guide a known place, while a triangular one can
// render from the vertex values set at load.
QString selectPathText(FormFixture& f, ElementKind kind)
{
    return kind == ElementKind::CircularText ? circularTextWithGuide(f) : f.createAndSelect(kind);
}

// The font dialog gives the strip this colour, the rest of its font as it is.
void giveStripColour(FormFixture& f, uint32_t colour)
{
    // The answer has to be queued before the click that opens the dialog. Name and size are
    // carried over so that the letters keep their shape and a return to black can give the same
    // dots.
    FontChoice choice;
    choice.name = f->Label[3]->Font().name;
    choice.size = f->Label[3]->Font().size;
    choice.color = colour;
    f.prompter.fontAnswers.push_back(choice);
    f.click(f->Command[8]);
}

// Returns a reference into the live state. A test that wants to compare before and after must copy
// the result.
const PathTextStores& storesOf(FormFixture& f, ElementKind kind)
{
    return kind == ElementKind::CircularText ? f->state.circular : f->state.triangular;
}

} // namespace

// Every test builds its own form, so the slot numbers start again at 1 each time.
class PathTextTest : public QObject {
    Q_OBJECT
private slots:
    // R 1500 and a strip 627 twips long (k = 100), so the angle is x / 100 - 1.57
    // and the distance from the centre 1550 - r.
    void circularKnownStrip_data()
    {
        QTest::addColumn<QRectF>("label");
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<double>("boxHeight");
        QTest::addColumn<Dots>("expected");
        // Columns are taken every 5 twips and rows every 10, row by row. The 15 x 15 box yields
        // columns 0, 5, 10 and rows 0, 10, so six dots. Column 5 has the angle 0.05 - 1.57 =
        // -1.52, and 2500 + 1550 * cos(-1.52) is 2578.70.
        QTest::addRow("left end at 12 o'clock, lower rows further in")
            << QRectF(0, 0, 15, 15) << 1000.0 << 555.0
            << Dots{{2501.23431, 950.000491}, {2578.70045, 951.999277}, {2655.96989, 957.867258},
                    {2501.22634, 960.000488}, {2578.19271, 961.986378}, {2654.96363, 967.816501}};
        // Column 150 has the angle 1.5 - 1.57 = -0.07, just before 3 o'clock; column 160 has 0.03,
        // just after it.
        QTest::addRow("a quarter of the strip at 3 o'clock")
            << QRectF(150, 0, 15, 15) << 1000.0 << 555.0
            << Dots{{4046.20405, 2391.58859}, {4049.69001, 2469.00207}, {4049.30255, 2546.49303},
                    {4036.22854, 2392.28802}, {4039.69201, 2469.20205}, {4039.30705, 2546.19307}};
        // Rows run from 0 up to the label's height, not to its bottom edge. The height is 45 and
        // the ink begins at 30, so rows 30 and 40 are found and those from 50 to 70 are not.
        QTest::addRow("rows stop at the label's height")
            << QRectF(0, 30, 15, 45) << 1000.0 << 555.0
            << Dots{{2501.21042, 980.000482}, {2577.17722, 981.960581}, {2652.95111, 987.714988},
                    {2501.20245, 990.000479}, {2576.66947, 991.947683}, {2651.94486, 997.664232}};
        // With a height of 15 only rows 0 and 10 are read, and the ink begins at 30.
        QTest::addRow("ink below the label's height") << QRectF(0, 30, 15, 15) << 1000.0 << 555.0 << Dots{};
        // The ink spans 615 to 645, but the strip is 627 long, so columns 615, 620 and 625 count
        // and 630 onward is left out.
        QTest::addRow("columns stop at the strip width")
            << QRectF(615, 0, 30, 15) << 1000.0 << 555.0
            << Dots{{2295.39598, 963.563475}, {2372.4415, 955.257682}, {2449.80586, 950.81294},
                    {2296.71601, 973.475969}, {2373.26446, 965.223761}, {2450.12969, 960.807695}};
        // The box is narrower than the strip here: columns 285, 290 and 295 lie inside its 300
        // twips, the rest of the ink does not.
        QTest::addRow("columns beyond the box")
            << QRectF(285, 0, 30, 15) << 300.0 << 555.0
            << Dots{{2944.40857, 3984.92458}, {2869.63788, 4005.27999}, {2793.94329, 4021.87297},
                    {2941.54142, 3975.34442}, {2867.25312, 3995.5685}, {2792.04688, 4012.05444}};
        // The label's height would allow rows up to 40, but a box 22 high yields only rows 0 and
        // 10.
        QTest::addRow("rows beyond the box")
            << QRectF(0, 0, 15, 45) << 1000.0 << 22.0
            << Dots{{2501.23431, 950.000491}, {2578.70045, 951.999277}, {2655.96989, 957.867258},
                    {2501.22634, 960.000488}, {2578.19271, 961.986378}, {2654.96363, 967.816501}};
    }
    void circularKnownStrip()
    {
        QFETCH(QRectF, label);
        QFETCH(double, boxWidth);
        QFETCH(double, boxHeight);
        QFETCH(Dots, expected);
        FormFixture f;
        circularTextWithGuide(f);
        blackBoxStrip(f, label);
        f->Picture2->setWidth(static_cast<float>(boxWidth));
        f->Picture2->setHeight(static_cast<float>(boxHeight));
        // 627 / 6.27 is 100, which makes the angle of column x simply x / 100 - 1.57.
        f->state.TextStripWidth = 627;
        // A marker colour: rendering dots leaves the canvas at 0, while a run without dots must
        // leave 255 untouched.
        f->Picture1->ForeColor = 255;

        f.click(f->Command[29]);

        const PathTextStores& s = f->state.circular;
        QVERIFY(holds(s.build, expected));
        QVERIFY(same(s.slot(1), s.build));
        QVERIFY(same(s.last, s.build));
        QCOMPARE(f->Picture1->ForeColor, expected.empty() ? 255u : 0u);
    }

    // Vertex 1 at (1, 1) as before any drag; s = W / 3.
    void triangularKnownStrip_data()
    {
        QTest::addColumn<QRectF>("label");
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<double>("boxHeight");
        QTest::addColumn<Dots>("expected");
        // Columns and rows both go in steps of 7, and here the columns are the outer loop, unlike
        // the circular text. On the base, column i and row j land on (1 + i, 1 + j).
        QTest::addRow("base from vertex 1, rows downward")
            << QRectF(0, 0, 15, 15) << 2100.0 << 555.0
            << Dots{{1, 1}, {1, 8}, {1, 15}, {8, 1}, {8, 8}, {8, 15}, {15, 1}, {15, 8}, {15, 15}};
        // s is 2100 / 3 = 700. Column 693 is still on the base at x = 694, and column 700 already
        // belongs to the right edge, where each row moves by (6.3, -4.2) instead of straight down.
        QTest::addRow("corner s to the right edge")
            << QRectF(690, 0, 15, 15) << 2100.0 << 555.0
            << Dots{{694, 1}, {694, 8}, {694, 15}, {701, 1}, {707.3, -3.2}, {713.6, -7.4}};
        // Column 1050 is 350 past the corner at (701, 1). Going up at 60 degrees gives x = 701 -
        // 175 = 526 and y = 1 - 303.109 = -302.109.
        QTest::addRow("right edge, rows to the upper right")
            << QRectF(1050, 0, 15, 15) << 2100.0 << 555.0
            << Dots{{526, -302.108891}, {532.3, -306.308891}, {538.6, -310.508891},
                    {522.5, -308.171069}, {528.8, -312.371069}, {535.1, -316.571069},
                    {519, -314.233247}, {525.3, -318.433247}, {531.6, -322.633247}};
        // Columns 1386 and 1393 are on the right edge. Column 1400 is 2s, the top vertex, and
        // starts the left edge, where rows go to the upper left by (-6.3, -4.2).
        QTest::addRow("corner 2s to the left edge")
            << QRectF(1380, 0, 30, 15) << 2100.0 << 555.0
            << Dots{{358, -593.093427}, {364.3, -597.293427}, {370.6, -601.493427},
                    {354.5, -599.155605}, {360.8, -603.355605}, {367.1, -607.555605},
                    {351, -605.217783}, {344.7, -609.417783}, {338.4, -613.617783},
                    {347.5, -599.155605}, {341.2, -603.355605}, {334.9, -607.555605}};
        // 2114 is a multiple of 7, so the last column is the box width itself. It equals 3s and
        // closes the path at (1, 1).
        QTest::addRow("corner 3s back at vertex 1")
            << QRectF(2100, 0, 15, 15) << 2114.0 << 555.0
            << Dots{{8, -11.1243557}, {1.7, -15.3243557}, {-4.6, -19.5243557},
                    {4.5, -5.06217783}, {-1.8, -9.26217783}, {-8.1, -13.4621778},
                    {1, 1}, {-5.3, -3.2}, {-11.6, -7.4}};
        // Columns 2086 and 2093 give dots. Column 2100 is a multiple of 7 too, but it sits on the
        // edge of the box and finds no ink.
        QTest::addRow("columns beyond the box")
            << QRectF(2085, 0, 30, 15) << 2100.0 << 555.0
            << Dots{{8, -11.1243557}, {1.7, -15.3243557}, {-4.6, -19.5243557},
                    {4.5, -5.06217783}, {-1.8, -9.26217783}, {-8.1, -13.4621778}};
        // The label would allow rows up to 42, but a box 22 high gives only 0, 7 and 14.
        QTest::addRow("rows beyond the box")
            << QRectF(0, 0, 15, 45) << 2100.0 << 22.0
            << Dots{{1, 1}, {1, 8}, {1, 15}, {8, 1}, {8, 8}, {8, 15}, {15, 1}, {15, 8}, {15, 15}};
        QTest::addRow("a box of no width") << QRectF(0, 0, 15, 15) << 0.0 << 555.0 << Dots{};
    }
    void triangularKnownStrip()
    {
        QFETCH(QRectF, label);
        QFETCH(double, boxWidth);
        QFETCH(double, boxHeight);
        QFETCH(Dots, expected);
        FormFixture f;
        f.createAndSelect(ElementKind::TriangularText);
        blackBoxStrip(f, label);
        f->Picture2->setWidth(static_cast<float>(boxWidth));
        f->Picture2->setHeight(static_cast<float>(boxHeight));
        f->Picture1->ForeColor = 255;

        f.click(f->Command[29]);

        const PathTextStores& s = f->state.triangular;
        QVERIFY(holds(s.build, expected));
        QVERIFY(same(s.slot(1), s.build));
        QVERIFY(same(s.last, s.build));
        QCOMPARE(f->Picture1->ForeColor, expected.empty() ? 255u : 0u);
    }

    // Ink on the base only, so the dots are vertex 1 + (i, j) whatever the box's width.
    void triangularTextFollowsVertex1OfTheLastDrag_data()
    {
        QTest::addColumn<ElementKind>("dragged");
        QTest::addRow("a triangle") << ElementKind::Triangle;
        QTest::addRow("the triangular text") << ElementKind::TriangularText;
    }
    void triangularTextFollowsVertex1OfTheLastDrag()
    {
        QFETCH(ElementKind, dragged);
        FormFixture f;
        const QString text = f.createAndSelect(ElementKind::TriangularText);
        if (dragged == ElementKind::Triangle)
            f.createAndSelect(ElementKind::Triangle);
        // The drag acts on whatever is selected, so with a triangle in front it moves the triangle
        // and not the text. The text is affected all the same, because both kinds share TriX1 and
        // TriY1.
        f.press(1000, 3000);
        f.move(1000, 3000);
        f.release(1000, 3000);
        f.select(text);
        blackBoxStrip(f, QRectF(0, 0, 15, 15));

        f.click(f->Command[29]);

        const double x1 = f->state.TriX1;
        const double y1 = f->state.TriY1;
        // If the drag had left the vertex at its starting value, the comparison below would prove
        // nothing.
        QVERIFY(x1 != 1 && y1 != 1);
        Dots expected;
        // The column loop has to be the outer one, since holds also checks the order of the dots.
        for (double i : {0, 7, 14}) {
            for (double j : {0, 7, 14})
                expected.push_back({x1 + i, y1 + j});
        }
        QVERIFY(holds(f->state.triangular.build, expected));
    }

    void zeroStripWidthBuildsNothing()
    {
        FormFixture f;
        circularTextWithGuide(f);
        blackBoxStrip(f, QRectF(0, 0, 15, 15));
        f->state.TextStripWidth = 0;
        f.click(f->Command[29]);
        // last starts at a count of 0, so finding 1 shows that the run did take place and copied
        // an empty build. The width of 0 must not bring up a failure when the angle is worked out.
        QCOMPARE(f->state.circular.build.count(), 1);
        QCOMPARE(f->state.circular.slot(1).count(), 1);
        QCOMPARE(f->state.circular.last.count(), 1);
    }

    // Qt Test pairs data slots with tests by name, so the tests that share these rows each need a
    // _data slot of their own that calls this one.
    void kinds_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addRow("circular") << ElementKind::CircularText;
        QTest::addRow("triangular") << ElementKind::TriangularText;
    }

    // The strip as it starts, with its caption "поле для отображения текста";
    // the other kind's stores hold a render of their own.
    void renderingTwiceGivesTheSameDots_data() { kinds_data(); }
    void renderingTwiceGivesTheSameDots()
    {
        QFETCH(ElementKind, kind);
        FormFixture f;
        const ElementKind otherKind =
            kind == ElementKind::CircularText ? ElementKind::TriangularText : ElementKind::CircularText;
        selectPathText(f, otherKind);
        f.click(f->Command[29]);
        // A copy, not a reference, so it keeps the other kind's dots as they were while this kind
        // is rendered twice.
        const PathTextStores other = storesOf(f, otherKind);
        QVERIFY(!other.build.empty());
        selectPathText(f, kind);
        const LabelControl& strip = *f->Label[3];
        const QString caption = strip.Caption();
        const QRectF geometry(strip.Left(), strip.Top(), strip.Width(), strip.Height());
        const QRectF box(f->Picture2->Left(), f->Picture2->Top(), f->Picture2->Width(), f->Picture2->Height());

        f.click(f->Command[29]);
        const DotStore first = storesOf(f, kind).build;
        // Makes sure there is a real text to compare; two empty stores would be equal as well.
        QVERIFY(first.count() > 100);
        f.click(f->Command[29]);

        QVERIFY(same(storesOf(f, kind).build, first));
        QVERIFY(same(storesOf(f, kind).slot(1), first));
        QVERIFY(same(storesOf(f, kind).last, first));
        QCOMPARE(strip.Caption(), caption);
        QCOMPARE(QRectF(strip.Left(), strip.Top(), strip.Width(), strip.Height()), geometry);
        QCOMPARE(QRectF(f->Picture2->Left(), f->Picture2->Top(), f->Picture2->Width(), f->Picture2->Height()), box);
        QVERIFY(same(storesOf(f, otherKind).build, other.build));
        QVERIFY(same(storesOf(f, otherKind).last, other.last));
        QVERIFY(same(storesOf(f, otherKind).slot(1), other.slot(1)));
    }

    void redStripGivesNoDotsUntilBlackAgain_data() { kinds_data(); }
    void redStripGivesNoDotsUntilBlackAgain()
    {
        QFETCH(ElementKind, kind);
        FormFixture f;
        selectPathText(f, kind);
        f.click(f->Command[29]);
        const DotStore black = storesOf(f, kind).build;
        QVERIFY(!black.empty());

        giveStripColour(f, 255);
        f.click(f->Command[29]);
        // The red run must replace the earlier dots with an empty store in all three places, not
        // leave the old ones standing.
        QCOMPARE(storesOf(f, kind).build.count(), 1);
        QCOMPARE(storesOf(f, kind).slot(1).count(), 1);
        QCOMPARE(storesOf(f, kind).last.count(), 1);

        giveStripColour(f, 0);
        f.click(f->Command[29]);
        QVERIFY(same(storesOf(f, kind).slot(1), black));
    }

    void anotherSlotKeepsItsOwnCopy()
    {
        FormFixture f;
        const QString one = circularTextWithGuide(f);
        blackBoxStrip(f, QRectF(0, 0, 15, 15));
        f.click(f->Command[29]);
        const DotStore first = f->state.circular.slot(1);

        f.createAndSelect(ElementKind::CircularText);
        // Moving the ink to column 150 changes the angles, so slot 2 cannot match slot 1 by
        // chance.
        f->Label[3]->move(150, 0, 15, 15);
        f.click(f->Command[29]);
        const PathTextStores& s = f->state.circular;
        QVERIFY(!same(s.slot(2), first));
        QVERIFY(same(s.slot(2), s.build));
        QVERIFY(same(s.last, s.build));
        QVERIFY(same(s.slot(1), first));

        // Selecting the first text again must not copy build or last into its slot.
        f.select(one);
        QVERIFY(same(s.slot(1), first));
    }

    void commandAndMenuBothRender_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addRow("Command29") << false;
        QTest::addRow("Отаброзить текст на экране") << true;
    }
    void commandAndMenuBothRender()
    {
        QFETCH(bool, menu);
        FormFixture f;
        circularTextWithGuide(f);
        blackBoxStrip(f, QRectF(0, 0, 15, 15));
        if (menu)
            f.trigger(QStringLiteral("фы"));
        else
            f.click(f->Command[29]);
        const DotStore& slot = f->state.circular.slot(1);
        // Two rows of three columns make 6 dots, plus one for the count.
        QCOMPARE(slot.count(), 7);
        // Stored positions are in twips, so they are converted to pixels before the canvas is
        // read.
        for (const Dot& dot : slot.dots())
            QCOMPARE(QColor(f->Picture1->Image().pixel(toPixels(dot.x), toPixels(dot.y))), QColor(Qt::black));
    }

    // With no path text selected nothing is built or stored, but the canvas is
    // cleared and every slot's dots plotted again.
    void otherSelectionOnlyReplots_data()
    {
        QTest::addColumn<bool>("deleteCircle");
        QTest::addRow("a circle selected") << false;
        QTest::addRow("nothing selected") << true;
    }
    void otherSelectionOnlyReplots()
    {
        QFETCH(bool, deleteCircle);
        FormFixture f;
        circularTextWithGuide(f);
        f.click(f->Command[29]);
        f.createAndSelect(ElementKind::TriangularText);
        f.click(f->Command[29]);
        const PathTextStores circular = f->state.circular;
        const PathTextStores triangular = f->state.triangular;
        f.createAndSelect(ElementKind::Circle);
        if (deleteCircle)
            f.click(f->Command[20]);
        const QImage plotted = f->Picture1->Image();
        // A stray dot in another colour shows whether the canvas really gets cleared. ForeColor
        // then goes back to 0, so that the dots come out as in the picture saved before.
        f->Picture1->ForeColor = 255;
        f->Picture1->PSet(100, 100);
        f->Picture1->ForeColor = 0;

        // The button is disabled for other kinds; the menu item still runs it.
        QVERIFY(!f->Command[29]->isEnabled());
        f.trigger(QStringLiteral("фы"));

        QCOMPARE(f->Picture1->Image(), plotted);
        // Each pair sets the live stores beside the copy taken before the menu item ran.
        for (const auto& [now, before] : {std::pair{&f->state.circular, &circular},
                                          std::pair{&f->state.triangular, &triangular}}) {
            QVERIFY(same(now->build, before->build));
            QVERIFY(same(now->last, before->last));
            QVERIFY(same(now->slot(1), before->slot(1)));
        }
    }
};

QTEST_MAIN(PathTextTest)
#include "test_path_text.moc"
