#include "render/preview.h"

#include "editor/frm_main.h"
#include "editor/slot_objects.h"
#include "platform/colors.h"
#include "platform/units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace lorvane {

namespace {

constexpr QRgb kRgbBits = 0x00FFFFFF;
constexpr QRgb kWhite = 0x00FFFFFF;
// The re-inking reads sixteen scan lines at a time: a column's sixteen flags
// gather as the bits of one word and reach the mask in one copy.
constexpr int kBandRows = 16;

// For every byte of bits, the eight flags it stands for: bit b is flag b.
struct FlagsOfByte {
    std::array<std::array<unsigned char, 8>, 256> flags{};
};

constexpr FlagsOfByte makeFlagsOfByte()
{
    FlagsOfByte table;
    for (size_t bits = 0; bits < 256; ++bits)
        for (size_t b = 0; b < 8; ++b)
            table.flags[bits][b] = static_cast<unsigned char>((bits >> b) & 1);
    return table;
}

constexpr FlagsOfByte kFlagsOfByte = makeFlagsOfByte();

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
    // Every slot's stored dots, whether or not its element is shown.
    for (const DotStore& store : f.state.triangular.slotStores)
        surface.PSetAll(store.dots());
    for (const DotStore& store : f.state.circular.slotStores)
        surface.PSetAll(store.dots());
    // A triangle's sides are shown and hidden together; the left one decides.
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
// colour, every other pixel the back colour: the composed image has no
// background picture, so that is what clearing it leaves. Sample
// (1 + 15i, 1 + 15j) twips is pixel (i, j), so one pass over the scan lines
// in place reads each sample, notes its flag and writes its pixel. The flags
// of one column lie together in the mask; a band of scan lines collects them
// as bits per column.
void RecolorPreview(FrmMain& f)
{
    PictureBox& surface = *f.Picture3;
    std::vector<unsigned char>& mask = f.state.PreviewMask;
    std::fill(mask.begin(), mask.end(), 0);
    QImage& image = surface.imageBuffer();
    const int width = image.width();
    const int columns = std::min(kPreviewLattice, width);
    const int rows = std::min(kPreviewLattice, image.height());
    const QRgb ink = toQColor(surface.ForeColor).rgb();
    const QRgb back = toQColor(surface.BackColor()).rgb();
    std::array<uint16_t, kPreviewLattice> bits{};
    for (int top = 0; top < rows; top += kBandRows) {
        const int band = std::min(kBandRows, rows - top);
        bits.fill(0);
        for (int b = 0; b < band; ++b) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + b));
            for (int i = 0; i < columns; ++i) {
                const bool isInk = (line[i] & kRgbBits) != kWhite;
                bits[static_cast<size_t>(i)] |= static_cast<uint16_t>(isInk << b);
                line[i] = isInk ? ink : back;
            }
            std::fill(line + columns, line + width, back);
        }
        unsigned char* flags = &mask[static_cast<size_t>(top)];
        for (int i = 0; i < columns; ++i, flags += kPreviewLattice) {
            const unsigned word = bits[static_cast<size_t>(i)];
            std::array<unsigned char, kBandRows> column;
            std::memcpy(column.data(), kFlagsOfByte.flags[word & 0xFF].data(), 8);
            std::memcpy(column.data() + 8, kFlagsOfByte.flags[word >> 8].data(), 8);
            if (band == kBandRows)
                std::memcpy(flags, column.data(), kBandRows); // a copy of known length is one store
            else
                std::memcpy(flags, column.data(), static_cast<size_t>(band));
        }
    }
    for (int y = rows; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + width, back);
    }
    // As clearing and plotting leave them.
    surface.CurrentX = 0;
    surface.CurrentY = 0;
    surface.DrawWidth = 1;
    surface.imageChanged();
}

void HidePreview(FrmMain& f)
{
    f.Picture3->setVisible(false);
}

} // namespace lorvane
