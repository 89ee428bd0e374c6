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

// A size must be a number and not negative.
std::optional<float> sizeValue(std::optional<double> v)
{
    if (!v || *v < 0)
        return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<float> coordinateValue(std::optional<double> v)
{
    if (!v)
        return std::nullopt;
    return static_cast<float>(*v);
}

void showCircleRadius(FrmMain& f)
{
    ShapeControl* shape = f.state.cur.CurShape;
    if (!shape)
        return;
    const float r = shape->Height() > shape->Width() ? shape->Width() / 2 : shape->Height() / 2;
    f.Text2->setTextQuiet(formatNumber(r));
}

void showCircularTextRadius(FrmMain& f)
{
    ShapeControl* outer = f.state.cur.CurShape;
    ShapeControl* inner = f.state.cur.CurInnerShape;
    if (!outer || !inner)
        return;
    // The outer guide decides which side to measure; the inner guide gives the measure.
    const double r = outer->Height() > outer->Width() ? inner->Width() / 2.0 : inner->Height() / 2.0;
    f.state.TextStripWidth = (r * 3.14) * 1.3;
    f.Picture2->setWidth(static_cast<float>(f.state.TextStripWidth));
    f.Image[7]->setWidth(static_cast<float>(f.state.TextStripWidth));
    f.Text2->setTextQuiet(formatNumber(r));
}

} // namespace

void Text1Change(FrmMain& f)
{
    const QString text = f.Text1->text();
    if (text.isEmpty())
        return;
    const QString item = selectedItem(f);
    const CurrentElement& cur = f.state.cur;
    const std::optional<double> v = parseNumber(text);
    if (begins(item, u"ПРЯМОУГ.")) {
        if (const auto width = sizeValue(v); width && cur.CurShape) {
            cur.CurShape->setLeft(static_cast<float>((kCanvasExtent - *width) / 2));
            cur.CurShape->setWidth(*width);
        }
    } else if (begins(item, u"ТЕК")) {
        if (const auto left = coordinateValue(v); left && cur.CurLabel)
            cur.CurLabel->setLeft(*left);
    } else if (begins(item, u"РИС")) {
        if (const auto left = coordinateValue(v); left && cur.CurImage)
            cur.CurImage->setLeft(*left);
    } else if (begins(item, u"ЛИН")) {
        if (const auto y = coordinateValue(v); y && cur.CurLine)
            cur.CurLine->setY1(*y);
    }
}

void Text2Change(FrmMain& f)
{
    const QString text = f.Text2->text();
    if (text.isEmpty())
        return;
    const QString item = selectedItem(f);
    const CurrentElement& cur = f.state.cur;
    const std::optional<double> v = parseNumber(text);
    if (begins(item, u"ПРЯМОУГ.")) {
        if (const auto height = sizeValue(v); height && cur.CurShape) {
            cur.CurShape->setTop(static_cast<float>((kCanvasExtent - *height) / 2));
            cur.CurShape->setHeight(*height);
        }
    } else if (begins(item, u"ТЕК")) {
        if (const auto top = coordinateValue(v); top && cur.CurLabel)
            cur.CurLabel->setTop(*top);
    } else if (begins(item, u"РИС")) {
        if (const auto top = coordinateValue(v); top && cur.CurImage)
            cur.CurImage->setTop(*top);
    } else if (begins(item, u"ЛИН")) {
        if (const auto x = coordinateValue(v); x && cur.CurLine)
            cur.CurLine->setX1(*x);
    } else if (begins(item, u"КРУГ")) {
        showCircleRadius(f);
    } else if (begins(item, u"КР.")) {
        showCircularTextRadius(f);
    }
}

void Text4Change(FrmMain& f)
{
    const QString text = f.Text4->text();
    if (text.isEmpty())
        return;
    const QString item = selectedItem(f);
    const CurrentElement& cur = f.state.cur;
    const std::optional<double> v = parseNumber(text);
    if (begins(item, u"РИС")) {
        if (const auto width = sizeValue(v); width && cur.CurImage)
            cur.CurImage->setWidth(*width);
    } else if (begins(item, u"ЛИН")) {
        if (const auto x = coordinateValue(v); x && cur.CurLine)
            cur.CurLine->setX2(*x);
    }
}

void Text5Change(FrmMain& f)
{
    const QString text = f.Text5->text();
    if (text.isEmpty())
        return;
    const QString item = selectedItem(f);
    const CurrentElement& cur = f.state.cur;
    const std::optional<double> v = parseNumber(text);
    if (begins(item, u"РИС")) {
        if (const auto height = sizeValue(v); height && cur.CurImage)
            cur.CurImage->setHeight(*height);
    } else if (begins(item, u"ЛИН")) {
        if (const auto y = coordinateValue(v); y && cur.CurLine)
            cur.CurLine->setY2(*y);
    }
}

void Text2Click(FrmMain& f)
{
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
    const std::optional<double> v = parseNumber(f.Combo1->text());
    if (!v)
        return;
    // A fraction rounds to the nearest whole pixel; the range is checked on the
    // rounded double so that the conversion to int always fits.
    const double rounded = std::round(*v);
    if (rounded < 1 || rounded > kMaxBorderWidth)
        return;
    const int width = static_cast<int>(rounded);
    const QString item = selectedItem(f);
    const CurrentElement& cur = f.state.cur;
    if (begins(item, u"КРУГ") || begins(item, u"ПРЯМОУГ.")) {
        if (cur.CurShape)
            cur.CurShape->setBorderWidth(width);
    } else if (begins(item, u"ЛИНИЯ")) {
        if (cur.CurLine)
            cur.CurLine->setBorderWidth(width);
    } else if (begins(item, u"ТРЕУГ.")) {
        for (int side = 1; side <= 3; ++side) {
            if (cur.pathLine(side))
                cur.pathLine(side)->setBorderWidth(width);
        }
    }
}

void NudgeEditor(TextBox& editor, double step)
{
    const std::optional<double> n = parseNumber(editor.text());
    if (!n)
        return;
    editor.setText(formatNumber(*n + step));
}

void LoadElementPicture(FrmMain& f)
{
    CommonDialog& dialog = f.dlgCommonDialog;
    dialog.DialogTitle = QStringLiteral("Open");
    dialog.CancelError = false;
    dialog.Filter = QStringLiteral("All Files (*.*)|*.*");
    if (dialog.ShowOpen() != DialogResult::Confirmed || dialog.FileName.isEmpty())
        return;
    const std::optional<QImage> picture = loadPicture(dialog.FileName);
    if (picture && f.state.cur.CurImage)
        f.state.cur.CurImage->setPicture(*picture);
}

} // namespace lorvane
