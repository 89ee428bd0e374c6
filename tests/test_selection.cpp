// Selecting an element in the list: the highlight reset, the binding of the
// kind's references, the editor panel of the kind and the re-plot of the dots.
#include "form_fixture.h"
#include "test_helpers.h"

#include "model/design_places.h"
#include "platform/pictures.h"
#include "platform/units.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

// Allows the enum to be the type of a data column.
Q_DECLARE_METATYPE(lorvane::ElementKind)

namespace {

// Colours keep red in the lowest byte, so 255 is pure red, the highlight for borders and label
// text. The reset puts back 0, black.
constexpr uint32_t kRed = 255;

// CurShape, CurInnerShape, CurLine, CurPathLine1..6, CurLabel, CurImage.
QStringList references(const FrmMain& f)
{
    // The order is that of kReferenceNames, because the binding test looks up an index there and
    // replaces the entry with the same index here.
    const CurrentElement& c = f.state.cur;
    QStringList names{nameOf(c.CurShape), nameOf(c.CurInnerShape), nameOf(c.CurLine)};
    for (const LineControl* line : c.CurPathLine)
        names << nameOf(line);
    names << nameOf(c.CurLabel) << nameOf(c.CurImage);
    return names;
}

// Partner of references(), index for index: CurPathLine4 has index 6 here, and entry 6 there is
// the name of the fourth path line.
const QStringList kReferenceNames{"CurShape",     "CurInnerShape", "CurLine",      "CurPathLine1",
                                  "CurPathLine2", "CurPathLine3",  "CurPathLine4", "CurPathLine5",
                                  "CurPathLine6", "CurLabel",      "CurImage"};

// Looks at every numbered shape and line and each text label, not just the selected element, so a
// highlight left on another object is found too. Names come out as shapes, lines, then labels, and
// expected lists must follow that order because QCOMPARE compares them entry by entry.
QStringList redObjects(const FrmMain& f)
{
    QStringList red;
    for (int n = 1; n <= 49; ++n)
        if (f.Shape[size_t(n)]->BorderColor == kRed)
            red << nameOf(f.Shape[size_t(n)]);
    for (int n = 1; n <= 70; ++n)
        if (f.Line[size_t(n)]->BorderColor == kRed)
            red << nameOf(f.Line[size_t(n)]);
    for (int number : kTextLabelNumbers)
        if (f.Label[size_t(number)]->ForeColor() == kRed)
            red << nameOf(f.Label[size_t(number)]);
    return red;
}

// A shape that a selection has turned into a circle keeps that form, so the list grows during a
// test: after a circular text and then a circle it holds Shape1, Shape40 and Shape41.
QStringList circleShapes(const FrmMain& f)
{
    QStringList circles;
    for (int n = 1; n <= 49; ++n)
        if (f.Shape[size_t(n)]->Shape == ShapeCircle)
            circles << nameOf(f.Shape[size_t(n)]);
    return circles;
}

// Line48 turns up here for all eight kinds, although none of them uses it in slot 1; it belongs to
// slot 2 of the triangular texts. Expected lists therefore have to include it.
QStringList dottedObjects(const FrmMain& f)
{
    QStringList dotted;
    for (int n = 1; n <= 49; ++n)
        if (f.Shape[size_t(n)]->BorderStyle == BorderDotted)
            dotted << nameOf(f.Shape[size_t(n)]);
    for (int n = 1; n <= 70; ++n)
        if (f.Line[size_t(n)]->BorderStyle == BorderDotted)
            dotted << nameOf(f.Line[size_t(n)]);
    return dotted;
}

// The controls of the enabled-state table, one group per column.
QList<QList<QWidget*>> enabledColumns(FrmMain& f)
{
    // Buttons that switch together form one column, so that a single digit covers, for example,
    // all of 11 to 14.
    auto commands = [&f](std::initializer_list<int> numbers) {
        QList<QWidget*> buttons;
        for (int n : numbers)
            buttons << f.Command[size_t(n)];
        return buttons;
    };
    // A group's place in this list is the place of its digit in a table row: four labels, five
    // text boxes, two combo boxes and five button groups make sixteen columns. Moving a group here
    // means moving its digit in every row.
    return {{f.Label[1]}, {f.Label[2]}, {f.Label[6]}, {f.Label[7]}, {f.Text1},  {f.Text2},
            {f.Text4},    {f.Text5},    {f.Text6},    {f.Combo1},   {f.Combo2}, commands({11, 12, 13, 14}),
            commands({15, 16, 17, 18}), commands({24, 25, 26, 27, 8}), commands({10}), commands({29})};
}

// One name=state string for each control, so that a failed comparison names the control that
// differs. Note that isEnabled() is also false for a control whose parent is disabled.
QStringList enabledStates(FrmMain& f)
{
    QStringList states;
    for (const QList<QWidget*>& column : enabledColumns(f))
        for (QWidget* control : column)
            states << nameOf(control) + (control->isEnabled() ? "=1" : "=0");
    return states;
}

// The expected states from a row written like the table: one digit per column.
QStringList expectedStates(FrmMain& f, QString digits)
{
    // The spaces only help the reader. Without them character i belongs to column i, so a row
    // needs sixteen digits. In the circular text row, index 13 is 1 and enables buttons 24 to 27
    // and 8.
    digits.remove(' ');
    QStringList states;
    const QList<QList<QWidget*>> columns = enabledColumns(f);
    // Walks the columns in the same way as enabledStates, so the two lists line up entry by entry.
    for (qsizetype i = 0; i < columns.size(); ++i)
        for (QWidget* control : columns[i])
            states << nameOf(control) + "=" + digits[i];
    return states;
}

// Same order as the editors column of the panel table, where a "=" is replaced by the text found
// at the same index here.
QStringList editorTexts(const FrmMain& f)
{
    return {f.Text1->text(), f.Text2->text(), f.Text4->text(), f.Text5->text(),
            f.Text6->text(), f.Combo1->text(), f.Combo2->text()};
}

// Caption and enabled state go into one string, since a disabled label can still carry the caption
// that an earlier kind gave it.
QStringList captionStates(const FrmMain& f)
{
    QStringList states;
    for (int n : {1, 2, 6, 7})
        states << f.Label[size_t(n)]->Caption() + (f.Label[size_t(n)]->isEnabled() ? "|1" : "|0");
    return states;
}

// No person can empty the list's selection; emptied in code it runs the Click
// all the same, with no item selected.
void clearSelection(FormFixture& f) { f->List1->clearSelection(); }

} // namespace

