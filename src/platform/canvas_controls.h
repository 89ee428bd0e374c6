// The lightweight objects that lie on a picture box or on the form: shapes,
// lines, labels and images, with the properties the editor reads and writes.
#pragma once

#include "platform/box_control.h"

#include <QImage>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace lorvane {

enum ShapeKind { ShapeRectangle = 0, ShapeCircle = 3 };
enum BorderStyleKind { BorderSolid = 1, BorderDotted = 3 };

// Colour values are &H00BBGGRR; 0x80000008 is the system's window-text colour.
constexpr uint32_t kWindowTextColor = 0x80000008;
constexpr uint32_t kWindowBackgroundColor = 0x80000005;
constexpr uint32_t kButtonFaceColor = 0x8000000F;
constexpr uint32_t kButtonTextColor = 0x80000012;

class ShapeControl : public BoxControl {
    Q_OBJECT
public:
    ShapeControl(QWidget* container, const QString& name);

    int Shape = ShapeRectangle;
    int BorderStyle = BorderSolid;
    int BorderWidth = 1;
    uint32_t BorderColor = kWindowTextColor;

    void setShape(int shape);
    void setBorderStyle(int style);
    void setBorderWidth(int width);
    void setBorderColor(uint32_t color);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* container, const QString& name);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void setX1(float value);
    void setY1(float value);
    void setX2(float value);
    void setY2(float value);
    // All four at once, so that the line is placed once.
    void setEnds(float x1, float y1, float x2, float y2);

    int BorderStyle = BorderSolid;
    int BorderWidth = 1;
    uint32_t BorderColor = kWindowTextColor;
    void setBorderStyle(int style);
    void setBorderWidth(int width);
    void setBorderColor(uint32_t color);

    bool Visible() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeWidget();
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// The font of a label as the editor sees it: sizes in points.
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// A font for painting: the size in pixels at 96 dpi; text meant to be sampled
// as ink is painted without smoothing so that its pixels are pure.
QFont makeFont(const FontSpec& wanted, bool smooth = true);

class LabelControl : public BoxControl {
    Q_OBJECT
public:
    LabelControl(QWidget* container, const QString& name, const QString& caption);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The editor under the caption, which screen readers name by it.
    void setBuddy(QWidget* editor);
    // A control that acts on that editor, named by the caption and what it
    // does there, as in "ШИРИНА + 10".
    void nameAfterCaption(QWidget* control, const QString& action);
    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& font);
    void setFontName(const QString& name);
    void setFontSize(double size);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontStrikethru(bool on);

    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t color);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t color);

    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    void setAlignment(Qt::Alignment alignment);
    void setSmoothText(bool smooth);

    // Paints the label as it shows, its top-left at origin (pixels).
    void paintLabel(QPainter& painter, QPoint origin) const;

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fontChanged();
    void nameChanged();
    QString actionName(const QString& action) const;
    QString caption_;
    QPointer<QWidget> buddy_;
    std::vector<std::pair<QPointer<QWidget>, QString>> actingOnBuddy_; // each with its action
    FontSpec font_;
    uint32_t foreColor_ = kButtonTextColor;
    uint32_t backColor_ = kButtonFaceColor;
    bool autoSize_ = false;
    bool smooth_ = true;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

// An image control: shows its picture stretched to its box.
class ImageControl : public BoxControl {
    Q_OBJECT
public:
    ImageControl(QWidget* container, const QString& name);

    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace lorvane
