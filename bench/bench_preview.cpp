// The preview of a full design and of an empty one, and the re-inking scan
// against a port that reads one point per lattice sample.
#include "app/wiring.h"
#include "editor/frm_main.h"
#include "editor/slot_objects.h"
#include "platform/prompter.h"
#include "render/path_text.h"
#include "render/preview.h"

#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <random>

using namespace lorvane;

namespace {

// Nobody answers: the notice closes at once and every dialog is cancelled.
class NoPerson : public Prompter {
public:
    void runModal(QDialog&) override {}
    MessageAnswer message(QWidget*, const MessageRequest&) override { return MessageAnswer::Ok; }
    std::optional<QString> openFile(QWidget*, const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(QWidget*, const FileRequest&) override { return std::nullopt; }
    std::optional<uint32_t> chooseColor(QWidget*, uint32_t) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(QWidget*, const FontChoice&, int) override { return std::nullopt; }
    bool setUpPrinter(QWidget*, QPrinter&, const QString&) override { return false; }
};

// A photo stand-in: a colour gradient with noise, so that no pixel is white.
QImage noisyPhoto(unsigned seed)
{
    QImage photo(1000, 1000, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-20, 20);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(std::clamp(x / 4 + noise(random), 0, 254), std::clamp(y / 4 + noise(random), 0, 254),
                           std::clamp(128 + noise(random), 0, 254));
    }
    return photo;
}

class Design {
public:
    explicit Design(bool full)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
        installPrompter(&noPerson_);
        form_ = std::make_unique<FrmMain>();
        wireOutputCommands(*form_);
        form_->Load();
        if (full)
            fill();
    }
    ~Design()
    {
        form_.reset();
        installPrompter(nullptr);
    }
    FrmMain& form() { return *form_; }

    static double dotCount(const PathTextStores& stores)
    {
        size_t n = 0;
        for (const DotStore& store : stores.slotStores)
            n += store.dots().size();
        return static_cast<double>(n);
    }

private:
    void create(int button, int times)
    {
        for (int k = 0; k < times; ++k)
            form_->Command[static_cast<size_t>(button)]->onClick();
    }

    void select(const QString& item)
    {
        ListBox& list = *form_->List1;
        for (int row = 0; row < list.ListCount(); ++row)
            if (list.List(row) == item)
                list.selectItem(row);
    }

    // The slot's element selected, given a long text in a large font, sized by
    // a drag and rendered; the other slots of the kind get the same dots.
    void renderPathText(const QString& item, PathTextStores& stores)
    {
        FrmMain& f = *form_;
        select(item);
        f.Combo2->setText(QStringLiteral("56"));
        f.Text6->setText(QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ * ЛОРВЕЙН *"));
        f.Picture1->onMouseDown(1, 0, 200, 2500);
        f.Picture1->onMouseMove(1, 0, 150, 2500);
        f.Picture1->onMouseUp(1, 0, 150, 2500);
        RenderPathText(f);
        for (int n = 2; n <= 5; ++n)
            stores.slot(n) = stores.slot(1);
    }

    void fill()
    {
        FrmMain& f = *form_;
        create(1, 9);
        create(2, 9);
        create(3, 9);
        create(6, 9);
        create(7, 9);
        create(9, 5);
        create(28, 5);
        create(30, 5);
        renderPathText(QStringLiteral("КР.ТЕКСТ1"), f.state.circular);
        renderPathText(QStringLiteral("ТР.ТЕКСТ1"), f.state.triangular);
        for (int n = 1; n <= 5; ++n) {
            outerGuide(f, n)->show();
            innerGuide(f, n)->show();
            for (int line = 1; line <= 6; ++line)
                triangularTextLine(f, n, line)->show();
        }
        for (int n = 1; n <= 9; ++n) {
            const float k = static_cast<float>(n);
            ShapeControl& circle = *circleShape(f, n);
            circle.move(0, 0, 1000 + 400 * k, 900 + 400 * k);
            circle.setBorderWidth(1 + n % 3);
            circle.show();
            ShapeControl& rectangle = *rectangleShape(f, n);
            rectangle.move(2500 - 220 * k, 2500 - 180 * k, 440 * k, 360 * k);
            rectangle.setBorderWidth(1 + n % 4);
            rectangle.show();
            LineControl& line = *lineObject(f, n);
            line.setX1(300 + 500 * k);
            line.setY1(200);
            line.setX2(4800 - 500 * k);
            line.setY2(4800);
            line.setBorderWidth(1 + n % 2);
            line.show();
            for (int side = 1; side <= 3; ++side) {
                LineControl& edge = *triangleSide(f, n, side);
                const float r = 400 + 200 * k;
                const float corners[3][2]{{2500 - r, 2500 + r / 2}, {2500 + r, 2500 + r / 2}, {2500, 2500 - r}};
                edge.setX1(corners[side - 1][0]);
                edge.setY1(corners[side - 1][1]);
                edge.setX2(corners[side % 3][0]);
                edge.setY2(corners[side % 3][1]);
                edge.show();
            }
            LabelControl& label = *textLabel(f, n);
            label.setCaption(QStringLiteral("ПЕЧАТЬ %1").arg(n));
            label.setFontSize(14);
            label.setFontBold(n % 2 == 0);
            label.move(300 + 150 * k, 300 + 480 * k, label.Width(), label.Height());
            label.show();
        }
        for (int n = 1; n <= 5; ++n) {
            ImageControl& picture = *pictureImage(f, n);
            picture.setPicture(noisyPhoto(static_cast<unsigned>(n)));
            picture.show();
        }
    }

    QTemporaryDir settings_;
    NoPerson noPerson_;
    std::unique_ptr<FrmMain> form_;
};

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

} // namespace