// The tests drive the form through its list and buttons and then compare full lists of object
// names or states. An object changed by mistake therefore fails a test just as a missing change
// does. Each test starts from a new form, so no highlight, dots or captions carry over from
// another one.
class SelectionTest : public QObject {
    Q_OBJECT
private slots:
    void selectionLaysOutThePanelForTheKind_data();
    void selectionLaysOutThePanelForTheKind();
    void captionsNotWrittenKeepTheLastKinds_data();
    void captionsNotWrittenKeepTheLastKinds();
    void bindsOnlyTheReferencesOfTheKind_data();
    void bindsOnlyTheReferencesOfTheKind();
    void guidesStayDottedAfterAnotherKind_data();
    void guidesStayDottedAfterAnotherKind();
    void resetBlackensExactlyThePooledObjects();
    void firstTextSelectionShowsItsLabel();
    void pictureSelectionShowsTheHint();
    void rectangleNeverDraggedMovesToTheCentre();
    void emptySlotCopy_data();
    void emptySlotCopy();
    void slotOwnsItsCopyOfTheLastRender();
    void deletedCircularTextLeavesNoDotsInOtherSlots();
    void noItemSelectedStillResetsAndReplots();
    void keyboardSelectionRunsTheClick();
    void everyPickRunsTheSelection_data();
    void everyPickRunsTheSelection();
};

