/*
 * Carries what is typed, picked or nudged in the geometry editors over to the element bound in the
 * form's state. Each numeric editor has a table of rules keyed by the start of the selected list
 * item, and applyEditor runs the first rule that matches. The target objects come from
 * f.state.cur, so the selection must be bound before a Change can reach the right element. Line
 * thickness and picture loading use the same binding but have their own functions.
 */
#include "editor/geometry_editors.h"

#include "editor/frm_main.h"
#include "platform/number_format.h"
#include "platform/picture_file.h"
#include "platform/prompter.h"

#include <cmath>
#include <optional>

namespace lorvane {

namespace {

// The thickest line a shape or line object can draw.
constexpr double kMaxBorderWidth = 8192;

QString selectedItem(const FrmMain& f) { return f.List1->Text(); }

bool begins(const QString& item, const char16_t* literal) { return itemBeginsWith(item, literal); }

// Half the shorter side, so a shape 1000 wide and 1200 high shows 500. This runs inside Text2's
// own Change, and the quiet write keeps that Change from starting itself again.
void showCircleRadius(FrmMain& f)
{
    ShapeControl* shape = f.state.cur.CurShape;
    if (!shape)
        return;
    const float r = shape->Height() > shape->Width() ? shape->Width() / 2 : shape->Height() / 2;
    f.Text2->setTextQuiet(formatUserNumber(r));
}

void showCircularTextRadius(FrmMain& f)
{
    ShapeControl* outer = f.state.cur.CurShape;
    ShapeControl* inner = f.state.cur.CurInnerShape;
    if (!outer || !inner)
        return;
    // The outer guide decides which side to measure; the inner guide gives the measure.
    const double r = outer->Height() > outer->Width() ? inner->Width() / 2.0 : inner->Height() / 2.0;
    // The strip grows with the circle: a radius of 1000 gives 1000 * 3.14 * 1.3 = 4082. The strip
    // box and the ruler image take the same width so that they stay aligned.
    f.state.TextStripWidth = (r * 3.14) * 1.3;
    f.Picture2->setWidth(static_cast<float>(f.state.TextStripWidth));
    f.Image[7]->setWidth(static_cast<float>(f.state.TextStripWidth));
    f.Text2->setTextQuiet(formatUserNumber(r));
}

// What a numeric editor's value does, by the selected item's leading
// characters, tried in order; the first that matches decides.
enum class ValueKind { Size, Coordinate, Unused };

// One line of an editor's table. The lambdas capture nothing, so they convert to plain function
// pointers and the tables can be constexpr.
struct EditorRule {
    const char16_t* test;
    ValueKind value;
    // Receives the parsed number, or 0 when the rule is marked Unused.
    void (*apply)(FrmMain& f, float v);
};

// Rectangles stay centred on the canvas: the width about x = 2500, the height about y = 2500.
constexpr EditorRule kText1Rules[] = {
    {u"ПРЯМОУГ.", ValueKind::Size,
     [](FrmMain& f, float v) {
         // A width of 1000 puts the left edge at 2000 and the right edge at 3000. A width beyond
         // the canvas gives a negative left edge and still stays centred.
         if (ShapeControl* shape = f.state.cur.CurShape) {
             shape->setLeft(static_cast<float>((kCanvasExtent - v) / 2));
             shape->setWidth(v);
         }
     }},
    {u"ТЕК", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurLabel) f.state.cur.CurLabel->setLeft(v); }},
    {u"РИС", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurImage) f.state.cur.CurImage->setLeft(v); }},
    {u"ЛИН", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurLine) f.state.cur.CurLine->setY1(v); }},
};

// Circles and circular texts show their radius whatever was written.
constexpr EditorRule kText2Rules[] = {
    {u"ПРЯМОУГ.", ValueKind::Size,
     [](FrmMain& f, float v) {
         if (ShapeControl* shape = f.state.cur.CurShape) {
             shape->setTop(static_cast<float>((kCanvasExtent - v) / 2));
             shape->setHeight(v);
         }
     }},
    {u"ТЕК", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurLabel) f.state.cur.CurLabel->setTop(v); }},
    {u"РИС", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurImage) f.state.cur.CurImage->setTop(v); }},
    {u"ЛИН", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurLine) f.state.cur.CurLine->setX1(v); }},
    {u"КРУГ", ValueKind::Unused, [](FrmMain& f, float) { showCircleRadius(f); }},
    {u"КР.", ValueKind::Unused, [](FrmMain& f, float) { showCircularTextRadius(f); }},
};

// Text4 and Text5 serve just pictures and lines; for other kinds no rule matches and the Change
// does nothing.
constexpr EditorRule kText4Rules[] = {
    {u"РИС", ValueKind::Size, [](FrmMain& f, float v) { if (f.state.cur.CurImage) f.state.cur.CurImage->setWidth(v); }},
    {u"ЛИН", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurLine) f.state.cur.CurLine->setX2(v); }},
};

