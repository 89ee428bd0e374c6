/*
 * Turns a click in the element list into a bound, highlighted element with a matching editor
 * panel. List1Click clears the old highlight, points form.state.cur at the objects of the chosen
 * slot, lays out the panel for the kind, fills the editors and repaints the path texts. Binding
 * has to come before the editors are filled, because each write runs a Change that acts on
 * form.state.cur. Clearing has to come before the new highlight, or it would wipe it out.
 */
#include "editor/selection.h"

#include "editor/frm_main.h"
#include "editor/replot.h"
#include "editor/slot_objects.h"
#include "platform/number_format.h"
#include "platform/pictures.h"

namespace lorvane {

namespace {

// Binding compares the whole item text, kind by kind in this order.
constexpr ElementKind kBindingOrder[] = {ElementKind::Circle,   ElementKind::CircularText, ElementKind::Rectangle,
                                         ElementKind::Line,     ElementKind::Triangle,     ElementKind::Text,
                                         ElementKind::Picture,  ElementKind::TriangularText};

// A slot holding one entry or none counts as empty and takes a copy of the last path text, while a
// filled slot keeps its own. Selecting the same item again therefore does not overwrite it.
void copyLastIntoEmptySlot(PathTextStores& stores, int n)
{
    if (stores.slot(n).count() <= 1)
        stores.slot(n) = stores.last;
}

// Replaces just the pointers this kind uses. The others keep what was bound before, so code that
// reads them has to check the selected item's kind first.
void bind(FrmMain& f, ElementKind kind, int n)
{
    CurrentElement& cur = f.state.cur;
    switch (kind) {
    case ElementKind::Circle:
        cur.CurShape = circleShape(f, n);
        break;
    case ElementKind::CircularText:
        cur.CurShape = outerGuide(f, n);
        cur.CurInnerShape = innerGuide(f, n);
        copyLastIntoEmptySlot(f.state.circular, n);
        break;
    case ElementKind::Rectangle:
        cur.CurShape = rectangleShape(f, n);
        cur.CurShape->setShape(ShapeRectangle);
        break;
    case ElementKind::Line:
        cur.CurLine = lineObject(f, n);
        break;
    case ElementKind::Triangle:
        // Sides count from 1 and the array from 0. A triangle fills the first three entries and
        // leaves the other three as an earlier triangular text set them.
        for (int side = 1; side <= 3; ++side)
            cur.CurPathLine[static_cast<size_t>(side - 1)] = triangleSide(f, n, side);
        break;
    case ElementKind::Text:
        cur.CurLabel = textLabel(f, n);
        // Selecting the item also makes its label visible; pictures below are treated the same
        // way.
        cur.CurLabel->setVisible(true);
        break;
    case ElementKind::Picture:
        cur.CurImage = pictureImage(f, n);
        cur.CurImage->setVisible(true);
        break;
    case ElementKind::TriangularText:
        for (int line = 1; line <= 6; ++line)
            cur.CurPathLine[static_cast<size_t>(line - 1)] = triangularTextLine(f, n, line);
        copyLastIntoEmptySlot(f.state.triangular, n);
        break;
    }
}

// How the editor panel looks for each kind: the canvas and ruler pictures, the
// captions (null: kept as they are), which editors are enabled, and the lists.
struct PanelRow {
    // The kind chooses what writeEditors and highlight do, while the test string picks the row
    // from the item's text.
    ElementKind kind;
    const char16_t* test;
    int canvasStore;   // the store whose picture the canvas takes
    int rulerStore;    // the store whose picture the strip ruler takes, 0: kept
    bool textCursor;
    const char16_t* captions[4]; // Label1, Label2, Label6, Label7
    bool text1, text2, text4, text5, text6, combo1, combo2;
    // In order: Command11 to 14, Command15 to 18, the font buttons 24 to 27 and 8, the picture
    // loader 10, and button 29.
    bool nudge12, nudge45, styles, loader, render;
    double list1Height;
    bool list2Shown;
};

// No test is the start of another: "КР." does not match a "КРУГ" item, nor "ТР." a "ТРЕУГ." one.
// An item thus meets one row at most, and the order of rows does not matter.
constexpr PanelRow kPanelRows[] = {
    {ElementKind::Line, u"ЛИНИЯ", 10, 0, false,
     {u"КООРДИНАТЫ ПО Y2", u"КООРДИНАТЫ ПО Х2", u"КООРДИНАТЫ ПО Х1", u"КООРДИНАТЫ ПО Y1"},
     true, true, true, true, false, true, false, true, true, false, false, false, 4860, false},
    {ElementKind::Rectangle, u"ПРЯМОУГ.", 10, 0, false, {u"ШИРИНА ФИГУРЫ", u"ВЫСОТА ФИГУРЫ", nullptr, nullptr},
     true, true, false, false, false, true, false, true, false, false, false, false, 4860, false},
    {ElementKind::CircularText, u"КР.", 11, 8, false, {nullptr, u"РАДИУС", nullptr, nullptr},
     false, true, false, false, true, false, true, false, false, true, false, true, 2595, true},
    {ElementKind::Circle, u"КРУГ", 10, 0, false, {nullptr, u"РАДИУС", nullptr, nullptr},
     false, true, false, false, false, true, false, false, false, false, false, false, 4860, false},
    {ElementKind::Triangle, u"ТРЕУГ.", 10, 0, false, {nullptr, u"ДЛИНА ГРАНИ", nullptr, nullptr},
     false, true, false, false, false, true, false, false, false, false, false, false, 4860, false},
    {ElementKind::Text, u"ТЕК", 10, 0, true, {u"РАСПОЖЕНИЕ ПО ГОРИЗ.", u"РАСПОЖЕНИЕ ПО ВЕРТИК. ", nullptr, nullptr},
     true, true, false, false, true, false, true, true, false, true, false, false, 2595, true},
    {ElementKind::Picture, u"РИС", 10, 0, false,
     {u"РАСПОЖЕНИЕ ПО ГОРИЗ.", u"РАСПОЖЕНИЕ ПО ВЕРТИК. ", u"ШИРИНА РИСУНКА", u"ВЫСОТА РИСУНКА"},
     true, true, true, true, false, false, false, true, true, false, true, false, 4860, false},
    {ElementKind::TriangularText, u"ТР.", 12, 9, false, {nullptr, u"ДЛИНА ГРАНИ", nullptr, nullptr},
     false, true, false, false, true, false, true, false, false, true, false, true, 2595, true},
};

QString number(double value) { return formatUserNumber(value); }

// Each write runs the editor's Change at once.
void writeEditors(FrmMain& f, ElementKind kind)
{
    // The pointers are used without a null check, so the item must have been bound to a slot
    // first.
    const CurrentElement& cur = f.state.cur;
    switch (kind) {
    case ElementKind::Line:
        f.Combo1->setText(QString::number(cur.CurLine->BorderWidth));
        break;
    case ElementKind::Rectangle:
        // The write passes through Text1's rule, which sets the width again and recentres the
        // rectangle; the height then does the same through Text2.
        f.Text1->setText(number(cur.CurShape->Width()));
        f.Text2->setText(number(cur.CurShape->Height()));
        f.Combo1->setText(QString::number(cur.CurShape->BorderWidth));
        break;
    case ElementKind::CircularText:
    case ElementKind::Circle:
        // The Change replaces this value at once. For a circular text with an outer guide 3000
        // square and an inner one 2400 square, 1500 is written, then the rule shows the inner
        // radius, 1200, and sizes the text strip from it.
        f.Text2->setText(number(cur.CurShape->Height() / 2));
        // For a circular text this write is display alone, since ApplyLineThickness has no branch
        // for its items.
        f.Combo1->setText(QString::number(cur.CurShape->BorderWidth));
        break;
    case ElementKind::Triangle:
        f.Combo1->setText(QString::number(cur.pathLine(1)->BorderWidth));
        break;
    case ElementKind::Text:
        f.Text6->setText(cur.CurLabel->Caption());
        break;
    case ElementKind::Picture:
        f.Text4->setText(number(cur.CurImage->Width()));
        f.Text5->setText(number(cur.CurImage->Height()));
        break;
    case ElementKind::TriangularText:
        // The edge length is the horizontal extent of the first line. Text2 has no rule for these
        // items, so the number is shown and nothing is resized.
        f.Text2->setText(number(cur.pathLine(1)->X2() - cur.pathLine(1)->X1()));
        break;
    }
}

constexpr uint32_t kRed = 255;

// Marks the bound element in red. The next click undoes the colours through
// ResetSelectionHighlight, but the shapes and dotted borders set here stay.
void highlight(FrmMain& f, ElementKind kind)
{
    const CurrentElement& cur = f.state.cur;
    switch (kind) {
    case ElementKind::Line:
        cur.CurLine->setBorderColor(kRed);
        break;
    case ElementKind::Rectangle:
        cur.CurShape->setBorderColor(kRed);
        break;
    case ElementKind::CircularText:
        for (ShapeControl* guide : {cur.CurShape, cur.CurInnerShape}) {
            guide->setShape(ShapeCircle);
            guide->setBorderStyle(BorderDotted);
            guide->setBorderColor(kRed);
        }
        break;
    case ElementKind::Circle:
        cur.CurShape->setBorderColor(kRed);
        cur.CurShape->setShape(ShapeCircle);
        break;
    case ElementKind::Triangle:
        for (int side = 1; side <= 3; ++side)
            cur.pathLine(side)->setBorderColor(kRed);
        break;
    case ElementKind::Text:
        cur.CurLabel->setForeColor(kRed);
        break;
    // Pictures get no mark, as there is no colour of theirs that the reset would restore.
    case ElementKind::Picture:
        break;
    case ElementKind::TriangularText:
        for (int line = 1; line <= 6; ++line) {
            cur.pathLine(line)->setBorderStyle(BorderDotted);
            cur.pathLine(line)->setBorderColor(kRed);
        }
        break;
    }
}

void layOutPanel(FrmMain& f, const PanelRow& row)
{
    f.Picture1->client()->setCursor(row.textCursor ? QCursor(Qt::IBeamCursor) : pictures::canvasCursor());
    // Some Image entries serve as picture stores: 10 to 12 hold the canvas backgrounds, and 8 and
    // 9 the rulers copied into Image 7.
    f.Picture1->setPicture(f.Image[static_cast<size_t>(row.canvasStore)]->Picture());
    if (row.rulerStore != 0)
        f.Image[7]->setPicture(f.Image[static_cast<size_t>(row.rulerStore)]->Picture());

    // A null caption leaves the text of the previous selection. In the table this happens just
    // where the editor under it is disabled, so the old caption appears greyed with it.
    const int captionLabels[4] = {1, 2, 6, 7};
    for (int i = 0; i < 4; ++i) {
        if (row.captions[i])
            f.Label[static_cast<size_t>(captionLabels[i])]->setCaption(QString::fromUtf16(row.captions[i]));
    }

    f.Text1->setEnabled(row.text1);
    f.Label[1]->setEnabled(row.text1);
    f.Text2->setEnabled(row.text2);
    f.Label[2]->setEnabled(row.text2);
    f.Text4->setEnabled(row.text4);
    f.Label[6]->setEnabled(row.text4);
    f.Text5->setEnabled(row.text5);
    f.Label[7]->setEnabled(row.text5);
    f.Text6->setEnabled(row.text6);
    f.Combo1->setEnabled(row.combo1);
    f.Combo2->setEnabled(row.combo2);
    for (int n = 11; n <= 14; ++n)
        f.Command[static_cast<size_t>(n)]->setEnabled(row.nudge12);
    for (int n = 15; n <= 18; ++n)
        f.Command[static_cast<size_t>(n)]->setEnabled(row.nudge45);
    for (int n : {24, 25, 26, 27, 8})
        f.Command[static_cast<size_t>(n)]->setEnabled(row.styles);
    f.Command[10]->setEnabled(row.loader);
    f.Command[29]->setEnabled(row.render);
    // Rows that show the font list give List1 the short height, 2595 twips, and the rest give it
    // 4860.
    placeInTwips(f.List1, 7920, 0, 1575, row.list1Height);
    f.List2->setVisible(row.list2Shown);
}

} // namespace

void List1Click(FrmMain& form)
{
    // The text is read once so that binding and panel work on the same item. With an item that
    // matches nothing, the old highlight goes and the dots are redrawn, but binding and panel
    // stay.
    const QString item = form.List1->Text();
    ResetSelectionHighlight(form);
    BindSelectedSlot(form, item);
    ShowEditorsForKind(form, item);
    RedrawPathTexts(form);
}

void ResetSelectionHighlight(FrmMain& form)
{
    // The entries are used without a null check, so each number in these ranges must have an
    // object. Shapes 20 to 38 are left out and keep their colours.
    for (int n = 1; n <= 19; ++n)
        form.Shape[static_cast<size_t>(n)]->setBorderColor(0);
    for (int n = 39; n <= 49; ++n)
        form.Shape[static_cast<size_t>(n)]->setBorderColor(0);
    for (int n = 1; n <= 70; ++n)
        form.Line[static_cast<size_t>(n)]->setBorderColor(0);
    // Label also holds the panel's captions, so the reset goes by the list of text label numbers
    // instead of a range.
    for (int number : kTextLabelNumbers)
        form.Label[static_cast<size_t>(number)]->setForeColor(0);
}

void BindSelectedSlot(FrmMain& form, const QString& item)
{
    for (ElementKind kind : kBindingOrder) {
        for (int n = 1; n <= kindInfo(kind).slotCount; ++n) {
            // Comparing the whole text keeps slot 1 apart from slot 10, which a test of the
            // beginning would not.
            if (item == itemText(kindBaseName(kind), n)) {
                bind(form, kind, n);
                return;
            }
        }
    }
}

void ShowEditorsForKind(FrmMain& form, const QString& item)
{
    for (const PanelRow& row : kPanelRows) {
        if (itemBeginsWith(item, row.test)) {
            // The layout goes first so that the ruler has its picture before the writes resize it.
            // The highlight goes last, on the objects whose values were just shown.
            layOutPanel(form, row);
            writeEditors(form, row.kind);
            highlight(form, row.kind);
        }
    }
}

} // namespace lorvane