// One row for each kind, selected as the first of its kind on a new form. The store columns are
// indices into the form's Image array: 10 is the ground of the plain kinds, 11 and 12 are those of
// the circular and the triangular text.
void SelectionTest::selectionLaysOutThePanelForTheKind_data()
{
    QTest::addColumn<ElementKind>("kind");
    QTest::addColumn<bool>("textCursor");
    QTest::addColumn<int>("canvasStore");
    QTest::addColumn<int>("rulerStore"); // 0: the ruler stays as it was
    QTest::addColumn<QStringList>("captions"); // Label1, Label2, Label6, Label7
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<double>("list1Height");
    QTest::addColumn<bool>("list2Shown");
    QTest::addColumn<QStringList>("editors"); // Text1, Text2, Text4, Text5, Text6, Combo1, Combo2; "=" kept
    QTest::addColumn<QStringList>("red");
    QTest::addColumn<QStringList>("circles");
    QTest::addColumn<QStringList>("dotted");
    QTest::addColumn<QStringList>("shown");

    const QString ha = QString(QChar(0x0425)); // Cyrillic, not Latin X
    const QString kept = QStringLiteral("=");
    const QStringList design{"ШИРИНА", "ВЫСОТА", "ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ"};
    // Serves the kinds that leave Label6 and Label7 at their design captions; an empty first
    // argument keeps Label1's as well. The line and picture rows change all four and spell them
    // out.
    auto captions = [&design](const QString& label1, const QString& label2) {
        return QStringList{label1.isEmpty() ? design[0] : label1, label2, design[2], design[3]};
    };
    //                                                                              Label1267 Text1245 6 C1 C2 11 15 24 10 29
    QTest::addRow("line") << ElementKind::Line << false << 10 << 0
                          << QStringList{"КООРДИНАТЫ ПО Y2", "КООРДИНАТЫ ПО " + ha + "2", "КООРДИНАТЫ ПО " + ha + "1",
                                         "КООРДИНАТЫ ПО Y1"}
                          << "1111 1111 0 1 0 1 1 0 0 0" << 4860.0 << false
                          << QStringList{kept, kept, kept, kept, kept, "1", kept} << QStringList{"Line1"}
                          << QStringList{} << QStringList{"Line48"} << QStringList{};
    // Text1 and Text2 are filled with the size of Shape10, 495 by 255 twips.
    QTest::addRow("rectangle") << ElementKind::Rectangle << false << 10 << 0
                               << captions("ШИРИНА ФИГУРЫ", "ВЫСОТА ФИГУРЫ") << "1100 1100 0 1 0 1 0 0 0 0" << 4860.0
                               << false << QStringList{"495", "255", kept, kept, kept, "1", kept}
                               << QStringList{"Shape10"} << QStringList{} << QStringList{"Line48"} << QStringList{};
    // The path texts are the two kinds that also replace the strip ruler, here with store 8. Both
    // guide shapes become dotted red circles, yet the shown column stays empty: highlighting an
    // object does not make it visible.
    QTest::addRow("circular text") << ElementKind::CircularText << false << 11 << 8 << captions({}, "РАДИУС")
                                   << "0100 0100 1 0 1 0 0 1 0 1" << 2595.0 << true
                                   << QStringList{kept, "367.5", kept, kept, kept, "1", kept}
                                   << QStringList{"Shape40", "Shape41"} << QStringList{"Shape40", "Shape41"}
                                   << QStringList{"Shape40", "Shape41", "Line48"} << QStringList{};
    // A circle has a single size, the radius, so among the labels and the first four text boxes
    // only Label2 and Text2 are enabled.
    QTest::addRow("circle") << ElementKind::Circle << false << 10 << 0 << captions({}, "РАДИУС")
                            << "0100 0100 0 1 0 0 0 0 0 0" << 4860.0 << false
                            << QStringList{kept, "187.5", kept, kept, kept, "1", kept} << QStringList{"Shape1"}
                            << QStringList{"Shape1"} << QStringList{"Line48"} << QStringList{};
    // Text2 is enabled but not written, unlike for the circle, so it keeps its earlier text. The
    // three sides take the highlight together.
    QTest::addRow("triangle") << ElementKind::Triangle << false << 10 << 0 << captions({}, "ДЛИНА ГРАНИ")
                              << "0100 0100 0 1 0 0 0 0 0 0" << 4860.0 << false
                              << QStringList{kept, kept, kept, kept, kept, "1", kept}
                              << QStringList{"Line10", "Line11", "Line12"} << QStringList{} << QStringList{"Line48"}
                              << QStringList{};
    // The one kind with the I-beam cursor. The second caption ends in a space, which is part of
    // the expected text. Text6 receives the caption of the label, and the label itself becomes
    // visible.
    QTest::addRow("text") << ElementKind::Text << true << 10 << 0
                          << captions("РАСПОЖЕНИЕ ПО ГОРИЗ.", "РАСПОЖЕНИЕ ПО ВЕРТИК. ") << "1100 1100 1 0 1 1 0 1 0 0"
                          << 2595.0 << true << QStringList{kept, kept, kept, kept, "Label4", kept, kept}
                          << QStringList{"Label4"} << QStringList{} << QStringList{"Line48"}
                          << QStringList{"Label4"};
    // Nothing turns red here, though the picture is shown. The width and height go into Text4 and
    // Text5, while Text1 and Text2 are enabled without being written.
    QTest::addRow("picture") << ElementKind::Picture << false << 10 << 0
                             << QStringList{"РАСПОЖЕНИЕ ПО ГОРИЗ.", "РАСПОЖЕНИЕ ПО ВЕРТИК. ", "ШИРИНА РИСУНКА",
                                            "ВЫСОТА РИСУНКА"}
                             << "1111 1111 0 0 0 1 1 0 1 0" << 4860.0 << false
                             << QStringList{kept, kept, "2745", "1320", kept, kept, kept} << QStringList{}
                             << QStringList{} << QStringList{"Line48"} << QStringList{"Image1"};
    const QStringList guideLines{"Line41", "Line42", "Line43", "Line44", "Line45", "Line46"};
    // All six guide lines are red and dotted. Line48 is added last because dottedObjects goes up
    // by number, and it is not red, since it belongs to the next slot.
    QTest::addRow("triangular text") << ElementKind::TriangularText << false << 12 << 9 << captions({}, "ДЛИНА ГРАНИ")
                                     << "0100 0100 1 0 1 0 0 1 0 1" << 2595.0 << true
                                     << QStringList{kept, "0", kept, kept, kept, kept, kept} << guideLines
                                     << QStringList{} << guideLines + QStringList{"Line48"} << QStringList{};
}

void SelectionTest::selectionLaysOutThePanelForTheKind()
{
    QFETCH(ElementKind, kind);
    QFETCH(bool, textCursor);
    QFETCH(int, canvasStore);
    QFETCH(int, rulerStore);
    QFETCH(QStringList, captions);
    QFETCH(QString, enabled);
    QFETCH(double, list1Height);
    QFETCH(bool, list2Shown);
    QFETCH(QStringList, editors);
    QFETCH(QStringList, red);
    QFETCH(QStringList, circles);
    QFETCH(QStringList, dotted);
    QFETCH(QStringList, shown);

    FormFixture f;
    // Read before the selection, because the six kinds with ruler store 0 must leave this picture
    // in place. Images have the same cacheKey when they share the same contents, so an equal key
    // rules out a replacement that merely looks alike.
    const qint64 designRuler = f->Image[7]->Picture().cacheKey();
    const QStringList editorsBefore = editorTexts(f.form());
    f.createAndSelect(kind);

    // Table A: the canvas and the strip ruler.
    const QCursor cursor = f->Picture1->client()->cursor();
    // The shape alone identifies the I-beam. For a bitmap cursor it does not tell which bitmap is
    // used, so the hot spot and the pixels are compared too.
    if (textCursor) {
        QCOMPARE(cursor.shape(), Qt::IBeamCursor);
    } else {
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), pictures::canvasCursor().hotSpot());
        QCOMPARE(cursor.pixmap().toImage(), pictures::canvasCursor().pixmap().toImage());
    }
    // The first check wants the ground picture itself on the canvas; the second wants the drawn
    // surface to match it, with no dots left over. The conversion is needed because QImage
    // equality includes the format.
    const QImage& background = f->Image[size_t(canvasStore)]->Picture();
    QCOMPARE(f->Picture1->Picture().cacheKey(), background.cacheKey());
    QCOMPARE(f->Picture1->Image(), background.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(f->Image[7]->Picture().cacheKey(), rulerStore ? f->Image[size_t(rulerStore)]->Picture().cacheKey()
                                                           : designRuler);

    // Table B: the editors written, each other one as it was.
    for (qsizetype i = 0; i < editors.size(); ++i)
        if (editors[i] == "=")
            editors[i] = editorsBefore[i];
    QCOMPARE(editorTexts(f.form()), editors);

    // Table C: the highlight, and the shapes and styles that stay.
    QCOMPARE(redObjects(f.form()), red);
    QCOMPARE(circleShapes(f.form()), circles);
    QCOMPARE(dottedObjects(f.form()), dotted);
    QCOMPARE(shownObjects(f.form(), 6), shown);

    // Table D: the captions, to the character.
    QStringList captionTexts;
    for (int n : {1, 2, 6, 7})
        captionTexts << f->Label[size_t(n)]->Caption();
    QCOMPARE(captionTexts, captions);

    // Table E: the enabled states and the right-hand column.
    QCOMPARE(enabledStates(f.form()), expectedStates(f.form(), enabled));
    // The list is 2595 twips (173 pixels) high in exactly the rows where List2 is shown, and 4860
    // twips (324 pixels) in the others.
    QCOMPARE(f->List1->geometry(), toPixelRect(7920, 0, 1575, list1Height));
    QCOMPARE(f->List2->isVisible(), list2Shown);

    // What selection never disables.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 20, 28, 30})
        QVERIFY2(f->Command[size_t(n)]->isEnabled(), qPrintable(QString::number(n)));
    QVERIFY(f->Picture4->isEnabled());
    QVERIFY(f->Picture5->isEnabled());
    // Separators are QAction objects too and are passed over. findChildren searches the whole
    // object tree below the form, not just its direct children.
    for (QAction* action : f->findChildren<QAction*>())
        if (!action->isSeparator())
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
}

