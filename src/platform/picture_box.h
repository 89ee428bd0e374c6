// A picture box: a drawing surface with a background colour and picture, a
// held image that keeps what is drawn, drawing state (fore colour, draw width,
// text position, font), and the controls that lie on it. Coordinates are
// twips of its drawing area (the inside of its border).
#pragma once

#include "platform/box_control.h"
#include "platform/canvas_controls.h"
#include "platform/units.h"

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
        if (DrawWidth > 1) {
            for (const auto& point : points)
                plotWide(static_cast<float>(point.x), static_cast<float>(point.y));
        } else {
            const PixelPlotter plot(image_, foreRgb());
            for (const auto& point : points)
                plot(static_cast<float>(point.x), static_cast<float>(point.y));
        }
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
    QRgb foreRgb() const;
    void plotWide(float x, float y);

    // Sets the one pixel under a point, nothing outside the image. A large
    // render plots tens of thousands of points, so the image is asked for its
    // layout once. For a point that is not negative, the floor of x / 15 is
    // its whole twips divided by 15.
    class PixelPlotter {
    public:
        PixelPlotter(QImage& image, QRgb ink)
            : bits_(image.bits()), stride_(static_cast<size_t>(image.bytesPerLine())),
              right_(static_cast<float>(image.width() * kTwipsPerPixel)),
              bottom_(static_cast<float>(image.height() * kTwipsPerPixel)), ink_(ink)
        {
        }
        void operator()(float x, float y) const
        {
            if (!(x >= 0 && y >= 0 && x < right_ && y < bottom_))
                return;
            const size_t px = static_cast<unsigned>(x) / static_cast<unsigned>(kTwipsPerPixel);
            const size_t py = static_cast<unsigned>(y) / static_cast<unsigned>(kTwipsPerPixel);
            reinterpret_cast<QRgb*>(bits_ + py * stride_)[px] = ink_;
        }

    private:
        uchar* bits_;
        size_t stride_;
        float right_;
        float bottom_;
        QRgb ink_;
    };
    QPen pen() const;
    QWidget* client_;
    bool border_;
    uint32_t backColor_ = kButtonFaceColor;
    QImage picture_;
    QImage image_;
};

} // namespace lorvane
