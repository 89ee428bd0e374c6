#include "render/preview.h"

#include "editor/frm_main.h"
#include "editor/slot_objects.h"
#include "platform/colors.h"

#include <algorithm>

namespace lorvane {

namespace {

void plotDots(PictureBox& surface, const DotStore& store)
{
    for (const Dot& dot : store.dots())
        surface.PSet(static_cast<float>(dot.x), static_cast<float>(dot.y));
}

} // namespace

void ComposePreview(FrmMain& f)
{
    PictureBox& surface = *f.Picture3;
    surface.setVisible(true);
    surface.Cls();
    surface.ForeColor = f.Picture5->BackColor();
    DrawElementsIntoPreview(f);
    RecolorPreview(f);
}

void DrawElementsIntoPreview(FrmMain& f)
{
    PictureBox& surface = *f.Picture3;
    for (int n = 1; n <= 5; ++n) {
        const ImageControl& image = *pictureImage(f, n);
        if (image.Visible())
            surface.PaintPicture(image.Picture(), image.Left(), image.Top(), image.Width(), image.Height());
    }
    for (int n = 1; n <= 9; ++n) {
        const LabelControl& label = *textLabel(f, n);
        if (!label.Visible())
            continue;
        // The label's name, size and styles, never its strikethrough or colour.
        surface.Font.name = label.Font().name;
        surface.Font.size = label.Font().size;
        surface.Font.bold = label.Font().bold;
        surface.Font.italic = label.Font().italic;
        surface.Font.underline = label.Font().underline;
        surface.CurrentX = label.Left();
        surface.CurrentY = label.Top();
        surface.Print(label.Caption());
    }
    for (int n = 1; n <= 9; ++n) {
        const LineControl& line = *lineObject(f, n);
        if (!line.Visible())
            continue;
        surface.DrawWidth = line.BorderWidth;
        surface.Line(line.X1(), line.Y1(), line.X2(), line.Y2());
    }
    for (int n = 1; n <= 9; ++n) {
        const ShapeControl& shape = *rectangleShape(f, n);
        if (!shape.Visible())
            continue;
        surface.DrawWidth = shape.BorderWidth;
        surface.LineBox(shape.Left(), shape.Top(), shape.Left() + shape.Width(), shape.Top() + shape.Height());
    }
    for (int n = 1; n <= 9; ++n) {
        const ShapeControl& shape = *circleShape(f, n);
        if (!shape.Visible())
            continue;
        surface.DrawWidth = shape.BorderWidth;
        const float radius = shape.Height() < shape.Width() ? shape.Height() / 2 : shape.Width() / 2;
        surface.Circle(static_cast<float>(kCanvasCenter), static_cast<float>(kCanvasCenter), radius);
    }
    surface.DrawWidth = 1;
    for (const DotStore& store : f.state.triangular.slotStores)
        plotDots(surface, store);
    for (const DotStore& store : f.state.circular.slotStores)
        plotDots(surface, store);
    for (int n = 1; n <= 9; ++n) {
        if (!triangleSide(f, n, 2)->Visible())
            continue;
        surface.DrawWidth = triangleSide(f, n, 1)->BorderWidth;
        for (int side = 1; side <= 3; ++side) {
            const LineControl& line = *triangleSide(f, n, side);
            surface.Line(line.X1(), line.Y1(), line.X2(), line.Y2());
        }
    }
}

// Every lattice sample that is not pure white becomes one pixel of the seal
// colour. Sample (1 + 15i, 1 + 15j) twips is pixel (i, j), so the scan reads
// the image's scan lines directly.
void RecolorPreview(FrmMain& f)
{
    PictureBox& surface = *f.Picture3;
    std::vector<unsigned char>& mask = f.state.PreviewMask;
    std::fill(mask.begin(), mask.end(), 0);
    const QImage& image = surface.Image();
    const int columns = std::min(kPreviewLattice, image.width());
    const int rows = std::min(kPreviewLattice, image.height());
    for (int j = 0; j < rows; ++j) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(j));
        for (int i = 0; i < columns; ++i) {
            if ((line[i] & 0x00FFFFFF) != 0x00FFFFFF)
                mask[static_cast<size_t>(i * kPreviewLattice + j)] = 1;
        }
    }
    surface.Cls();
    surface.DrawWidth = 1;
    QImage& target = surface.imageBuffer();
    const QRgb ink = toQColor(surface.ForeColor).rgb();
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (mask[static_cast<size_t>(i * kPreviewLattice + j)])
                reinterpret_cast<QRgb*>(target.scanLine(j))[i] = ink;
        }
    }
    surface.imageChanged();
}

void HidePreview(FrmMain& f)
{
    f.Picture3->setVisible(false);
}

} // namespace lorvane
