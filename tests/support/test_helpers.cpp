/*
 * Turns the live form, its dot stores and pictures into plain values such as string lists, images
 * and byte arrays, which a test can take before and after a step and compare. The snapshots reach
 * the controls by number through the form's arrays. pooledObjects fixes the order in which
 * shownObjects lists its names, while objectProperties walks the same pool on its own and leaves
 * visibility out. The sample picture and the GIF are built in memory, with no file on disk.
 */
#include "test_helpers.h"

#include "model/design_places.h"
#include "platform/units.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace lorvane::test {

QString nameOf(const QObject* object) { return object ? object->objectName() : QString(); }

QList<QPointF> dotsOf(const DotStore& store)
{
    QList<QPointF> dots;
    for (const Dot& dot : store.dots())
        dots << QPointF(dot.x, dot.y);
    return dots;
}

DotStore storeOf(const QList<QPointF>& dots, bool dimensioned)
{
    DotStore store;
    if (dimensioned)
        store.clear();
    for (const QPointF& dot : dots)
        store.append(dot.x(), dot.y());
    return store;
}

QStringList storeState(const DotStore& store)
{
    // The count gets a line of its own because it need not equal the number of dots: it starts at
    // 0 or 1 depending on how the store was made.
    QStringList lines{QString::number(store.count())};
    for (const Dot& dot : store.dots())
        lines << QStringLiteral("%1,%2").arg(dot.x).arg(dot.y);
    return lines;
}

QPoint pixelOf(double x, double y) { return QPoint(toPixels(x), toPixels(y)); }

QImage withDots(QImage background, const QList<QPointF>& dots)
{
    // In a 32-bit format setPixel takes the colour itself; in an indexed one it would take a table
    // index. The image came by value, so the caller's copy keeps its pixels.
    background = background.convertToFormat(QImage::Format_RGB32);
    for (const QPointF& dot : dots) {
        const QPoint pixel = pixelOf(dot.x(), dot.y());
        if (background.rect().contains(pixel))
            background.setPixel(pixel, qRgb(0, 0, 0));
    }
    return background;
}

QStringList panelState(FrmMain& f)
{
    QStringList s;
    for (TextBox* editor : {f.Text1, f.Text2, f.Text4, f.Text5, f.Text6})
        s << nameOf(editor) + "=" + editor->text();
    for (ComboBox* combo : {f.Combo1, f.Combo2})
        s << nameOf(combo) + "=" + combo->text();
    // The search goes through all descendants, and a child of a disabled container counts as
    // disabled too, so one disabled frame can add several lines.
    for (QWidget* control : f.findChildren<QWidget*>())
        if (!control->isEnabled())
            s << nameOf(control) + " disabled";
    for (int n : {1, 2, 6, 7})
        s << f.Label[size_t(n)]->Caption();
    // A cache key changes when a picture is replaced or painted on, so equal keys show that the
    // pixels were left alone without comparing them.
    s << QString::number(f.List1->height()) << QString::number(f.List2->isVisible())
      << QString::number(f.Picture1->client()->cursor().shape()) << QString::number(f.Picture1->Picture().cacheKey())
      << QString::number(f.Image[7]->Picture().cacheKey());
    // An unbound reference still gives a line, an empty one, which keeps the later lines at their
    // places.
    const CurrentElement& c = f.state.cur;
    s << nameOf(c.CurShape) << nameOf(c.CurInnerShape) << nameOf(c.CurLine) << nameOf(c.CurLabel)
      << nameOf(c.CurImage);
    for (const LineControl* line : c.CurPathLine)
        s << nameOf(line);
    return s;
}

QList<QWidget*> pooledObjects(FrmMain& f)
{
    QList<QWidget*> objects;
    // The arrays are indexed by control number, so the loops start at 1 and leave slot 0 alone.
    for (int n = 1; n <= 49; ++n)
        objects << f.Shape[size_t(n)];
    for (int n = 1; n <= 70; ++n)
        objects << f.Line[size_t(n)];
    for (int number : kTextLabelNumbers)
        objects << f.Label[size_t(number)];
    for (int n = 1; n <= 5; ++n)
        objects << f.Image[size_t(n)];
    return objects;
}

