/*
 * Paints icons, canvas grounds, rulers, a hint and cursors with QPainter. An icon request goes
 * through a cache; a miss paints the picture at three sizes, each on a painter scaled so that the
 * drawing helpers work in the same 32-unit coordinates. The still images are painted at their
 * first request and kept in function-local statics, the marked canvases starting from a copy of
 * the plain grid. Cursors are built anew at each call. Icons and cursors use QPixmap, so a GUI
 * application must exist before they are asked for.
 */
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace lorvane::pictures {

namespace {

// Icons are drawn on a 32x32 board and scaled to the size asked for.
constexpr int kBoard = 32;

const QColor kInk(40, 40, 40);
const QColor kRed(210, 30, 30);
const QColor kBlue(40, 90, 210);
const QColor kGold(232, 184, 48);
const QColor kBrown(128, 90, 20);

QPen pen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The size is in painter units, not screen pixels: 24 on the board comes out 12 pixels high in a
// 16-pixel icon. Sizing in points would tie the letters to the screen resolution instead.
QFont letterFont(int pixelSize, bool bold = false, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Leaves its font and pen set on the painter, so whatever is drawn next has to choose its own.
void drawLetters(QPainter& p, const QRectF& box, const QString& text, const QFont& font)
{
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(box, Qt::AlignCenter, text);
}

// The head is a triangle whose back corners lie 6 units from the tip, 0.5 radians either side of
// the shaft. For an arrow from (5, 26) to (27, 26) the angle is 0 and the corners fall near (21.7,
// 23.1) and (21.7, 28.9). Because atan2 takes both differences, vertical and leftward arrows work
// too. The brush keeps the arrow's colour afterwards.
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(pen(color, 2.5));
    p.drawLine(from, to);
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const qreal head = 6;
    const QPointF left(to.x() - head * std::cos(angle - 0.5), to.y() - head * std::sin(angle - 0.5));
    const QPointF right(to.x() - head * std::cos(angle + 0.5), to.y() - head * std::sin(angle + 0.5));
    p.setBrush(color);
    p.drawPolygon(QPolygonF({to, left, right}));
}

void drawEmblem(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(pen(kBrown, 1.5));
    p.setBrush(kGold);
    p.drawEllipse(centre, radius, radius);
    QPolygonF star;
    // Ten corners 36 degrees apart alternate between an outer and an inner radius, which gives
    // five points. The start at -90 degrees puts the first point at the top, as y grows downwards.
    // With radius 13 the corners lie 9.75 and 3.9 from the centre.
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0 ? 0.75 : 0.3) * radius;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        star << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPolygon(star);
}

void drawVideoCamera(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(3, 11, 17, 12), 2, 2);
    p.drawRect(QRectF(5, 6, 7, 5)); // viewfinder
    p.drawPolygon(QPolygonF({QPointF(20, 14), QPointF(28, 10), QPointF(28, 24), QPointF(20, 20)}));
    p.setBrush(QColor(150, 200, 240));
    // Drawn after the cone so that the front glass covers the cone's straight right edge at x =
    // 28.
    p.drawEllipse(QPointF(28, 17), 1.5, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(16, 15), 1.5, 1.5);
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(8, 23), QPointF(8, 28)); // grip
}

void drawCurvedArrow(QPainter& p)
{
    p.setPen(pen(kBlue, 3));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, anticlockwise from three o'clock. This is the
    // upper half of the circle, from (25, 17) over the top to (7, 17), where the triangle below
    // hides the arc's end and points down.
    p.drawArc(QRectF(7, 8, 18, 18), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(2, 16), QPointF(12, 16), QPointF(7, 24)}));
}

void drawEyeWithArrow(QPainter& p)
{
    QPainterPath eye;
    eye.moveTo(3, 11);
    // A quadratic curve goes only half-way towards its control point, so the lids reach y = 5.5
    // and 16.5, not 0 and 22. That leaves the iris, which spans 7 to 15, inside the eye.
    eye.quadTo(16, 0, 29, 11);
    eye.quadTo(16, 22, 3, 11);
    p.setPen(pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(16, 11), 4, 4);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(16, 11), 1.5, 1.5);
    drawArrow(p, QPointF(5, 26), QPointF(27, 26), kInk);
}

