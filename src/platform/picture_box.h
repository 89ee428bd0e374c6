// A picture box: a drawing surface with a background colour and picture, a
// held image that keeps what is drawn, drawing state (fore colour, draw width,
// text position, font), and the controls that lie on it. Coordinates are
// twips of its drawing area (the inside of its border).
#pragma once

#include "platform/box_control.h"
#include "platform/canvas_controls.h"

#include <QImage>
#include <cstdint>
#include <functional>

namespace lorvane {

// Buttons and shift state as the mouse handlers receive them.
enum MouseButtonBits { LeftButtonBit = 1, RightButtonBit = 2, MiddleButtonBit = 4 };
enum ShiftBits { ShiftBit = 1, CtrlBit = 2, AltBit = 4 };
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

class PictureBox : public BoxControl {
    Q_OBJECT
public:
    PictureBox(QWidget* container, const QString& name, bool border);

    // The widget that holds the drawing and the controls lying on the box.
    QWidget* client() const { return client_; }

    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t color);
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool AutoRedraw = false;

    uint32_t ForeColor = 0;
    int DrawWidth = 1;
    float CurrentX = 0;
    float CurrentY = 0;
    FontSpec Font;

    void Cls();
    void PSet(float x, float y);
    // PSet of every point (anything with x and y in twips), repainting once.
    template <typename Points> void PSetAll(const Points& points)
    {
        for (const auto& point : points)
            plotPoint(static_cast<float>(point.x), static_cast<float>(point.y));
        imageChanged();
    }
    int64_t Point(float x, float y) const; // -1 outside the drawing area
    void Line(float x1, float y1, float x2, float y2);
    void LineBox(float x1, float y1, float x2, float y2);
    void Circle(float x, float y, float radius);
    void Print(const QString& text);
    void PaintPicture(const QImage& picture, float x, float y, float width, float height);
    const QImage& Image() const { return image_; }
    // Direct access for code that reads or plots many pixels in one pass.
    QImage& imageBuffer() { return image_; }
    void imageChanged();

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    std::function<void()> onClick;

protected:
    void placeWidget() override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Client;
    void resizeImage();
    void plotPoint(float x, float y);
    QPen pen() const;
    QWidget* client_;
    bool border_;
    uint32_t backColor_ = kButtonFaceColor;
    QImage picture_;
    QImage image_;
};

} // namespace lorvane