// Pairs in which the second kind leaves some captions unwritten. The circle writes Label2 alone,
// so the other three still read as the line set them but are disabled: an old caption followed by
// |0 is the wanted result.
void SelectionTest::captionsNotWrittenKeepTheLastKinds_data()
{
    QTest::addColumn<ElementKind>("before");
    QTest::addColumn<ElementKind>("after");
    QTest::addColumn<QStringList>("captions"); // caption|enabled for Label1, Label2, Label6, Label7

    const QString ha = QString(QChar(0x0425));
    QTest::addRow("circle after line") << ElementKind::Line << ElementKind::Circle
                                       << QStringList{"КООРДИНАТЫ ПО Y2|0", "РАДИУС|1", "КООРДИНАТЫ ПО " + ha + "1|0",
                                                      "КООРДИНАТЫ ПО Y1|0"};
    // The rectangle rewrites Label1 and Label2, so the picture's captions survive on Label6 and
    // Label7.
    QTest::addRow("rectangle after picture") << ElementKind::Picture << ElementKind::Rectangle
                                             << QStringList{"ШИРИНА ФИГУРЫ|1", "ВЫСОТА ФИГУРЫ|1", "ШИРИНА РИСУНКА|0",
                                                            "ВЫСОТА РИСУНКА|0"};
    // Neither kind writes Label6 or Label7, so these still show the design captions, while Label1
    // keeps the one from the text.
    QTest::addRow("triangular text after text") << ElementKind::Text << ElementKind::TriangularText
                                                << QStringList{"РАСПОЖЕНИЕ ПО ГОРИЗ.|0", "ДЛИНА ГРАНИ|1",
                                                               "ШИРИНА ФИГУРЫ|0", "ВЫСОТА ФИГУРЫ|0"};
    QTest::addRow("triangle after line") << ElementKind::Line << ElementKind::Triangle
                                         << QStringList{"КООРДИНАТЫ ПО Y2|0", "ДЛИНА ГРАНИ|1",
                                                        "КООРДИНАТЫ ПО " + ha + "1|0", "КООРДИНАТЫ ПО Y1|0"};
}

void SelectionTest::captionsNotWrittenKeepTheLastKinds()
{
    QFETCH(ElementKind, before);
    QFETCH(ElementKind, after);
    QFETCH(QStringList, captions);

    FormFixture f;
    // The order of the two calls matters: the second selection works on the panel the first one
    // left, with no return to the design state in between.
    f.createAndSelect(before);
    f.createAndSelect(after);
    QCOMPARE(captionStates(f.form()), captions);
}

// The numbers follow from slot 1 and the objects each element uses. Circular texts start at
// Shape40 and take two shapes, so slot 2 has 42 and 43; triangles start at Line10 and take three,
// giving 13 to 15; triangular texts start at Line41 and take six, giving 47 to 52.
void SelectionTest::bindsOnlyTheReferencesOfTheKind_data()
{
    QTest::addColumn<ElementKind>("kind");
    QTest::addColumn<QStringList>("bound"); // reference=object, for slot 2 of the kind

    QTest::addRow("circle") << ElementKind::Circle << QStringList{"CurShape=Shape2"};
    QTest::addRow("circular text") << ElementKind::CircularText
                                   << QStringList{"CurShape=Shape42", "CurInnerShape=Shape43"};
    QTest::addRow("rectangle") << ElementKind::Rectangle << QStringList{"CurShape=Shape11"};
    QTest::addRow("line") << ElementKind::Line << QStringList{"CurLine=Line2"};
    QTest::addRow("triangle") << ElementKind::Triangle
                              << QStringList{"CurPathLine1=Line13", "CurPathLine2=Line14", "CurPathLine3=Line15"};
    QTest::addRow("text") << ElementKind::Text << QStringList{"CurLabel=Label5"};
    QTest::addRow("picture") << ElementKind::Picture << QStringList{"CurImage=Image2"};
    QTest::addRow("triangular text") << ElementKind::TriangularText
                                     << QStringList{"CurPathLine1=Line47", "CurPathLine2=Line48", "CurPathLine3=Line49",
                                                    "CurPathLine4=Line50", "CurPathLine5=Line51", "CurPathLine6=Line52"};
}