void drawTextOnArc(QPainter& p)
{
    const QPointF centre(16, 29);
    const qreal radius = 12;
    p.setPen(pen(QColor(120, 120, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 20 * 16,
              140 * 16);
    p.setFont(letterFont(12, true));
    p.setPen(kInk);
    const QString letters = QStringLiteral("ABC");
    // Each letter is drawn upright above the origin after the painter has been moved to the arc's
    // centre and turned by -38, 0 or 38 degrees. The bottom of the box is at -radius, so the
    // letter stands on the arc. Save and restore keep the turns from adding up.
    for (int i = 0; i < letters.size(); ++i) {
        p.save();
        p.translate(centre);
        p.rotate(-38 + 38 * i);
        p.drawText(QRectF(-6, -radius - 13, 12, 13), Qt::AlignHCenter | Qt::AlignBottom,
                   letters.mid(i, 1));
        p.restore();
    }
}

void drawSlantedText(QPainter& p)
{
    p.setPen(pen(QColor(120, 120, 120), 1.5));
    p.drawLine(QPointF(3, 29), QPointF(29, 7));
    p.save();
    // The origin moves to a point almost on the line, which rises at about 40 degrees (22 up over
    // 26 across). After the matching turn the text box ends at y = 0, so the letters stand along
    // the line.
    p.translate(15, 19);
    p.rotate(-40);
    drawLetters(p, QRectF(-15, -17, 30, 17), QStringLiteral("Ab"), letterFont(16, true));
    p.restore();
}

void drawRedCrossWithArrow(QPainter& p)
{
    p.setPen(pen(kRed, 4));
    p.drawLine(QPointF(14, 4), QPointF(28, 18));
    p.drawLine(QPointF(28, 4), QPointF(14, 18));
    drawArrow(p, QPointF(3, 29), QPointF(13, 19), kInk);
}

void drawFolderWithEmblem(QPainter& p)
{
    p.setPen(pen(kBrown, 1.5));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 8), QPointF(10, 11), QPointF(19, 11),
                             QPointF(19, 26), QPointF(2, 26)}));
    // Painted last so that it overlaps the folder: the emblem starts at x = 17 while the folder
    // ends at 19.
    drawEmblem(p, QPointF(24, 20), 7);
}

void drawNudge(QPainter& p, bool up)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // y grows downwards, so the upward triangle has its tip at the smaller y. Both triangles are
    // 12 units high.
    const qreal tip = up ? 9 : 23;
    const qreal base = up ? 21 : 11;
    p.drawPolygon(QPolygonF({QPointF(16, tip), QPointF(26, base), QPointF(6, base)}));
}

// Expects a fresh painter for each picture. A value that matches no case draws nothing and leaves
// the icon transparent.
void drawPicture(QPainter& p, ButtonPicture picture)
{
    const QRectF board(0, 0, kBoard, kBoard);
    switch (picture) {
    case ButtonPicture::VideoCamera:
        return drawVideoCamera(p);
    case ButtonPicture::CurvedArrow:
        return drawCurvedArrow(p);
    // This outline and the next two set no brush and stay hollow only because a new painter starts
    // with none.
    case ButtonPicture::Rectangle:
        p.setPen(pen(kInk, 2));
        return p.drawRect(QRectF(4, 8, 24, 16));
    case ButtonPicture::Triangle:
        p.setPen(pen(kInk, 2));
        return p.drawPolygon(QPolygonF({QPointF(16, 4), QPointF(28, 27), QPointF(4, 27)}));
    case ButtonPicture::Circle:
        p.setPen(pen(kInk, 2));
        return p.drawEllipse(QPointF(16, 16), 12, 12);
    case ButtonPicture::DiagonalLine:
        p.setPen(pen(kInk, 2));
        return p.drawLine(QPointF(4, 28), QPointF(28, 4));
    case ButtonPicture::Emblem:
        return drawEmblem(p, QPointF(16, 16), 13);
    case ButtonPicture::TextSample:
        return drawLetters(p, board, QStringLiteral("Aa"), letterFont(20, true));
    case ButtonPicture::EyeWithArrow:
        return drawEyeWithArrow(p);
    case ButtonPicture::TextOnArc:
        return drawTextOnArc(p);
    case ButtonPicture::SlantedText:
        return drawSlantedText(p);
    case ButtonPicture::RedCrossWithArrow:
        return drawRedCrossWithArrow(p);
    case ButtonPicture::FolderWithEmblem:
        return drawFolderWithEmblem(p);
    case ButtonPicture::NudgeUp:
        return drawNudge(p, true);
    case ButtonPicture::NudgeDown:
        return drawNudge(p, false);
    case ButtonPicture::Bold:
        return drawLetters(p, board, QStringLiteral("B"), letterFont(24, true));
    case ButtonPicture::Italic:
        return drawLetters(p, board, QStringLiteral("I"), letterFont(24, false, true));
    case ButtonPicture::Underline:
        return drawLetters(p, board, QStringLiteral("U"), letterFont(24, false, false, true));
    }
}

