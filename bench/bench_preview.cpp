// The preview of a full design and of an empty one, and the re-inking scan
// against a port that reads one point per lattice sample and against the
// least work a re-inking can do, with and without its flags.
#include "bench_design.h"
#include "platform/colors.h"
#include "render/preview.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

using namespace lorvane;
using namespace lorvane::bench;

namespace {

// The re-inking as a plain port writes it: one point read and one PSet per
// lattice sample.
void recolorPointByPoint(FrmMain& f)
{
    PictureBox& surface = *f.Picture3;
    std::vector<unsigned char>& mask = f.state.PreviewMask;
    std::fill(mask.begin(), mask.end(), 0);
    for (int x = 1; x <= kPreviewScanLimit; x += kPreviewScanStep)
        for (int y = 1; y <= kPreviewScanLimit; y += kPreviewScanStep)
            if (surface.Point(static_cast<float>(x), static_cast<float>(y)) != 0x00FFFFFF)
                mask[static_cast<size_t>((x - 1) / kPreviewScanStep * kPreviewLattice + (y - 1) / kPreviewScanStep)] = 1;
    surface.Cls();
    for (int x = 1; x <= kPreviewScanLimit; x += kPreviewScanStep)
        for (int y = 1; y <= kPreviewScanLimit; y += kPreviewScanStep)
            if (mask[static_cast<size_t>((x - 1) / kPreviewScanStep * kPreviewLattice + (y - 1) / kPreviewScanStep)]) {
                surface.DrawWidth = 1;
                surface.PSet(static_cast<float>(x), static_cast<float>(y));
            }
}

// Byte b of the entry for a byte of flag bits is its bit b.
using SpreadFlags = std::array<std::array<unsigned char, 8>, 256>;

constexpr SpreadFlags makeSpreadFlags()
{
    SpreadFlags spread{};
    for (unsigned bits = 0; bits < spread.size(); ++bits)
        for (unsigned b = 0; b < 8; ++b)
            spread[bits][b] = (bits & (1u << b)) != 0;
    return spread;
}

constexpr SpreadFlags kSpreadFlags = makeSpreadFlags();

// The least work a re-inking can do, for reference: one pass over the raw
// bits in memory order, pointer and stride taken once, each lattice pixel to
// ink or back colour and every other pixel to back colour. With flags, 32
// scan lines at a time (the fewest copies into the mask): a column's flags
// gather as the bits of a word and, as the mask keeps a column's flags
// together, reach it in one copy.
template <bool withFlags>
void recolorKernel(QImage& image, QRgb ink, QRgb back, unsigned char* mask)
{
    constexpr int kBand = withFlags ? 32 : 1;
    const int width = image.width();
    const int height = image.height();
    const int columns = std::min(kPreviewLattice, width);
    const int rows = std::min(kPreviewLattice, height);
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    std::array<uint32_t, kPreviewLattice> flagBits; // with flags, cleared for each band
    for (int top = 0; top < height; top += kBand) {
        const int band = std::min(kBand, height - top);
        if constexpr (withFlags)
            flagBits.fill(0);
        for (int b = 0; b < band; ++b, bits += stride) {
            QRgb* __restrict line = reinterpret_cast<QRgb*>(bits);
            uint32_t* __restrict flags = flagBits.data();
            const int samples = top + b < rows ? columns : 0;
            for (int x = 0; x < samples; ++x) {
                const bool isInk = (line[x] & 0x00FFFFFF) != 0x00FFFFFF;
                if constexpr (withFlags)
                    flags[x] |= uint32_t{isInk} << b;
                line[x] = isInk ? ink : back;
            }
            for (int x = samples; x < width; ++x)
                line[x] = back;
        }
        if constexpr (withFlags) {
            const int flagRows = std::min(band, rows - top);
            unsigned char* column = mask + top;
            for (int x = 0; flagRows > 0 && x < columns; ++x, column += kPreviewLattice) {
                std::array<unsigned char, kBand> spread;
                for (int k = 0; k < kBand / 8; ++k)
                    std::memcpy(&spread[static_cast<size_t>(8 * k)],
                                kSpreadFlags[(flagBits[static_cast<size_t>(x)] >> (8 * k)) & 0xFF].data(), 8);
                if (flagRows == kBand)
                    std::memcpy(column, spread.data(), kBand); // a copy of known length is one store
                else
                    std::memcpy(column, spread.data(), static_cast<size_t>(flagRows));
            }
        }
    }
}

bool sameBytes(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    const size_t rowBytes = static_cast<size_t>(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

// What a faulty re-inking gets wrong, planted into the composed image: pixels
// one step off white in each channel (ink), an ink pixel whose mirror across
// the diagonal is white (flags stored transposed), ink in the last band of
// scan lines, which is shorter than the others (its flags), and ink on the
// first and last rows and columns past the lattice (back colour).
void plantCases(QImage& image)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const struct {
        int x, y;
        QRgb rgb;
    } cases[] = {
        {40, 7, 0xFFFFFFFE},
        {41, 7, 0xFFFFFEFF},
        {42, 7, 0xFFFEFFFF},
        {3, 330, 0xFF000000},
        {330, 3, 0xFFFFFFFF},
        {10, kPreviewLattice, 0xFF000000},
        {11, bottom, 0xFF000000},
        {kPreviewLattice, 10, 0xFF000000},
        {right, 11, 0xFF000000},
    };
    for (const auto& c : cases)
        image.setPixel(c.x, c.y, c.rgb);
}

void BM_PreviewFullDesign(benchmark::State& state)
{
    Design design(true);
    for (auto _ : state)
        ComposePreview(design.form());
    state.counters["circular_dots"] = Design::dotCount(design.form().state.circular);
    state.counters["triangular_dots"] = Design::dotCount(design.form().state.triangular);
}
BENCHMARK(BM_PreviewFullDesign)->Unit(benchmark::kMillisecond);

void BM_PreviewEmptyDesign(benchmark::State& state)
{
    Design design(false);
    for (auto _ : state)
        ComposePreview(design.form());
}
BENCHMARK(BM_PreviewEmptyDesign)->Unit(benchmark::kMillisecond);

// Both re-ink the full design's composed image; once re-inked it re-inks to
// itself, so every round does the same work.
void BM_PreviewRecolorScan(benchmark::State& state)
{
    Design design(true);
    ComposePreview(design.form());
    for (auto _ : state)
        RecolorPreview(design.form());
}
BENCHMARK(BM_PreviewRecolorScan)->Unit(benchmark::kMicrosecond);

void BM_PreviewRecolorPointByPoint(benchmark::State& state)
{
    Design design(true);
    ComposePreview(design.form());
    for (auto _ : state)
        recolorPointByPoint(design.form());
}
BENCHMARK(BM_PreviewRecolorPointByPoint)->Unit(benchmark::kMicrosecond);

// The kernel's figure says something only while it does the real scan's
// work: on the full design with the faulty cases planted, it must give the
// scan's image and, with flags, the scan's mask, byte for byte. It then times
// the full design as the scan does.
template <bool withFlags>
void BM_PreviewRecolorKernel(benchmark::State& state)
{
    Design design(true);
    FrmMain& f = design.form();
    ComposePreview(f);
    f.Picture3->Cls();
    DrawElementsIntoPreview(f);
    const QImage composed = f.Picture3->Image().copy();
    QImage image = composed.copy();
    plantCases(image);
    f.Picture3->imageBuffer() = image.copy();
    std::vector<unsigned char>& scanMask = f.state.PreviewMask;
    std::fill(scanMask.begin(), scanMask.end(), 0x5A); // what the scan leaves unwritten shows
    RecolorPreview(f);
    const QRgb ink = toQColor(f.Picture3->ForeColor).rgb();
    const QRgb back = toQColor(f.Picture3->BackColor()).rgb();
    std::vector<unsigned char> mask(scanMask.size(), 0);
    recolorKernel<withFlags>(image, ink, back, mask.data());
    if (!sameBytes(image, f.Picture3->Image())) {
        state.SkipWithError("the kernel and the re-inking scan give different images");
        return;
    }
    if (withFlags && mask != scanMask) {
        state.SkipWithError("the kernel and the re-inking scan give different flags");
        return;
    }
    image = composed;
    recolorKernel<withFlags>(image, ink, back, mask.data());
    for (auto _ : state) {
        recolorKernel<withFlags>(image, ink, back, mask.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PreviewRecolorKernel<false>)->Name("BM_PreviewRecolorKernel/pixels")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewRecolorKernel<true>)
    ->Name("BM_PreviewRecolorKernel/pixels_and_flags")
    ->Unit(benchmark::kMicrosecond);

} // namespace