void SelectionTest::bindsOnlyTheReferencesOfTheKind()
{
    QFETCH(ElementKind, kind);
    QFETCH(QStringList, bound);

    FormFixture f;
    // Every reference bound to a slot 1 object first, the triangular text
    // before the triangle so that CurPathLine4 to 6 still name its lines.
    for (ElementKind k : {ElementKind::TriangularText, ElementKind::Triangle, ElementKind::Line, ElementKind::Text,
                          ElementKind::Picture, ElementKind::CircularText, ElementKind::Rectangle, ElementKind::Circle})
        f.createAndSelect(k);
    // A snapshot with all references on slot 1 objects. The circle was selected last, so CurShape
    // names Shape1 and not the rectangle's or the circular text's shape.
    QStringList expected = references(f.form());
    // An empty name would mean a reference that was never bound, and the comparison below could
    // not show that such a one keeps its object.
    QVERIFY(!expected.contains(QString()));

    // A second element of the kind takes slot 2, so a rebound reference is told apart from an
    // untouched one by its number.
    f.createAndSelect(kind);
    // Only the entries named in the row are replaced. In the circle row CurShape becomes Shape2,
    // while CurInnerShape must still name Shape41 from the circular text.
    for (const QString& binding : bound) {
        const QStringList parts = binding.split('=');
        expected[kReferenceNames.indexOf(parts[0])] = parts[1];
    }
    QCOMPARE(references(f.form()), expected);
}

// What a path text leaves behind when a plain kind is selected next: the red goes, but the dotted
// guides and the strip ruler remain.
void SelectionTest::guidesStayDottedAfterAnotherKind_data()
{
    QTest::addColumn<ElementKind>("pathText");
    QTest::addColumn<ElementKind>("plain");
    QTest::addColumn<QStringList>("guides");
    QTest::addColumn<int>("ruler");

    QTest::addRow("circular text, then circle")
        << ElementKind::CircularText << ElementKind::Circle << QStringList{"Shape40", "Shape41"} << 8;
    QTest::addRow("triangular text, then line")
        << ElementKind::TriangularText << ElementKind::Line
        << QStringList{"Line41", "Line42", "Line43", "Line44", "Line45", "Line46"} << 9;
}

void SelectionTest::guidesStayDottedAfterAnotherKind()
{
    QFETCH(ElementKind, pathText);
    QFETCH(ElementKind, plain);
    QFETCH(QStringList, guides);
    QFETCH(int, ruler);

    FormFixture f;
    f.createAndSelect(pathText);
    f.createAndSelect(plain);

    const QStringList dotted = dottedObjects(f.form());
    const QStringList red = redObjects(f.form());
    // The guides are looked up one by one because the dotted list also holds other lines, such as
    // Line48.
    for (const QString& guide : guides) {
        QVERIFY2(dotted.contains(guide), qPrintable(guide));
        QVERIFY2(!red.contains(guide), qPrintable(guide));
    }
    // Shape1 is in the list because the plain kind of this row is a circle; the guide shapes have
    // kept their circular form.
    if (pathText == ElementKind::CircularText)
        QCOMPARE(circleShapes(f.form()), (QStringList{"Shape1", "Shape40", "Shape41"}));
    // Both plain kinds bring back ground 10, so the canvas changes while the ruler keeps the path
    // text's store, 8 or 9.
    QCOMPARE(f->Picture1->Picture().cacheKey(), f->Image[10]->Picture().cacheKey());
    QCOMPARE(f->Image[7]->Picture().cacheKey(), f->Image[size_t(ruler)]->Picture().cacheKey());
}

// Paints the pooled objects in a marker colour, selects a picture and sees which ones turn black.
// Width, style, form and visibility are checked as well, because the reset may touch the colour
// alone.
void SelectionTest::resetBlackensExactlyThePooledObjects()
{
    FormFixture f;
    f.createAndSelect(ElementKind::Circle);
    // Neither black nor the highlight red, so an object the reset skipped cannot be mistaken for
    // one it handled.
    constexpr uint32_t marker = 0x00123456;
    for (int n = 1; n <= 49; ++n)
        f->Shape[size_t(n)]->setBorderColor(marker);
    for (int n = 1; n <= 70; ++n)
        f->Line[size_t(n)]->setBorderColor(marker);
    for (int number : kTextLabelNumbers)
        f->Label[size_t(number)]->setForeColor(marker);
    // A width and a style that differ from the expected defaults, to show below that the reset
    // leaves both as they are.
    f->Shape[5]->setBorderWidth(4);
    f->Line[30]->setBorderStyle(BorderDotted);
    const QStringList shownBefore = shownObjects(f.form(), 6);

    // A picture is never highlighted, so the reset alone is seen.
    f.createAndSelect(ElementKind::Picture);

    for (int n = 1; n <= 49; ++n) {
        const bool reset = n <= 19 || n >= 39;
        QCOMPARE(f->Shape[size_t(n)]->BorderColor, reset ? 0u : marker);
    }
    for (int n = 1; n <= 70; ++n)
        QCOMPARE(f->Line[size_t(n)]->BorderColor, 0u);
    for (int number : kTextLabelNumbers)
        QCOMPARE(f->Label[size_t(number)]->ForeColor(), 0u);
    QCOMPARE(f->Shape[5]->BorderWidth, 4);
    QCOMPARE(f->Shape[1]->Shape, int(ShapeCircle));
    QCOMPARE(f->Line[30]->BorderStyle, int(BorderDotted));
    // The picture just selected is the one addition; the reset neither hides nor shows an object.
    QCOMPARE(shownObjects(f.form(), 6), shownBefore + QStringList{"Image1"});
}

