/*
 * Draws into a held image and shows it through a child widget, the client, which lies inside the
 * border. Drawing methods convert twips to pixels, change image_ and end in imageChanged(), which
 * asks the client to repaint; the box itself paints just its frame. Placement sizes the client and
 * then the image, so the two stay the same size unless the client is empty. Mouse events arrive at
 * the client and go out through the box's handlers in twips.
 */
#include "platform/picture_box.h"

#include "platform/colors.h"
#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace lorvane {

namespace {

constexpr int kBorderPixels = 2;

int buttonBit(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButtonBit;
    case Qt::RightButton: return RightButtonBit;
    case Qt::MiddleButton: return MiddleButtonBit;
    default: return 0;
    }
}

// Moves report the buttons held, added together: left and right give 3, none gives 0. Presses and
// releases report the one button that changed, through buttonBit.
int buttonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButtonBit : 0) | (buttons & Qt::RightButton ? RightButtonBit : 0)
           | (buttons & Qt::MiddleButton ? MiddleButtonBit : 0);
}

int shiftBits(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftBit : 0) | (modifiers & Qt::ControlModifier ? CtrlBit : 0)
           | (modifiers & Qt::AltModifier ? AltBit : 0);
}

} // namespace

class PictureBox::Client : public QWidget {
public:
    // Without tracking, moves would arrive only while a button is down, and onMouseMove would miss
    // plain hovering.
    explicit Client(PictureBox* box) : QWidget(box), box_(box) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, box_->image_);
    }
    void mousePressEvent(QMouseEvent* event) override { send(box_->onMouseDown, event, buttonBit(event->button())); }
    void mouseMoveEvent(QMouseEvent* event) override { send(box_->onMouseMove, event, buttonBits(event->buttons())); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        send(box_->onMouseUp, event, buttonBit(event->button()));
        // Click follows MouseUp, and a left press dragged off the client before release gives no
        // Click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && box_->onClick)
            box_->onClick();
    }

private:
    static void send(const MouseHandler& handler, QMouseEvent* event, int button)
    {
        // Accepted even when no handler is set, so the event does not pass on to the parent
        // widget.
        event->accept();
        if (handler)
            handler(button, shiftBits(event->modifiers()), static_cast<float>(toTwips(event->position().x())),
                    static_cast<float>(toTwips(event->position().y())));
    }
    PictureBox* box_;
};

PictureBox::PictureBox(QWidget* container, const QString& name, bool border)
    : BoxControl(container, name), client_(new Client(this)), border_(border)
{
}

void PictureBox::setBackColor(uint32_t color)
{
    backColor_ = color;
    // Repainting the background also erases what was drawn and returns the text position to the
    // origin.
    Cls();
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    Cls();
}

void PictureBox::placeWidget()
{
    BoxControl::placeWidget();
    // The inset is read from rect() after the base class has placed the box; a bordered box 100
    // pixels wide gets a client 96 wide.
    const int inset = border_ ? kBorderPixels : 0;
    client_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
    resizeImage();
}

void PictureBox::resizeImage()
{
    // At least one pixel each way, because a QPainter cannot draw on an empty image.
    const QSize size = client_->size().expandedTo(QSize(1, 1));
    if (image_.size() == size)
        return;
    const QImage old = image_;
    // PixelPlotter writes QRgb values straight into the bytes, so the format must keep four bytes
    // per pixel.
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(toQColor(backColor_));
    QPainter painter(&image_);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    // The old drawing goes on last, over background and picture. Growing shows those two in the
    // new strips; shrinking cuts off what no longer fits, and a later growth does not bring it
    // back.
    if (!old.isNull())
        painter.drawImage(0, 0, old);
}

void PictureBox::Cls()
{
    image_.fill(toQColor(backColor_));
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    }
    CurrentX = 0;
    CurrentY = 0;
    imageChanged();
}