constexpr EditorRule kText5Rules[] = {
    {u"РИС", ValueKind::Size, [](FrmMain& f, float v) { if (f.state.cur.CurImage) f.state.cur.CurImage->setHeight(v); }},
    {u"ЛИН", ValueKind::Coordinate, [](FrmMain& f, float v) { if (f.state.cur.CurLine) f.state.cur.CurLine->setY2(v); }},
};

// An empty text, a text that is no number and a negative size change nothing.
template <size_t N> void applyEditor(FrmMain& f, const TextBox& editor, const EditorRule (&rules)[N])
{
    // The empty check comes before the rules, so clearing Text2 does not bring a circle's radius
    // back at once; the next character typed does.
    const QString text = editor.text();
    if (text.isEmpty())
        return;
    const QString item = selectedItem(f);
    for (const EditorRule& rule : rules) {
        if (!begins(item, rule.test))
            continue;
        const std::optional<double> v = parseUserNumber(text);
        // Unused rules run even when the text is no number, which is how letters typed for a
        // circle are replaced by its radius.
        if (rule.value == ValueKind::Unused)
            rule.apply(f, 0);
        else if (v && !(rule.value == ValueKind::Size && *v < 0))
            rule.apply(f, static_cast<float>(*v));
        // The first matching rule ends the search even if its value was refused, so a later rule
        // cannot pick the value up.
        return;
    }
}

} // namespace

void Text1Change(FrmMain& f) { applyEditor(f, *f.Text1, kText1Rules); }
void Text2Change(FrmMain& f) { applyEditor(f, *f.Text2, kText2Rules); }
void Text4Change(FrmMain& f) { applyEditor(f, *f.Text4, kText4Rules); }
void Text5Change(FrmMain& f) { applyEditor(f, *f.Text5, kText5Rules); }

void Text2Click(FrmMain& f)
{
    // The test "ТРЕ" covers triangles but not triangular texts, whose items begin with "ТР.".
    const QString item = selectedItem(f);
    if (!begins(item, u"КРУГ") && !begins(item, u"ТРЕ"))
        return;
    MessageRequest request;
    request.title = QStringLiteral("Lorvane");
    request.text = QStringLiteral("Для фигур,круга или треугольника,ввод значения радиус,вручную невозможен! ");
    prompter().message(&f, request);
}

void Combo1Change(FrmMain& f)
{
    if (f.Combo1->text().isEmpty())
        return;
    ApplyLineThickness(f);
}

void Combo1Click(FrmMain& f)
{
    ApplyLineThickness(f);
}

void ApplyLineThickness(FrmMain& f)
{
    const std::optional<double> v = parseUserNumber(f.Combo1->text());
    if (!v)
        return;
    // A fraction rounds to the nearest whole pixel; the range is checked on the
    // rounded double so that the conversion to int always fits.
    const double rounded = std::round(*v);
    // The limits apply after rounding: 0.4 becomes 0 and is ignored, 0.5 becomes 1 and is used,
    // and 8192.4 still passes as 8192.
    if (rounded < 1 || rounded > kMaxBorderWidth)
        return;
    const int width = static_cast<int>(rounded);
    const QString item = selectedItem(f);
    const CurrentElement& cur = f.state.cur;
    // Guides of circular and triangular texts match none of these branches, so their thickness
    // stays as it is whatever Combo1 holds.
    if (begins(item, u"КРУГ") || begins(item, u"ПРЯМОУГ.")) {
        if (cur.CurShape)
            cur.CurShape->setBorderWidth(width);
    } else if (begins(item, u"ЛИНИЯ")) {
        if (cur.CurLine)
            cur.CurLine->setBorderWidth(width);
    } else if (begins(item, u"ТРЕУГ.")) {
        // Sides count from 1, and an unbound side is skipped.
        for (int side = 1; side <= 3; ++side) {
            if (cur.pathLine(side))
                cur.pathLine(side)->setBorderWidth(width);
        }
    }
}

void NudgeEditor(TextBox& editor, double step)
{
    const std::optional<double> n = parseUserNumber(editor.text());
    if (!n)
        return;
    // setText runs the editor's Change, whose rules still decide: 10 nudged by -20 shows -10,
    // which a size rule does not apply.
    editor.setText(formatUserNumber(*n + step));
}

void LoadElementPicture(FrmMain& f)
{
    // The form has one dialog object, so the title, the filter and the cancel mode are set again
    // on each run.
    CommonDialog& dialog = f.dlgCommonDialog;
    dialog.DialogTitle = QStringLiteral("Open");
    dialog.CancelError = false;
    dialog.Filter = QStringLiteral("All Files (*.*)|*.*");
    if (dialog.ShowOpen() != DialogResult::Confirmed || dialog.FileName.isEmpty())
        return;
    const std::optional<QImage> picture = loadPicture(dialog.FileName);
    // A file that yields no picture leaves the element's present picture in place.
    if (picture && f.state.cur.CurImage)
        f.state.cur.CurImage->setPicture(*picture);
}

} // namespace lorvane
