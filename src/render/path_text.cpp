#include "render/path_text.h"

#include "editor/frm_main.h"
#include "editor/replot.h"
#include "platform/colors.h"
#include "platform/units.h"

#include <QPainter>
#include <cmath>

namespace lorvane {

namespace {

// Reads the strip's samples straight from its scan lines; twips outside the
// box read as no ink.
class StripSampler {
public:
    explicit StripSampler(const QImage& strip) : image_(strip) {}

    // Whether the sample at (x, y) twips is pure black.
    bool ink(double x, double y) const
    {
        if (x < 0 || y < 0)
            return false;
        const int px = toPixels(x);
        const int py = toPixels(y);
        if (px >= image_.width() || py >= image_.height())
            return false;
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(py));
        return (line[px] & 0x00FFFFFF) == 0;
    }

private:
    const QImage& image_;
};

void renderCircular(FrmMain& f, const StripSampler& strip)
{
    EditorState& s = f.state;
    DotStore& build = s.circular.build;
    build.clear();
    const double h = std::nearbyint(static_cast<double>(f.Label[3]->Height())); // halves to even
    const double stripWidth = s.TextStripWidth;
    // With no length the angle has no value: nothing is laid.
    if (stripWidth > 0 && s.cur.CurShape) {
        const ShapeControl& guide = *s.cur.CurShape;
        const double k = stripWidth / 6.27;
        for (double r = 0; r <= h; r += 10) {
            for (double x = 0; x <= stripWidth; x += 5) {
                if (!strip.ink(x, r))
                    continue;
                f.Picture1->ForeColor = 0;
                const double outerRadius = std::min(guide.Width(), guide.Height()) / 2.0;
                const double a = x / k - 1.57;
                const double rho = outerRadius - (r - 50);
                build.append(kCanvasCenter + std::cos(a) * rho, kCanvasCenter + std::sin(a) * rho);
            }
        }
    }
    s.circular.last = build;
}

void renderTriangular(FrmMain& f, const StripSampler& strip)
{
    EditorState& s = f.state;
    DotStore& build = s.triangular.build;
    build.clear();
    const double w = f.Picture2->Width();
    const double boxHeight = f.Picture2->Height();
    const double side = w / 3;
    const double h = std::sqrt(side * side - (side / 2) * (side / 2));
    for (double i = 0; i <= w; i += 7) {
        for (double j = 0; j <= boxHeight; j += 7) {
            // Each column lies on one edge; a column on a corner belongs to the
            // edge that starts there, so every ink sample gives one dot.
            double u = 0;
            double v = 0;
            if (i < side) {
                u = i;
                v = -j;
            } else if (i < 2 * side) {
                u = 1.5 * side - 0.5 * i + 0.9 * j;
                v = i * h / side - h + 0.6 * j;
            } else {
                u = 1.5 * side - 0.5 * i - 0.9 * j;
                v = 3 * h - i * h / side + 0.6 * j;
            }
            if (!strip.ink(i, j))
                continue;
            f.Picture1->ForeColor = 0;
            build.append(s.TriX1 + u, s.TriY1 - v);
        }
    }
    s.triangular.last = build;
}

} // namespace

QImage paintStrip(const FrmMain& f)
{
    const PictureBox& box = *f.Picture2;
    QImage image(std::max(1, toPixelLength(box.Width())), std::max(1, toPixelLength(box.Height())),
                 QImage::Format_RGB32);
    image.fill(toQColor(box.BackColor()));
    QPainter painter(&image);
    const LabelControl& label = *f.Label[3];
    label.paintLabel(painter, QPoint(toPixels(label.Left()), toPixels(label.Top())));
    return image;
}

void RenderPathText(FrmMain& f)
{
    const QString item = f.List1->Text();
    const bool circular = itemBeginsWith(item, u"КР.");
    const bool triangular = itemBeginsWith(item, u"ТР.");
    if (circular || triangular) {
        const QImage strip = paintStrip(f);
        const StripSampler sampler(strip);
        if (circular)
            renderCircular(f, sampler);
        else
            renderTriangular(f, sampler);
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
