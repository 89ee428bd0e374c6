#include "platform/closing_click.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <cmath>

namespace lorvane {

namespace {

// Takes the rest of one double-click off the whole application, whichever
// window the window system now gives it to; it removes itself when the
// double-click is over. Judged by the events' own times, not by a timer, so
// that events held up while the program is busy count as they were made.
class RestOfDoubleClick : public QObject {
public:
    RestOfDoubleClick(Qt::MouseButton button, QPointF origin, quint64 time, bool buttonDown)
        : QObject(QCoreApplication::instance()), button_(button), origin_(origin), time_(time), buttonDown_(buttonDown)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (buttonDown_) {
            // Everything of the second press up to its release; a move
            // without the button means its release went elsewhere.
            if (mouse->buttons() & button_)
                return true;
            finish();
            return type == QEvent::MouseButtonRelease;
        }
        if (!near(mouse->globalPosition())) {
            finish();
            return false;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            if (mouse->button() == button_ && inTime(mouse->timestamp())) {
                buttonDown_ = true;
                return true;
            }
            finish();
        }
        return false;
    }

private:
    bool near(QPointF at) const
    {
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        return std::abs(at.x() - origin_.x()) <= distance && std::abs(at.y() - origin_.y()) <= distance;
    }

    bool inTime(quint64 time) const
    {
        const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return time >= time_ && time - time_ < interval;
    }

    void finish()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

    const Qt::MouseButton button_;
    const QPointF origin_;
    const quint64 time_;
    bool buttonDown_;
};

} // namespace

void ClosingClick::pressed(const QMouseEvent& event)
{
    pressedAt_ = event.globalPosition();
    pressedTime_ = event.timestamp();
}

void ClosingClick::closes(const QMouseEvent& event)
{
    // Closed on the second press: only its release is left.
    const bool buttonDown = event.type() == QEvent::MouseButtonDblClick;
    new RestOfDoubleClick(event.button(), pressedAt_, pressedTime_, buttonDown);
}

} // namespace lorvane
