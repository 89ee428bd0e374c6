// A window that closes on a click leaves the rest of a double-click begun
// with that click (its second press, the double-click event and the release)
// to whatever lies under the pointer once the window is gone.
#pragma once

#include <QPointF>

class QMouseEvent;

namespace lorvane {

// Follows the presses on such a window; when it closes on a click, the rest
// of that double-click, as the platform counts one, reaches nothing: a press
// of the same button within the double-click time of the click's press and
// within the double-click distance of it, the double-click event, and what
// follows up to that press's release. Any other press, or a move beyond the
// distance, ends it, and from then on every event goes where it goes.
class ClosingClick {
public:
    void pressed(const QMouseEvent& event);
    // The window closes on this release or double-click.
    void closes(const QMouseEvent& event);

private:
    QPointF pressedAt_;
    quint64 pressedTime_ = 0;
};

} // namespace lorvane
