/*
 * Checks a newly loaded form, the table of element kinds, the item-text helpers and the dot store.
 * Tests that need the form build their own FormFixture, so changes made in one do not carry over
 * to the next. A slot ending in _data fills rows that Qt Test feeds to the slot of the same name
 * without the suffix, which reads them by column name with QFETCH. The numbers pin down which
 * pooled control belongs to which slot, where it starts, and how a dot store's count runs one
 * ahead of its dots once it has been cleared.
 */
#include "form_fixture.h"
#include "model/element_kind.h"

#include <QSet>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

namespace {

// A control's place, in the units of Left, Top, Width and Height. The data rows fill the members
// by position, so reordering them changes what the rows mean.
struct Box {
    float left, top, width, height;
};

// Start point, then end point. The ends are compared one by one, so a line stored the other way
// round fails although it would look the same.
struct Segment {
    float x1, y1, x2, y2;
};

} // namespace

// Lets addColumn and QFETCH carry the structs. The macro specialises a Qt template, so it has to
// stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Segment)

class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void stateAtLoad()
    {
        FormFixture f;
        // Refers to the live state inside the fixture, so it must not outlive f.
        const EditorState& s = f->state;
        for (const KindInfo& info : kKinds)
            for (int n = 1; n <= info.slotCount; ++n)
                QVERIFY2(!f->state.slotUsed(info.kind, n), qPrintable(kindBaseName(info.kind)));
        QCOMPARE(f->List1->count(), 0);
        QCOMPARE(f->List1->ListIndex(), -1);
        QVERIFY(f->List1->selectedItems().isEmpty());

        // The two path texts start differently. A count is the number of dots plus one after a
        // clear, so 1 means cleared and empty, while 0 means never cleared. Circular build and
        // slots start at 1, circular last and the triangular stores at 0.
        QCOMPARE(s.circular.build.count(), 1);
        QCOMPARE(s.circular.last.count(), 0);
        for (const DotStore& slot : s.circular.slotStores) {
            QCOMPARE(slot.count(), 1);
            QVERIFY(slot.dots().empty());
        }
        QCOMPARE(s.triangular.build.count(), 0);
        QCOMPARE(s.triangular.last.count(), 0);
        for (const DotStore& slot : s.triangular.slotStores)
            QCOMPARE(slot.count(), 0);
        // Both forms of an empty slot count as empty.
        QVERIFY(s.circular.slot(1).empty());
        QVERIFY(s.triangular.slot(1).empty());

        QVERIFY(f->Picture1->AutoRedraw);
        QCOMPARE(f->Label[3]->Font().size, 24.0);
        QCOMPARE(f->Label[3]->Caption(), QStringLiteral("поле для отображения текста"));
        // All three vertices start on the point (1, 1), which is where a triangular text rendered
        // before any drag begins.
        for (double v : {s.TriX1, s.TriY1, s.TriX2, s.TriY2, s.TriX3, s.TriY3})
            QCOMPARE(v, 1.0);
        QCOMPARE(s.TextStripWidth, 5000.0);

        const CurrentElement& cur = s.cur;
        QVERIFY(!cur.CurShape && !cur.CurInnerShape && !cur.CurLine && !cur.CurLabel && !cur.CurImage);
        for (LineControl* line : cur.CurPathLine)
            QVERIFY(!line);
        QVERIFY(!s.CanvasDragging);
        QVERIFY(!s.CanvasSizeX && !s.CanvasSizeY && !s.SealPosX && !s.SealPosY);
        QVERIFY(!s.PrintPreviewShown);
        QCOMPARE(f->Picture5->BackColor(), 0x00FF8080u);
    }

    void kindNamesAtLoad()
    {
        FormFixture f;
        const std::pair<ElementKind, QString> names[] = {
            {ElementKind::Circle, QStringLiteral("КРУГ")},           {ElementKind::Rectangle, QStringLiteral("ПРЯМОУГ.")},
            {ElementKind::Line, QStringLiteral("ЛИНИЯ")},            {ElementKind::Triangle, QStringLiteral("ТРЕУГ.")},
            {ElementKind::Text, QStringLiteral("ТЕКСТ")},            {ElementKind::Picture, QStringLiteral("РИСУНОК")},
            {ElementKind::CircularText, QStringLiteral("КР.ТЕКСТ")}, {ElementKind::TriangularText, QStringLiteral("ТР.ТЕКСТ")},
        };
        // An item's kind is told from how its text begins, so the beginnings must differ. КРУГ and
        // КР.ТЕКСТ share two characters, as do ТРЕУГ. and ТР.ТЕКСТ, so three is the least that
        // separates them. Two equal beginnings would leave the set smaller than kKindCount.
        QSet<QString> leads;
        for (const auto& [kind, name] : names) {
            QCOMPARE(f->state.kindName(kind), name);
            QCOMPARE(kindBaseName(kind), name);
            leads.insert(name.left(3));
        }
        QCOMPARE(leads.size(), kKindCount);
    }

    void slotCounts()
    {
        // No kind has more than 9 slots, so the slot number in an item's text is a single digit.
        // itemParsing depends on this when it cuts off one character to get the name back.
        const std::pair<ElementKind, int> counts[] = {
            {ElementKind::Circle, 9}, {ElementKind::Rectangle, 9}, {ElementKind::Line, 9},
            {ElementKind::Triangle, 9}, {ElementKind::Text, 9}, {ElementKind::Picture, 5},
            {ElementKind::CircularText, 5}, {ElementKind::TriangularText, 5},
        };
        for (const auto& [kind, slotCount] : counts)
            QCOMPARE(kindInfo(kind).slotCount, slotCount);
    }

    void itemParsing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("otherLead");
        QTest::addColumn<int>("slot");
        // Each row gives a beginning that must match and one that must not. The first four rows
        // use the pairs that part only at the third character, such as ТР. and ТРЕ. A beginning
        // may also be longer than three, as КРУГ is.
        QTest::addRow("triangular text 5") << QStringLiteral("ТР.ТЕКСТ5") << QStringLiteral("ТР.") << QStringLiteral("ТРЕ") << 5;
        QTest::addRow("triangle 5") << QStringLiteral("ТРЕУГ.5") << QStringLiteral("ТРЕ") << QStringLiteral("ТР.") << 5;
        QTest::addRow("circular text 1") << QStringLiteral("КР.ТЕКСТ1") << QStringLiteral("КР.") << QStringLiteral("КРУ") << 1;
        QTest::addRow("circle 9") << QStringLiteral("КРУГ9") << QStringLiteral("КРУГ") << QStringLiteral("КР.") << 9;
        QTest::addRow("text 3") << QStringLiteral("ТЕКСТ3") << QStringLiteral("ТЕК") << QStringLiteral("ТР.") << 3;
    }

    void itemParsing()
    {
        QFETCH(QString, item);
        QFETCH(QString, lead);
        QFETCH(QString, otherLead);
        QFETCH(int, slot);
        // utf16() gives a zero-terminated buffer of 16-bit units owned by the string, so the cast
        // changes only the pointer type and the local must stay alive during the call.
        QVERIFY(itemBeginsWith(item, reinterpret_cast<const char16_t*>(lead.utf16())));
        QVERIFY(!itemBeginsWith(item, reinterpret_cast<const char16_t*>(otherLead.utf16())));
        QCOMPARE(slotOfItem(item), slot);
        // Round trip: ТЕКСТ3 without its last character is ТЕКСТ, and joining slot 3 gives ТЕКСТ3
        // again.
        QCOMPARE(itemText(item.chopped(1), slot), item);
    }

    void itemTextHasNoBlank()
    {
        QCOMPARE(itemText(QStringLiteral("ПРЯМОУГ."), 1), QStringLiteral("ПРЯМОУГ.1"));
        // Slots are numbered from 1, so 0 can stand for no slot when the item text is empty.
        QCOMPARE(slotOfItem(QString()), 0);
    }

    void everyPooledObjectHiddenInItsDesignState()
    {
        FormFixture f;
        // The pools are read from index 1, so that Shape[19] is the object named Shape19. The cast
        // turns the signed loop counter into the container's index type.
        for (int n = 1; n <= 49; ++n) {
            const ShapeControl* shape = f->Shape[static_cast<size_t>(n)];
            QVERIFY(shape);
            QVERIFY2(!shape->Visible(), qPrintable(shape->objectName()));
            QCOMPARE(shape->Shape, int(ShapeRectangle));
            QCOMPARE(shape->BorderStyle, int(BorderSolid));
            QCOMPARE(shape->BorderWidth, 1);
            QCOMPARE(shape->BorderColor, kWindowTextColor);
        }
        for (int n = 1; n <= 70; ++n) {
            const LineControl* line = f->Line[static_cast<size_t>(n)];
            QVERIFY(line);
            QVERIFY2(!line->Visible(), qPrintable(line->objectName()));
            QCOMPARE(line->BorderStyle, n == 48 ? int(BorderDotted) : int(BorderSolid));
            QCOMPARE(line->BorderWidth, 1);
            QCOMPARE(line->BorderColor, kWindowTextColor);
        }
        // These nine labels serve the nine text slots. Numbers 6 and 7 are not among them, so
        // slots 1 and 2 use labels 4 and 5, and from slot 3 on the label is the slot plus 5.
        for (int n : {4, 5, 8, 9, 10, 11, 12, 13, 14}) {
            const LabelControl* label = f->Label[static_cast<size_t>(n)];
            QVERIFY(!label->Visible());
            QCOMPARE(label->Caption(), QStringLiteral("Label%1").arg(n));
            QCOMPARE(label->objectName(), label->Caption());
            QVERIFY(label->AutoSize());
            QCOMPARE(label->BackColor(), kWindowBackgroundColor);
        }
        for (int n = 1; n <= 6; ++n)
            QVERIFY(!f->Image[static_cast<size_t>(n)]->Visible());
        // There are five picture slots, so the sixth image is checked for being hidden but not for
        // its picture size.
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(f->Image[static_cast<size_t>(n)]->Picture().size(), QSize(182, 81));
        QCOMPARE(f->Shape[19]->objectName(), QStringLiteral("Shape19"));
        QCOMPARE(f->Line[70]->objectName(), QStringLiteral("Line70"));
    }

    void boxDesignPlaces_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<Box>("place");
        // The rows fit a fixed numbering: circle n is Shape n, rectangle n is Shape n + 9, and
        // circular text n has its outer guide at 38 + 2n and its inner one at 39 + 2n. For text 5
        // the inner guide is Shape49.
        QTest::addRow("circle 5") << QStringLiteral("Shape5") << Box{2280, 120, 495, 375};
        QTest::addRow("circle 9") << QStringLiteral("Shape9") << Box{4440, 720, 375, 375};
        QTest::addRow("rectangle 1") << QStringLiteral("Shape10") << Box{120, 600, 495, 255};
        QTest::addRow("rectangle 9") << QStringLiteral("Shape18") << Box{1440, 1440, 495, 255};
        QTest::addRow("circular text 1 outer") << QStringLiteral("Shape40") << Box{2040, 3240, 615, 375};
        QTest::addRow("circular text 1 inner") << QStringLiteral("Shape41") << Box{4080, 1320, 615, 735};
        QTest::addRow("circular text 5 inner") << QStringLiteral("Shape49") << Box{4440, 240, 375, 255};
        QTest::addRow("picture 1") << QStringLiteral("Image1") << Box{0, 3600, 2745, 1320};
        QTest::addRow("picture 5") << QStringLiteral("Image5") << Box{240, 1200, 2760, 1320};
    }

    void boxDesignPlaces()
    {
        QFETCH(QString, object);
        QFETCH(Box, place);
        FormFixture f;
        // Looks the control up by object name under the canvas. Asking for BoxControl lets one
        // test serve both the shapes and the images.
        const auto* box = f->Picture1->client()->findChild<BoxControl*>(object);
        QVERIFY(box);
        QCOMPARE(box->Left(), place.left);
        QCOMPARE(box->Top(), place.top);
        QCOMPARE(box->Width(), place.width);
        QCOMPARE(box->Height(), place.height);
    }

    void textLabelPlaces_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // The column holds the label's index, not the slot: slot 3 is label 8 and slot 9 is label
        // 14.
        QTest::addRow("slot 1") << 4 << 1080.0f << 1200.0f;
        QTest::addRow("slot 3") << 8 << 1080.0f << 1680.0f;
        QTest::addRow("slot 9") << 14 << 360.0f << 2520.0f;
    }

    void textLabelPlaces()
    {
        QFETCH(int, label);
        QFETCH(float, left);
        QFETCH(float, top);
        FormFixture f;
        QCOMPARE(f->Label[static_cast<size_t>(label)]->Left(), left);
        QCOMPARE(f->Label[static_cast<size_t>(label)]->Top(), top);
    }

    void lineDesignPlaces_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<Segment>("place");
        QTest::addRow("line 1") << 1 << Segment{0, 3600, 1680, 1560};
        QTest::addRow("line 9") << 9 << Segment{240, 4800, 600, 4800};
        // Triangle n takes three lines from 3n + 7, in the order base, left, right. Triangle 4 has
        // 19 to 21, so its left side is 20, and triangle 9 ends at 36.
        QTest::addRow("triangle 1 base") << 10 << Segment{120, 4920, 600, 4920};
        QTest::addRow("triangle 4 left side") << 20 << Segment{3960, 3480, 3960, 3840};
        QTest::addRow("triangle 9 right side") << 36 << Segment{1920, 4560, 2040, 4920};
        QTest::addRow("triangular text 1 inner base") << 41 << Segment{4920, 600, 4920, 1320};
        QTest::addRow("triangular text 2 outer base") << 50 << Segment{3360, 1800, 3960, 1800};
        QTest::addRow("triangular text 3 inner base") << 53 << Segment{2640, 840, 3120, 840};
        QTest::addRow("triangular text 5 outer right") << 70 << Segment{4200, 1440, 4320, 1920};
    }

    void lineDesignPlaces()
    {
        QFETCH(int, line);
        QFETCH(Segment, place);
        FormFixture f;
        const LineControl* l = f->Line[static_cast<size_t>(line)];
        QCOMPARE(l->X1(), place.x1);
        QCOMPARE(l->Y1(), place.y1);
        QCOMPARE(l->X2(), place.x2);
        QCOMPARE(l->Y2(), place.y2);
    }

    void dotStoreCopiesByValue()
    {
        DotStore a;
        // Clearing sets the count to 1, so two appends make 3. Appending to or clearing the copy
        // must leave this store alone, because slots and last keep copies of build.
        a.clear();
        a.append(10, 20);
        a.append(30, 40);
        DotStore b = a;
        b.append(50, 60);
        QCOMPARE(a.count(), 3);
        QCOMPARE(a.dots().size(), size_t(2));
        QCOMPARE(b.count(), 4);
        QCOMPARE(b.dots()[1].x, 30.0);
        QCOMPARE(b.dots()[1].y, 40.0);
        b.clear();
        QCOMPARE(a.count(), 3);
        QCOMPARE(b.count(), 1);
        QVERIFY(b.empty());
        QVERIFY(b.dots().empty());
    }

    void dotStoreGrowsFromNoStorage()
    {
        DotStore never;
        QCOMPARE(never.count(), 0);
        QVERIFY(never.empty());
        // The first append to a store that was never cleared takes the count from 0 straight to 2,
        // so count minus one is the number of dots here as well.
        never.append(1, 2);
        QCOMPARE(never.count(), 2);
        QCOMPARE(never.dots().size(), size_t(1));
        QVERIFY(!never.empty());
    }

    // A 16-bit count would wrap here; a render of a long, large text gets this far.
    void dotStoreCountsBeyond16Bits()
    {
        DotStore store;
        store.clear();
        // A signed 16-bit count ends at 32767; 40000 dots give 40001, which the copy must carry
        // too.
        for (int k = 1; k <= 40000; ++k)
            store.append(k, -k);
        QCOMPARE(store.count(), 40001);
        QCOMPARE(store.dots().size(), size_t(40000));
        QCOMPARE(store.dots().back().x, 40000.0);
        QCOMPARE(store.dots().back().y, -40000.0);
        const DotStore copy = store;
        QCOMPARE(copy.count(), 40001);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(ModelTest)
#include "test_model.moc"
