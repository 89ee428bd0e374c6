#include "render/path_text.h"

#include "editor/frm_main.h"
#include "editor/replot.h"
#include "platform/colors.h"
#include "platform/units.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace lorvane {

namespace {

// The strip box as the strip label paints it into the box, drawn off the
// screen so that a covered or hidden strip renders all the same. A box of no
// size has no pixels at all.
QImage paintStrip(const FrmMain& f)
{
    const PictureBox& box = *f.Picture2;
    QImage image(toPixelLength(box.Width()), toPixelLength(box.Height()), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(toQColor(box.BackColor()));
    QPainter painter(&image);
    const LabelControl& label = *f.Label[3];
    label.paintLabel(painter, QPoint(toPixels(label.Left()), toPixels(label.Top())));
    return image;
}

// The pixels, along one axis of the strip image, of the sample points 0, step,
// 2 step, ... <= limit (twips). Samples grow along the axis, so the first one
// past the box's edge ends the list: nothing beyond it can be ink.
std::vector<int> samplePixels(double step, double limit, int pixels)
{
    std::vector<int> result;
    for (double t = 0; t <= limit; t += step) {
        const int p = toPixels(t);
        if (p >= pixels)
            break;
        result.push_back(p);
    }
    return result;
}

const QRgb* scanLine(const QImage& image, int row)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(row));
}

// Only a pure black pixel is ink.
bool ink(const QRgb* line, int column)
{
    return (line[column] & 0x00FFFFFF) == 0;
}

void renderCircular(FrmMain& f, const QImage& strip)
{
    EditorState& s = f.state;
    DotStore& build = s.circular.build;
    build.clear();
    const double h = std::nearbyint(static_cast<double>(f.Label[3]->Height())); // halves to even
    const double stripWidth = s.TextStripWidth;
    // A strip of no length gives the angle no value: nothing is laid.
    if (stripWidth > 0 && s.cur.CurShape) {
        const ShapeControl& guide = *s.cur.CurShape;
        const double outerRadius = std::min(guide.Width(), guide.Height()) / 2.0;
        const double k = stripWidth / 6.27;
        const std::vector<int> rows = samplePixels(10, h, strip.height());
        const std::vector<int> columns = samplePixels(5, stripWidth, strip.width());
        // Every row samples the same columns, so each column's angle is worked out once.
        std::vector<double> cosines(columns.size());
        std::vector<double> sines(columns.size());
        for (size_t c = 0; c < columns.size(); ++c) {
            const double a = 5.0 * static_cast<double>(c) / k - 1.57;
            cosines[c] = std::cos(a);
            sines[c] = std::sin(a);
        }
        for (size_t n = 0; n < rows.size(); ++n) {
            const double r = 10.0 * static_cast<double>(n);
            const QRgb* line = scanLine(strip, rows[n]);
            const double rho = outerRadius - (r - 50);
            for (size_t c = 0; c < columns.size(); ++c) {
                if (!ink(line, columns[c]))
                    continue;
                f.Picture1->ForeColor = 0;
                build.append(kCanvasCenter + cosines[c] * rho, kCanvasCenter + sines[c] * rho);
            }
        }
    }
    s.circular.last = build;
}

void renderTriangular(FrmMain& f, const QImage& strip)
{
    EditorState& s = f.state;
    DotStore& build = s.triangular.build;
    build.clear();
    const double w = f.Picture2->Width();
    const double side = w / 3;
    const double h = std::sqrt(side * side - (side / 2) * (side / 2));
    const std::vector<int> columns = samplePixels(7, w, strip.width());
    std::vector<const QRgb*> rows;
    for (int row : samplePixels(7, f.Picture2->Height(), strip.height()))
        rows.push_back(scanLine(strip, row));
    for (size_t c = 0; c < columns.size(); ++c) {
        const double i = 7.0 * static_cast<double>(c);
        // The edges are open ranges; a column on a corner goes to the edge that
        // leaves it (s to the right edge, 2s to the left one), and 3s, where
        // the left edge ends, to the left edge, so every ink sample is one dot.
        const int edge = i < side ? 0 : i < 2 * side ? 1 : 2;
        for (size_t n = 0; n < rows.size(); ++n) {
            if (!ink(rows[n], columns[c]))
                continue;
            const double j = 7.0 * static_cast<double>(n);
            double u = i;
            double v = -j;
            if (edge == 1) {
                u = 1.5 * side - 0.5 * i + 0.9 * j;
                v = i * h / side - h + 0.6 * j;
            } else if (edge == 2) {
                u = 1.5 * side - 0.5 * i - 0.9 * j;
                v = 3 * h - i * h / side + 0.6 * j;
            }
            f.Picture1->ForeColor = 0;
            build.append(s.TriX1 + u, s.TriY1 - v);
        }
    }
    s.triangular.last = build;
}

} // namespace

void RenderPathText(FrmMain& f)
{
    const QString item = f.List1->Text();
    const bool circular = itemBeginsWith(item, u"КР.");
    const bool triangular = itemBeginsWith(item, u"ТР.");
    if (circular || triangular) {
        const QImage strip = paintStrip(f);
        if (circular)
            renderCircular(f, strip);
        else
            renderTriangular(f, strip);
    }
    CommitPathText(f);
}

void CommitPathText(FrmMain& f)
{
    const QString item = f.List1->Text();
    PathTextStores* stores = nullptr;
    if (itemBeginsWith(item, u"КР."))
        stores = &f.state.circular;
    else if (itemBeginsWith(item, u"ТР."))
        stores = &f.state.triangular;
    const int n = slotOfItem(item);
    if (stores && n >= 1 && n <= 5)
        stores->slot(n) = stores->build;
    RedrawPathTexts(f);
}

} // namespace lorvane
