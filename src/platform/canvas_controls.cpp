/*
 * Paints the shapes, lines, labels and pictures of the editor from stored values. Setters store a
 * value, then either ask for a repaint or first work out the geometry again when the value affects
 * it. Positions are held in twips and turned into pixels for placing and painting. A label also
 * passes its caption on as the accessible name of the controls tied to it.
 */
#include "platform/canvas_controls.h"

#include "platform/accessibility.h"
#include "platform/colors.h"
#include "platform/units.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace lorvane {

namespace {

QPen borderPen(uint32_t color, int width, int style)
{
    QPen pen(toQColor(color));
    // Qt draws a pen of width 0 as a one-pixel line whatever the scale, so 1 is the least width
    // used. Styles other than BorderDotted come out solid.
    pen.setWidth(std::max(1, width));
    pen.setStyle(style == BorderDotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

ShapeControl::ShapeControl(QWidget* container, const QString& name) : BoxControl(container, name)
{
    // Presses go through the shape to the canvas beneath it.
    setMouseTransparent(true);
}

void ShapeControl::setShape(int shape)
{
    Shape = shape;
    update();
}

void ShapeControl::setBorderStyle(int style)
{
    BorderStyle = style;
    update();
}

void ShapeControl::setBorderWidth(int width)
{
    BorderWidth = width;
    update();
}

void ShapeControl::setBorderColor(uint32_t color)
{
    BorderColor = color;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const int w = std::max(1, BorderWidth);
    painter.setPen(borderPen(BorderColor, w, BorderStyle));
    painter.setBrush(Qt::NoBrush);
    // The border lies inside the box.
    const double inset = w / 2.0;
    if (Shape == ShapeCircle) {
        // The circle takes the smaller side and is centred. In a 40 x 30 box with a border of 4, d
        // is 26 and the ellipse starts at (7, 2); half the pen on each side makes it span 5 to 35
        // across and 0 to 30 down. A border thicker than the smaller side draws nothing.
        const double d = std::min(width(), height()) - w;
        if (d < 0)
            return;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
    } else {
        // The pen straddles the rectangle's edge, so moving it in by half the width puts the outer
        // side of the border on the edge of the box.
        painter.drawRect(QRectF(inset, inset, width() - w, height() - w));
    }
}

LineControl::LineControl(QWidget* container, const QString& name) : QWidget(container)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void LineControl::setX1(float value)
{
    x1_ = value;
    placeWidget();
}

void LineControl::setY1(float value)
{
    y1_ = value;
    placeWidget();
}

void LineControl::setX2(float value)
{
    x2_ = value;
    placeWidget();
}

void LineControl::setY2(float value)
{
    y2_ = value;
    placeWidget();
}

// Moves both ends with a single placement; the four single setters would place the widget four
// times, passing through lines nobody asked for. PlacementBatch does not help here, as it holds
// only BoxControl objects.
void LineControl::setEnds(float x1, float y1, float x2, float y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    placeWidget();
}

void LineControl::setBorderStyle(int style)
{
    BorderStyle = style;
    update();
}

void LineControl::setBorderWidth(int width)
{
    BorderWidth = width;
    // The width sets the margin around the line, so the geometry has to follow; style and colour
    // need only a repaint.
    placeWidget();
}

void LineControl::setBorderColor(uint32_t color)
{
    BorderColor = color;
    update();
}

void LineControl::placeWidget()
{
    // Without the margin a horizontal or vertical line would have a widget one pixel thick, and a
    // wide pen would be cut off.
    const int margin = std::max(1, BorderWidth);
    const QPoint a(toPixels(x1_), toPixels(y1_));
    const QPoint b(toPixels(x2_), toPixels(y2_));
    // The ends may come in any order, and normalized() sorts the corners. Ends at pixels (10, 80)
    // and (10, 20) with width 1 give columns 9 to 11 and rows 19 to 81.
    setGeometry(QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin));
    // The rectangle can stay the same while the line changes, as when one diagonal is swapped for
    // the other, so the repaint is asked for explicitly.
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(borderPen(BorderColor, BorderWidth, BorderStyle));
    // The ends are in the container's coordinates but the painter starts at the widget's corner.
    // An end at (10, 20) in a widget placed at (9, 19) is drawn at (1, 1).
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(toPixels(x1_), toPixels(y1_)) - origin,
                     QPoint(toPixels(x2_), toPixels(y2_)) - origin);
}

QFont makeFont(const FontSpec& wanted, bool smooth)
{
    QFont font(wanted.name);
    // A size in pixels keeps the glyphs the same whatever resolution the painted device reports.
    font.setPixelSize(pointsToPixels(wanted.size));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikethrough);
    if (!smooth)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The box is not measured here; with auto size on, that happens at the first setter that goes
// through fontChanged().
LabelControl::LabelControl(QWidget* container, const QString& name, const QString& caption)
    : BoxControl(container, name), caption_(caption)
{
}

void LabelControl::setCaption(const QString& caption)
{
    // Compared before the assignment, so that setting the same caption again does not announce a
    // new name to screen readers.
    const bool renamed = caption != caption_;
    caption_ = caption;
    fontChanged();
    if (renamed)
        nameChanged();
}

// The editor is named at once and again at each later change of caption. It must not be null.
void LabelControl::setBuddy(QWidget* editor)
{
    buddy_ = editor;
    editor->setAccessibleName(caption_);
}

void LabelControl::nameAfterCaption(QWidget* control, const QString& action)
{
    actingOnBuddy_.emplace_back(control, action);
    control->setAccessibleName(actionName(action));
}

QString LabelControl::actionName(const QString& action) const
{
    // Trailing blanks are dropped so that a single one separates the parts: "Size  " and "up" give
    // "Size up".
    return spokenName(caption_) + u' ' + action;
}

void LabelControl::nameChanged()
{
    if (buddy_)
        buddy_->setAccessibleName(caption_);
    for (const auto& [control, action] : actingOnBuddy_) {
        if (control)
            control->setAccessibleName(actionName(action));
    }
    // Sent after caption_ is stored, because a screen reader answers the event by asking for the
    // name, which is read from Caption().
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Replaces all attributes with one measurement, whereas the single setters below measure after
// each change.
void LabelControl::setFont(const FontSpec& font)
{
    font_ = font;
    fontChanged();
}

void LabelControl::setFontName(const QString& name)
{
    font_.name = name;
    fontChanged();
}

void LabelControl::setFontSize(double size)
{
    font_.size = size;
    fontChanged();
}

void LabelControl::setFontBold(bool on)
{
    font_.bold = on;
    fontChanged();
}

void LabelControl::setFontItalic(bool on)
{
    font_.italic = on;
    fontChanged();
}

void LabelControl::setFontUnderline(bool on)
{
    font_.underline = on;
    fontChanged();
}

void LabelControl::setFontStrikethru(bool on)
{
    font_.strikethrough = on;
    fontChanged();
}

void LabelControl::setForeColor(uint32_t color)
{
    foreColor_ = color;
    update();
}

void LabelControl::setBackColor(uint32_t color)
{
    backColor_ = color;
    update();
}

void LabelControl::setAutoSize(bool on)
{
    autoSize_ = on;
    fontChanged();
}

void LabelControl::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void LabelControl::setSmoothText(bool smooth)
{
    smooth_ = smooth;
    update();
}

void LabelControl::fontChanged()
{
    if (autoSize_) {
        const QFontMetrics metrics(makeFont(font_, smooth_));
        // The caption is measured as one line with two spare pixels: an advance of 58 gives a
        // width of 60, and an empty caption still gives 2. Without auto size the box keeps the
        // size it was given.
        const int w = metrics.horizontalAdvance(caption_) + 2;
        BoxControl::setWidth(static_cast<float>(toTwips(w)));
        BoxControl::setHeight(static_cast<float>(toTwips(metrics.height())));
    }
    update();
}

// Takes the size from the twip values and the place from origin, so it can draw on a painter other
// than the widget's own. It leaves its font and pen set on that painter.
void LabelControl::paintLabel(QPainter& painter, QPoint origin) const
{
    const QRect box(origin, QSize(toPixelLength(Width()), toPixelLength(Height())));
    painter.fillRect(box, toQColor(backColor_));
    painter.setFont(makeFont(font_, smooth_));
    // A disabled label takes the palette's grey-out colour in place of its own.
    painter.setPen(isEnabled() ? toQColor(foreColor_) : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(box, static_cast<int>(alignment_) | Qt::TextWordWrap, caption_);
}

void LabelControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintLabel(painter, QPoint(0, 0));
}

void LabelControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Qt sends the release to the widget that was pressed, even outside it, so dragging off the
    // label before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

ImageControl::ImageControl(QWidget* container, const QString& name) : BoxControl(container, name) {}

void ImageControl::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The picture is stretched to fill the box without keeping its proportions: 200 x 100 in a 50
    // x 50 box is squeezed to half its relative width.
    painter.drawImage(rect(), picture_);
}

} // namespace lorvane
