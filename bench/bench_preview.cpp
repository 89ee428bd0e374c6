// The preview of a full design and of an empty one, and the re-inking scan
// against a port that reads one point per lattice sample and against the
// least work a re-inking can do.
#include "bench_design.h"
#include "platform/colors.h"
#include "render/preview.h"

#include <benchmark/benchmark.h>
#include <algorithm>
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

// The least work a re-inking can do, for reference: one pass over the image
// in memory order, each lattice pixel to ink or white and every other pixel
// white. It notes no flags.
void recolorKernel(QImage& image, QRgb ink)
{
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int samples = y < kPreviewLattice ? std::min(kPreviewLattice, image.width()) : 0;
        for (int x = 0; x < samples; ++x)
            line[x] = (line[x] & 0x00FFFFFF) != 0x00FFFFFF ? ink : white;
        for (int x = samples; x < image.width(); ++x)
            line[x] = white;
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

// The kernel's figure says something only while it gives the real scan's
// image, byte for byte, on the full design.
void BM_PreviewRecolorKernel(benchmark::State& state)
{
    Design design(true);
    FrmMain& f = design.form();
    ComposePreview(f);
    f.Picture3->Cls();
    DrawElementsIntoPreview(f);
    QImage image = f.Picture3->Image().copy();
    RecolorPreview(f);
    recolorKernel(image, toQColor(f.Picture3->ForeColor).rgb());
    if (!sameBytes(image, f.Picture3->Image())) {
        state.SkipWithError("the kernel and the re-inking scan give different images");
        return;
    }
    for (auto _ : state)
        recolorKernel(image, toQColor(f.Picture3->ForeColor).rgb());
}
BENCHMARK(BM_PreviewRecolorKernel)->Unit(benchmark::kMicrosecond);

} // namespace