QStringList shownObjects(FrmMain& f, int lastImage)
{
    QStringList shown;
    // isHidden tells whether the object itself was hidden; isVisible would be false for all of
    // them while the window is not shown.
    for (QWidget* object : pooledObjects(f))
        if (!object->isHidden())
            shown << object->objectName();
    // With the default of 5 this loop does not run, and the list holds pooled objects alone.
    for (int n = 6; n <= lastImage; ++n)
        if (!f.Image[size_t(n)]->isHidden())
            shown << nameOf(f.Image[size_t(n)]);
    return shown;
}

QStringList objectProperties(FrmMain& f)
{
    QStringList s;
    for (int n = 1; n <= 49; ++n) {
        const ShapeControl& shape = *f.Shape[size_t(n)];
        s << QStringLiteral("Shape%1 %2,%3 %4x%5 shape %6 style %7 width %8 colour %9")
                 .arg(n)
                 .arg(shape.Left())
                 .arg(shape.Top())
                 .arg(shape.Width())
                 .arg(shape.Height())
                 .arg(shape.Shape)
                 .arg(shape.BorderStyle)
                 .arg(shape.BorderWidth)
                 .arg(shape.BorderColor);
    }
    for (int n = 1; n <= 70; ++n) {
        const LineControl& line = *f.Line[size_t(n)];
        s << QStringLiteral("Line%1 (%2,%3)-(%4,%5) style %6 width %7 colour %8")
                 .arg(n)
                 .arg(line.X1())
                 .arg(line.Y1())
                 .arg(line.X2())
                 .arg(line.Y2())
                 .arg(line.BorderStyle)
                 .arg(line.BorderWidth)
                 .arg(line.BorderColor);
    }
    for (int number : kTextLabelNumbers) {
        const LabelControl& label = *f.Label[size_t(number)];
        s << QStringLiteral("Label%1 %2,%3 %4 %5 %6 colour %7")
                 .arg(number)
                 .arg(label.Left())
                 .arg(label.Top())
                 .arg(label.Caption(), label.Font().name)
                 .arg(label.Font().size)
                 .arg(label.ForeColor());
    }
    for (int n = 1; n <= 5; ++n) {
        const ImageControl& image = *f.Image[size_t(n)];
        s << QStringLiteral("Image%1 %2,%3 %4x%5 picture %6")
                 .arg(n)
                 .arg(image.Left())
                 .arg(image.Top())
                 .arg(image.Width())
                 .arg(image.Height())
                 .arg(image.Picture().cacheKey());
    }
    return s;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure these macros return from this function, not from the test that called it, which
    // goes on with its next statement.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The three channels follow x, y and their sum: pixel (2, 1) is (80, 70, 75), and at x = 7 red
    // wraps from 280 to 24.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 40 % 256, y * 70 % 256, (x + y) * 25 % 256));
    return image;
}

QByteArray gifWithScreen(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    // Low byte first, as GIF stores its numbers: 300 is written as 2C 01.
    const auto add16 = [&gif](quint16 value) {
        gif.append(char(value & 0xFF));
        gif.append(char(value >> 8));
    };
    add16(width);
    add16(height);
    // A global table of two colours, white and black.
    gif.append("\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00", 9);
    // The one frame: 1 x 1 at 0,0, coded as clear, colour 0, end.
    gif.append('\x2C');
    // The frame stays 1 x 1 whatever screen was asked for, so the result is 35 bytes long for any
    // width and height.
    add16(0);
    add16(0);
    add16(1);
    add16(1);
    // The length is passed because the bytes start with a zero, at which a plain C string would
    // end.
    gif.append("\x00\x02\x02\x44\x01\x00", 6);
    gif.append('\x3B');
    return gif;
}

} // namespace lorvane::test