// createAndSelect returns the text of the list item, so the first check also fixes how the first
// text is named in the list.
void SelectionTest::firstTextSelectionShowsItsLabel()
{
    FormFixture f;
    QCOMPARE(f.createAndSelect(ElementKind::Text), QStringLiteral("ТЕКСТ1"));
    const LabelControl& label = *f->Label[4];
    QVERIFY(label.Visible());
    QCOMPARE(label.Left(), 1080.0f);
    QCOMPARE(label.Top(), 1200.0f);
    // The label starts with its own object name as caption, and Text6 shows that same caption for
    // editing.
    QCOMPARE(label.Caption(), QStringLiteral("Label4"));
    QCOMPARE(label.ForeColor(), kRed);
    QCOMPARE(f->Text6->text(), QStringLiteral("Label4"));
    QCOMPARE(f->Picture1->client()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(f->List1->height(), toPixelLength(2595));
    QVERIFY(f->List2->isVisible());
}

void SelectionTest::pictureSelectionShowsTheHint()
{
    FormFixture f;
    // Read before anything is created: Image1 already holds this picture, and the selection has to
    // show it rather than load another.
    const QImage hint = f->Image[1]->Picture();
    QCOMPARE(f.createAndSelect(ElementKind::Picture), QStringLiteral("РИСУНОК1"));
    const ImageControl& image = *f->Image[1];
    QVERIFY(image.Visible());
    QCOMPARE(image.Picture().cacheKey(), hint.cacheKey());
    QCOMPARE(image.Picture().size(), QSize(182, 81));
    QCOMPARE(image.Left(), 0.0f);
    QCOMPARE(image.Top(), 3600.0f);
    // 2745 twips are 183 pixels and 1320 are 88, so the boxes do not show the picture's own size
    // of 182 by 81.
    QCOMPARE(f->Text4->text(), QStringLiteral("2745"));
    QCOMPARE(f->Text5->text(), QStringLiteral("1320"));
    QVERIFY(f->Command[10]->isEnabled());
    QCOMPARE(redObjects(f.form()), QStringList());
}

void SelectionTest::rectangleNeverDraggedMovesToTheCentre()
{
    FormFixture f;
    f.createAndSelect(ElementKind::Rectangle);
    const ShapeControl& shape = *f->Shape[10];
    // The centre is 2500, 2500: 2252.5 + 495 / 2 and 2372.5 + 255 / 2 both give 2500. The position
    // is fractional, so it must not be rounded to whole twips.
    QCOMPARE(shape.Left(), 2252.5f);
    QCOMPARE(shape.Top(), 2372.5f);
    QCOMPARE(shape.Width(), 495.0f);
    QCOMPARE(shape.Height(), 255.0f);
    QCOMPARE(shape.Shape, int(ShapeRectangle));
    // The selection places and colours the rectangle but does not show it.
    QVERIFY(!shape.Visible());
}

// Selecting a path text whose slot has no dots copies the last-built dots into it; a slot with
// dots of its own keeps them. The counts are one more than the number of dots, so 4 stands for
// three dots and 1 for a store that was emptied.
void SelectionTest::emptySlotCopy_data()
{
    QTest::addColumn<ElementKind>("kind");
    QTest::addColumn<int>("slotCount"); // 0: never filled, 1: cleared, 2+: the slot's own dots
    QTest::addColumn<int>("lastCount"); // likewise for the last-built dots
    QTest::addColumn<bool>("takesLast");

    QTest::addRow("circular, empty slot takes the last render") << ElementKind::CircularText << 1 << 4 << true;
    QTest::addRow("circular, slot with dots keeps them") << ElementKind::CircularText << 3 << 4 << false;
    QTest::addRow("circular, empty last leaves the slot empty") << ElementKind::CircularText << 1 << 1 << true;
    QTest::addRow("triangular, never filled slot takes the last render") << ElementKind::TriangularText << 0 << 4 << true;
    QTest::addRow("triangular, slot with dots keeps them") << ElementKind::TriangularText << 2 << 4 << false;
    // With both stores never filled the copy changes nothing, and the count must stay 0 instead of
    // becoming 1.
    QTest::addRow("triangular, nothing rendered yet") << ElementKind::TriangularText << 0 << 0 << true;
}

void SelectionTest::emptySlotCopy()
{
    QFETCH(ElementKind, kind);
    QFETCH(int, slotCount);
    QFETCH(int, lastCount);
    QFETCH(bool, takesLast);

    // Gives count - 1 dots, 300 twips apart: a count of 3 yields x = 300 and 600. The slot's dots
    // lie at y = 1000 and the last-built ones at y = 2000, so the two sources cannot be confused.
    auto dots = [](int count, double y) {
        QList<QPointF> list;
        for (int k = 1; k < count; ++k)
            list << QPointF(300 * k, y);
        return list;
    };
    const QList<QPointF> own = dots(slotCount, 1000);
    const QList<QPointF> last = dots(lastCount, 2000);

    FormFixture f;
    // A reference, so the changes below reach the form's own stores for the kind.
    PathTextStores& stores = kind == ElementKind::CircularText ? f->state.circular : f->state.triangular;
    // Two elements are created, so that slot 2 is in use but not selected when slot 1 is.
    f.click(creationButton(f.form(), kind));
    f.click(creationButton(f.form(), kind));
    // Set after creation and before the selection, which is the step that may copy. The second
    // argument of storeOf separates a store never filled from one that is filled but empty.
    stores.slot(1) = storeOf(own, slotCount > 0);
    stores.last = storeOf(last, lastCount > 0);
    const DotStore secondBefore = stores.slot(2);

    f.select(f.items().constFirst());

    const DotStore& expected = takesLast ? stores.last : storeOf(own, slotCount > 0);
    // The dots alone would not tell a never filled store from an emptied one, as both give an
    // empty list; the count does, with 0 against 1.
    QCOMPARE(stores.slot(1).count(), expected.count());
    QCOMPARE(dotsOf(stores.slot(1)), dotsOf(expected));
    // Only the selected slot is filled: an unselected one would keep the
    // copy after a deletion empties the last-built dots.
    QCOMPARE(stores.slot(2).count(), secondBefore.count());
    // The copy must leave its source unchanged.
    QCOMPARE(dotsOf(stores.last), last);
    const int background = kind == ElementKind::CircularText ? 11 : 12;
    // The canvas shows what the slot holds after the copy, so the copy has to come before the
    // re-plot within one selection.
    QCOMPARE(f->Picture1->Image(), withDots(f->Image[size_t(background)]->Picture(), dotsOf(expected)));
}

// Renders one circular text, lets a second one take over its dots, then renders the first again.
// If the two shared their dots, the second render would change slot 2 as well.
void SelectionTest::slotOwnsItsCopyOfTheLastRender()
{
    FormFixture f;
    f.createAndSelect(ElementKind::CircularText);
    f.type(f->Text6, QStringLiteral("SEAL"));
    f.click(f->Command[29]);
    const QList<QPointF> first = dotsOf(f->state.circular.slot(1));
    // Makes sure that there are real dots to compare; equal empty lists would prove nothing later
    // on.
    QVERIFY(first.size() > 10);

    f.createAndSelect(ElementKind::CircularText);
    // The new element's slot was empty, so selecting it took the last render, which came from the
    // first text.
    QCOMPARE(dotsOf(f->state.circular.slot(2)), first);
    // Slots 1 and 2 now hold equal dots and plot onto the same pixels, so the picture is that of a
    // single set.
    QCOMPARE(f->Picture1->Image(), withDots(f->Image[11]->Picture(), first));

    // Slot 1 has dots already, so selecting it again copies nothing.
    f.select(QStringLiteral("КР.ТЕКСТ1"));
    QCOMPARE(dotsOf(f->state.circular.slot(1)), first);
    f.type(f->Text6, QStringLiteral("W"));
    f.click(f->Command[29]);
    // Needed for the next check to mean something: the new render must really differ from the old
    // one.
    QVERIFY(dotsOf(f->state.circular.last) != first);
    QCOMPARE(dotsOf(f->state.circular.slot(2)), first);
}

// Deletes a rendered circular text while a second one exists that was never selected, and checks
// that its dots do not come back through any slot.
void SelectionTest::deletedCircularTextLeavesNoDotsInOtherSlots()
{
    FormFixture f;
    f.createAndSelect(ElementKind::CircularText);
    // Created without being selected, since a selection could fill its slot.
    f.click(creationButton(f.form(), ElementKind::CircularText));
    f.type(f->Text6, QStringLiteral("SEAL"));
    f.click(f->Command[29]);
    // Selecting another kind in between must not hand the rendered dots to slot 2 either.
    f.createAndSelect(ElementKind::Circle);
    f.select(QStringLiteral("КР.ТЕКСТ1"));
    f.click(f->Command[20]);

    // Every slot is checked, because the re-plot draws the dots of all of them and one forgotten
    // copy would stay visible on the canvas.
    for (int n = 1; n <= 5; ++n)
        QVERIFY2(f->state.circular.slot(n).empty(), qPrintable(QString::number(n)));
    QCOMPARE(f->Picture1->Image(), f->Image[11]->Picture().convertToFormat(QImage::Format_RGB32));
    // The second text has an empty slot, so its selection copies the last-built dots; these must
    // be empty too, or the deleted text would appear again.
    f.select(QStringLiteral("КР.ТЕКСТ2"));
    QVERIFY(f->state.circular.slot(2).empty());
    QCOMPARE(f->Picture1->Image(), f->Image[11]->Picture().convertToFormat(QImage::Format_RGB32));
}

// With no item selected the highlight reset and the re-plot still run, while the panel, the
// references and the ground stay as the circle left them.
void SelectionTest::noItemSelectedStillResetsAndReplots()
{
    FormFixture f;
    f.createAndSelect(ElementKind::TriangularText);
    f.createAndSelect(ElementKind::Circle);
    // Dots put straight into a store that belongs to neither a selected nor a rendered element;
    // the re-plot must draw them all the same.
    f->state.triangular.slot(1) = storeOf({QPointF(1500, 1500)});
    // A stray pixel that is in no store, so it must be gone after the re-plot.
    f->Picture1->PSet(3000, 3000);
    // Captions, enabled states and editor texts are joined into one list to compare the whole
    // panel at once.
    const QStringList panel = captionStates(f.form()) + enabledStates(f.form()) + editorTexts(f.form());
    const QStringList refs = references(f.form());

    clearSelection(f);

    QCOMPARE(f->List1->Text(), QString());
    QCOMPARE(redObjects(f.form()), QStringList());
    // The circle loses its red border but keeps its form.
    QCOMPARE(circleShapes(f.form()), QStringList{"Shape1"});
    QCOMPARE(captionStates(f.form()) + enabledStates(f.form()) + editorTexts(f.form()), panel);
    QCOMPARE(references(f.form()), refs);
    QCOMPARE(f->Picture1->Picture().cacheKey(), f->Image[10]->Picture().cacheKey());
    // 1500 / 15 = 100, so the single stored dot is the pixel at 100, 100; the stray one at 200,
    // 200 is not expected.
    QCOMPARE(f->Picture1->Image(), withDots(f->Image[10]->Picture(), {QPointF(1500, 1500)}));
}

void SelectionTest::keyboardSelectionRunsTheClick()
{
    FormFixture f;
    f.createAndSelect(ElementKind::Circle);
    // The line is created but not selected, so that the arrow key is what moves the selection from
    // the circle to it.
    f.click(creationButton(f.form(), ElementKind::Line));
    f->List1->setFocus();
    QTest::keyClick(f->List1, Qt::Key_Down);
    QCOMPARE(f->List1->Text(), QStringLiteral("ЛИНИЯ1"));
    // Reference, caption and highlight are each checked, to show that the key runs the full
    // selection and not just the list's own change of row.
    QCOMPARE(f->state.cur.CurLine, f->Line[1]);
    QCOMPARE(f->Label[1]->Caption(), QStringLiteral("КООРДИНАТЫ ПО Y2"));
    QCOMPARE(redObjects(f.form()), QStringList{"Line1"});
}

// Counts how often the Click handler runs for mouse and keyboard picks. Overwritten text or a
// changed colour before a pick reveals whether the panel and highlight were written again.
void SelectionTest::everyPickRunsTheSelection_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("text4");
    QTest::addColumn<QStringList>("red");

    // The list holds РИСУНОК1 and ТЕКСТ1. Steps: "click ITEM", "key Down", "key Up",
    // "type abc" (into Text4) and "recolour" (the font dialog gives the label green).
    QTest::addRow("click on an unselected item") << QStringList{"click РИСУНОК1"} << 1 << "РИСУНОК1" << "2745"
                                                 << QStringList();
    // The second click selects nothing new, yet the handler runs again and replaces abc with 2745.
    QTest::addRow("second click on the selected item")
        << QStringList{"click РИСУНОК1", "type abc", "click РИСУНОК1"} << 2 << "РИСУНОК1" << "2745" << QStringList();
    // A text does not write Text4, so abc remains after the move.
    QTest::addRow("arrow down") << QStringList{"click РИСУНОК1", "type abc", "key Down"} << 2 << "ТЕКСТ1" << "abc"
                                << QStringList{"Label4"};
    // The arrow cannot move past the last item, so there is no second run, and the label stays
    // green instead of red.
    QTest::addRow("arrow down at the last item") << QStringList{"click ТЕКСТ1", "recolour", "key Down"} << 1
                                                 << "ТЕКСТ1" << "" << QStringList();
    // Going back to the picture writes Text4 again, which is why abc is gone after the third run.
    QTest::addRow("click then arrow back") << QStringList{"click РИСУНОК1", "type abc", "key Down", "key Up"} << 3
                                           << "РИСУНОК1" << "2745" << QStringList();
    // Clicking the selected text again runs the handler, which turns the green label red once
    // more.
    QTest::addRow("recoloured label clicked again") << QStringList{"click ТЕКСТ1", "recolour", "click ТЕКСТ1"} << 2
                                                    << "ТЕКСТ1" << "" << QStringList{"Label4"};
}