QPen PictureBox::pen() const
{
    QPen pen(toQColor(ForeColor));
    pen.setWidth(std::max(1, DrawWidth));
    pen.setCapStyle(DrawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Leaves CurrentX and CurrentY alone, unlike Line and LineBox, which move them to their end point.
void PictureBox::PSet(float x, float y)
{
    if (DrawWidth > 1)
        plotWide(x, y);
    else
        PixelPlotter(image_, foreRgb())(x, y);
    imageChanged();
}

QRgb PictureBox::foreRgb() const
{
    return toQColor(ForeColor).rgb();
}

void PictureBox::plotWide(float x, float y)
{
    const int px = toPixels(x);
    const int py = toPixels(y);
    QPainter painter(&image_);
    // A square about the point: width 3 at pixel 10 covers 9 to 11, width 2 covers 9 and 10.
    painter.fillRect(QRect(px - DrawWidth / 2, py - DrawWidth / 2, DrawWidth, DrawWidth), toQColor(ForeColor));
}

int64_t PictureBox::Point(float x, float y) const
{
    const int px = toPixels(x);
    const int py = toPixels(y);
    // The twips are tested as well as the pixels: -5 twips is less than a pixel outside and could
    // otherwise convert to pixel 0.
    if (x < 0 || y < 0 || !image_.rect().contains(px, py))
        return -1;
    return fromQColor(QColor(image_.pixel(px, py)));
}

void PictureBox::Line(float x1, float y1, float x2, float y2)
{
    QPainter painter(&image_);
    painter.setPen(pen());
    painter.drawLine(QPoint(toPixels(x1), toPixels(y1)), QPoint(toPixels(x2), toPixels(y2)));
    CurrentX = x2;
    CurrentY = y2;
    imageChanged();
}

void PictureBox::LineBox(float x1, float y1, float x2, float y2)
{
    QPainter painter(&image_);
    QPen boxPen = pen();
    boxPen.setCapStyle(Qt::SquareCap);
    painter.setPen(boxPen);
    painter.setBrush(Qt::NoBrush);
    // Qt strokes a rectangle one pixel beyond its right and bottom edges; the
    // outline runs through both corner pixels.
    const QPoint a(toPixels(x1), toPixels(y1));
    // The corners may come in any order. With x pixels 2 and 10 the QRect runs from 2 to 9, and
    // its stroke from 2 to 10.
    const QPoint b(toPixels(x2), toPixels(y2));
    painter.drawRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                           QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1)));
    CurrentX = x2;
    CurrentY = y2;
    imageChanged();
}

void PictureBox::Circle(float x, float y, float radius)
{
    QPainter painter(&image_);
    painter.setPen(pen());
    painter.setBrush(Qt::NoBrush);
    // The radius keeps its fraction of a pixel, and a negative one becomes 0. The half pixel added
    // below puts the centre in the middle of its pixel.
    const double r = std::max(0.0, radius / static_cast<double>(kTwipsPerPixel));
    painter.drawEllipse(QPointF(toPixels(x) + 0.5, toPixels(y) + 0.5), r, r);
    imageChanged();
}

void PictureBox::Print(const QString& text)
{
    QPainter painter(&image_);
    const QFont font = makeFont(Font, false);
    painter.setFont(font);
    painter.setPen(toQColor(ForeColor));
    const QFontMetrics metrics(font);
    const QPoint topLeft(toPixels(CurrentX), toPixels(CurrentY));
    // drawText takes the baseline, so the ascent is added to make CurrentY the top of the text.
    painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    // CurrentX stays, so the next Print starts one line lower in the same column.
    CurrentY += static_cast<float>(toTwips(metrics.height()));
    imageChanged();
}

void PictureBox::PaintPicture(const QImage& picture, float x, float y, float width, float height)
{
    if (picture.isNull())
        return;
    QPainter painter(&image_);
    // Each pixel keeps a colour of the picture: smoothing would blend white
    // parts into near-white ones, which the preview counts as ink.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The whole picture is stretched to the given size; position and size keep their fractions of
    // a pixel.
    painter.drawImage(QRectF(x / kTwipsPerPixel, y / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel),
                      picture);
    imageChanged();
}

void PictureBox::imageChanged()
{
    // update() only schedules a paint, so several drawing calls in a row can share one repaint.
    client_->update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!border_)
        return;
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = kBorderPixels;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

} // namespace lorvane
