// A control placed in its container by Left, Top, Width and Height in twips.
// The twip values are kept as they were written (single precision, as the
// editor reads them back); the widget's pixel geometry follows them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace lorvane {

class BoxControl;

// While one lives, the controls whose values change are placed once, when
// the last one ends: a handler that writes a control's values one by one,
// or writes them twice, moves and resizes it only once.
class PlacementBatch {
public:
    PlacementBatch();
    ~PlacementBatch();
    PlacementBatch(const PlacementBatch&) = delete;
    PlacementBatch& operator=(const PlacementBatch&) = delete;

private:
    friend class BoxControl;
    static int depth_;
    static std::vector<QPointer<BoxControl>> pending_;
};

class BoxControl : public QWidget {
    Q_OBJECT
public:
    BoxControl(QWidget* container, const QString& name);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float value);
    void setTop(float value);
    void setWidth(float value);
    void setHeight(float value);
    void move(float left, float top, float width, float height);

    bool Visible() const { return !isHidden(); }

    // Objects lying on the canvas let the mouse through to it.
    void setMouseTransparent(bool transparent);

protected:
    virtual void placeWidget();
    // Places the widget now, or once the running batch ends.
    void requestPlacement();
    void mousePressEvent(QMouseEvent* event) override;

private:
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool placementPending_ = false;
    friend class PlacementBatch;
};

} // namespace lorvane