QImage iconImage(ButtonPicture picture, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the background has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Maps the 32-unit board onto the image: at size 24 a board unit is 0.75 pixels.
    p.scale(qreal(size) / kBoard, qreal(size) / kBoard);
    drawPicture(p, picture);
    return image;
}

constexpr int kCanvas = 333;
// 333 is odd, so pixel 166 is the exact middle with 166 pixels on either side.
constexpr int kCentre = kCanvas / 2;
constexpr int kGridStep = 10;

// Marks along rays from the centre, each starting at the image border; angles
// count anticlockwise from the right.
struct Mark {
    qreal degrees;
    QColor color;
};

QImage withMarks(std::initializer_list<Mark> marks)
{
    // The returned image shares its pixels with the cached grid; painting on it detaches a private
    // copy, so the plain grid stays unmarked.
    QImage image = canvasGrid();
    QPainter p(&image);
    // The half puts the point in the middle of pixel 166 rather than on its corner.
    const QPointF centre(kCentre + 0.5, kCentre + 0.5);
    const qreal length = 40;
    for (const Mark& mark : marks) {
        const qreal a = qDegreesToRadians(mark.degrees);
        // The sine is negated because y grows downwards while the angles count anticlockwise.
        const QPointF direction(std::cos(a), -std::sin(a));
        // Distance along the ray to the square border. At 0 degrees it is 166.5; at 45 degrees it
        // is 166.5 / 0.707, about 235.5, which reaches the corner. The larger component of a unit
        // direction is at least 0.707, so the division cannot be by zero.
        const qreal toBorder =
            (kCentre + 0.5) / std::max(std::abs(direction.x()), std::abs(direction.y()));
        // Flat caps keep a mark at exactly 40 pixels; other caps would lengthen it towards the
        // centre.
        p.setPen(QPen(mark.color, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + direction * toBorder, centre + direction * (toBorder - length));
    }
    return image;
}

QImage ruler(int parts)
{
    constexpr int kWidth = 626;
    constexpr int kHeight = 26;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Each part is halved by a blue mark and every half split by three black ticks.
    const int ticks = parts * 8;
    for (int i = 0; i <= ticks; ++i) {
        // Scaling to width - 1 puts the last tick in the last column. With four parts there are 32
        // steps, so tick 8 falls at 156.25, rounded to 156, and tick 32 at 625. Rounding each
        // position from its index keeps errors from piling up.
        const int x = qRound(qreal(i) * (kWidth - 1) / ticks);
        const bool part = i % 8 == 0;
        const bool half = i % 4 == 0;
        const int height = part ? kHeight : half ? 16 : 7;
        p.fillRect(x, kHeight - height, 1, height, part ? kRed : half ? kBlue : Qt::black);
    }
    return image;
}

QCursor crosshair(int reach)
{
    QImage image(kBoard, kBoard, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int c = kBoard / 2;
    // The arms are cut to the board. A reach of 16 runs from 0 to 31, one pixel shorter on the far
    // side; a reach of 8 runs from 8 to 24, 17 pixels in all.
    const int from = std::max(0, c - reach);
    const int span = std::min(kBoard - 1, c + reach) - from + 1;
    QPainter p(&image);
    // A white edge keeps the black lines visible on a dark ground.
    p.fillRect(c - 1, from, 3, span, Qt::white);
    p.fillRect(from, c - 1, span, 3, Qt::white);
    // Both black lines come after both white strips, or the second strip would cut through the
    // first line.
    p.fillRect(c, from, 1, span, Qt::black);
    p.fillRect(from, c, span, 1, Qt::black);
    p.end();
    return QCursor(QPixmap::fromImage(image), c, c);
}

QIcon paintIcon(ButtonPicture picture)
{
    QIcon icon;
    // Each size is painted from the shapes instead of being scaled from another, which keeps small
    // icons sharp.
    for (int size : {16, 24, 32})
        icon.addPixmap(QPixmap::fromImage(iconImage(picture, size)));
    return icon;
}

// The icons belong to the application: pixmaps must go before it does.
class IconCache : public QObject {
public:
    using QObject::QObject;
    // Indexed by the enumerator's value and sized by Underline, so Underline must stay the last
    // one. A null icon marks a slot not painted yet.
    std::array<QIcon, static_cast<size_t>(ButtonPicture::Underline) + 1> icons;
};

// The first line is at 166 % 10 = 6, so lines fall at 6, 16 and so on through 166 to 326.
// Colouring every second pixel makes them dotted.
QImage paintCanvasGrid()
{
    QImage image(kCanvas, kCanvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb dot = qRgb(160, 200, 240);
    // Grid lines run through the centre so that they sit symmetrically.
    for (int line = kCentre % kGridStep; line < kCanvas; line += kGridStep) {
        for (int along = 0; along < kCanvas; along += 2) {
            image.setPixel(line, along, dot);
            image.setPixel(along, line, dot);
        }
    }
    // Drawn last because a dotted line also runs through the centre and would otherwise break up
    // the cross.
    const QRgb grey = qRgb(128, 128, 128);
    for (int along = 0; along < kCanvas; ++along) {
        image.setPixel(kCentre, along, grey);
        image.setPixel(along, kCentre, grey);
    }
    return image;
}

QImage paintPictureHint()
{
    QImage image(182, 81, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Uses the same drawing as the load button, so the hint keeps matching the button if that
    // picture changes. The icon ends at x = 28, left of the text at 34.
    p.drawImage(4, 14, iconImage(ButtonPicture::FolderWithEmblem, 24));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(7);
    p.setPen(Qt::black);
    p.setFont(font);
    const int lineHeight = 10;
    const QStringList lines = {QStringLiteral("Рисунок загружается"),
                               QStringLiteral("кнопкой, которая"),
                               QStringLiteral("изображена слева.")};
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(34, 11 + i * lineHeight, 146, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   lines[i]);

    font.setBold(true);
    // The painter holds its own copy of the font, so the bold setting has no effect until the font
    // is set again.
    p.setFont(font);
    const QStringList boldLines = {QStringLiteral("То же делает пункт меню"),
                                   QStringLiteral("Файл → «Открыть рисунок»")};
    for (int i = 0; i < boldLines.size(); ++i)
        p.drawText(QRect(4, 49 + i * lineHeight, 176, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   boldLines[i]);
    return image;
}

QImage paintSealMarker()
{
    QImage image(kBoard, kBoard, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2.5));
    // The radii are multiples of 4.5 and the pens 2.5 wide, which leaves gaps of 2 between rings.
    // The outer edge reaches 14.75, inside the board's 16.
    p.drawEllipse(centre, 13.5, 13.5);
    p.setPen(QPen(kRed, 2.5));
    p.drawEllipse(centre, 9, 9);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawEllipse(centre, 4.5, 4.5);
    return image;
}

} // namespace

// Every picture is painted once and then shared: several buttons and
// controls show the same one, and painting them is much of what building the
// window costs.
QIcon buttonIcon(ButtonPicture picture)
{
    // The cache is a child of the application and is deleted with it. The QPointer then turns
    // null, so a later application gets a new cache instead of a dangling pointer.
    static QPointer<IconCache> cache;
    if (!cache)
        cache = new IconCache(QCoreApplication::instance());
    // A reference, so that the assignment below fills the cache's own slot.
    QIcon& icon = cache->icons[static_cast<size_t>(picture)];
    if (icon.isNull())
        icon = paintIcon(picture);
    return icon;
}

QImage canvasGrid()
{
    // Painted at the first call only. Callers get an implicitly shared copy, so their changes do
    // not reach this one.
    static const QImage image = paintCanvasGrid();
    return image;
}

QImage canvasGridCircular()
{
    // Red marks stand on the axes and blue ones on the diagonals.
    static const QImage image = withMarks({{90, kRed}, {0, kRed}, {270, kRed}, {180, kRed},
                      {45, kBlue}, {135, kBlue}, {225, kBlue}, {315, kBlue}});
    return image;
}

QImage canvasGridTriangular()
{
    // The red marks are 120 degrees apart, and each blue one lies opposite a red one: 270 to 90,
    // 30 to 210, 150 to 330.
    static const QImage image = withMarks({{90, kRed}, {210, kRed}, {330, kRed},
                      {270, kBlue}, {150, kBlue}, {30, kBlue}});
    return image;
}

QImage rulerQuarters()
{
    static const QImage image = ruler(4);
    return image;
}

QImage rulerThirds()
{
    // Three parts give 24 steps of about 26 pixels; the quarter ruler has 32 of about 19.5.
    static const QImage image = ruler(3);
    return image;
}

QImage pictureHint()
{
    static const QImage image = paintPictureHint();
    return image;
}

QImage sealMarker()
{
    static const QImage image = paintSealMarker();
    return image;
}

QCursor canvasCursor()
{
    // Half the board is the largest useful reach; more would be cut off at its edges.
    return crosshair(kBoard / 2);
}

QCursor miniatureCursor()
{
    return crosshair(8);
}

} // namespace lorvane::pictures