// Selecting the same item again gives the panel and highlight of one selection.
void SelectionTest::everyPickRunsTheSelection()
{
    QFETCH(QStringList, steps);
    QFETCH(int, clicks);
    QFETCH(QString, selected);
    QFETCH(QString, text4);
    QFETCH(QStringList, red);
    FormFixture f;
    f.click(creationButton(f.form(), ElementKind::Picture));
    f.click(creationButton(f.form(), ElementKind::Text));
    int runs = 0;
    // The form's own handler is kept and called from the counting one, so the selection still does
    // its work. The swap follows the two creations, so the count covers the steps alone.
    const Handler click = f->List1->onClick;
    f->List1->onClick = [&] {
        ++runs;
        click();
    };
    FontChoice green;
    green.name = QStringLiteral("DejaVu Serif");
    green.color = 0x00FF00;
    for (const QString& step : steps) {
        // Everything after the first space; for recolour, which has none, it is empty.
        const QString argument = step.section(u' ', 1);
        if (step.startsWith("click ")) {
            f.select(argument);
        } else if (step.startsWith("key ")) {
            f->List1->setFocus();
            QTest::keyClick(f->List1, argument == "Down" ? Qt::Key_Down : Qt::Key_Up);
        } else if (step.startsWith("type ")) {
            f.type(f->Text4, argument);
        } else if (step == "recolour") {
            // The answer is queued before the click, because the font dialog takes it while the
            // click is being handled.
            f.prompter.fontAnswers.push_back(green);
            f.click(f->Command[8]);
        } else {
            // QFAIL also leaves the test function, so a misspelt step cannot pass unnoticed.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    QCOMPARE(runs, clicks);
    QCOMPARE(f->List1->Text(), selected);
    QCOMPARE(f->Text4->text(), text4);
    QCOMPARE(redObjects(f.form()), red);
}

QTEST_MAIN(SelectionTest)
#include "test_selection.moc"
