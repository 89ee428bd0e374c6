#include "platform/box_control.h"

#include "platform/units.h"

#include <QMouseEvent>

namespace lorvane {

BoxControl::BoxControl(QWidget* container, const QString& name) : QWidget(container)
{
    setObjectName(name);
}

void BoxControl::setLeft(float value)
{
    left_ = value;
    placeWidget();
}

void BoxControl::setTop(float value)
{
    top_ = value;
    placeWidget();
}

void BoxControl::setWidth(float value)
{
    width_ = value;
    placeWidget();
}

void BoxControl::setHeight(float value)
{
    height_ = value;
    placeWidget();
}

void BoxControl::move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    placeWidget();
}

void BoxControl::setMouseTransparent(bool transparent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

void BoxControl::placeWidget()
{
    setGeometry(toPixelRect(left_, top_, width_, height_));
    update();
}

void BoxControl::mousePressEvent(QMouseEvent* event)
{
    // A press on a control is its own, never its container's.
    event->accept();
}

} // namespace lorvane
