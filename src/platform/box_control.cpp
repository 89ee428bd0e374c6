/*
 * Stores a control's twip values and turns them into pixel geometry, at once or at the end of a
 * batch. The setters write their value and call requestPlacement, which places the widget when no
 * batch lives and queues it otherwise. The depth and the queue are static, so one batch covers all
 * controls.
 */
#include "platform/box_control.h"

#include "platform/units.h"

#include <QMouseEvent>
#include <utility>

namespace lorvane {

int PlacementBatch::depth_ = 0;
std::vector<QPointer<BoxControl>> PlacementBatch::pending_;

PlacementBatch::PlacementBatch()
{
    ++depth_;
}

PlacementBatch::~PlacementBatch()
{
    // Batches may nest; an inner one that ends leaves the queue to the outermost.
    if (--depth_ > 0)
        return;
    // Placing a control may request another's placement (a box's client),
    // which then happens at once.
    const std::vector<QPointer<BoxControl>> controls = std::exchange(pending_, {});
    for (const QPointer<BoxControl>& control : controls) {
        // The pointer is null when the control was destroyed while it waited.
        if (!control)
            continue;
        control->placementPending_ = false;
        control->placeWidget();
    }
}

BoxControl::BoxControl(QWidget* container, const QString& name) : QWidget(container)
{
    setObjectName(name);
}

void BoxControl::setLeft(float value)
{
    left_ = value;
    requestPlacement();
}

void BoxControl::setTop(float value)
{
    top_ = value;
    requestPlacement();
}

void BoxControl::setWidth(float value)
{
    width_ = value;
    requestPlacement();
}

void BoxControl::setHeight(float value)
{
    height_ = value;
    requestPlacement();
}

void BoxControl::move(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    requestPlacement();
}

void BoxControl::setMouseTransparent(bool transparent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

void BoxControl::requestPlacement()
{
    if (PlacementBatch::depth_ == 0) {
        placeWidget();
        return;
    }
    // The flag keeps a control in the queue once, however many of its values change.
    if (!placementPending_) {
        placementPending_ = true;
        PlacementBatch::pending_.emplace_back(this);
    }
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
