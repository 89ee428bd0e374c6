/*
 * Builds a main window for the benchmarks and, on request, fills it with a heavy, repeatable
 * design. Elements are made by clicking the form's own buttons; their shapes are then placed
 * directly through the slot accessors. Path text is selected, dragged and rendered once per kind,
 * so it needs its element created first. The window, its settings folder and the prompter live
 * together in one object, which removes the form before uninstalling the prompter.
 */
#include "bench_design.h"

#include "app/wiring.h"
#include "editor/slot_objects.h"
#include "render/path_text.h"

#include <QFile>
#include <algorithm>
#include <random>

namespace lorvane::bench {

namespace {

// A photo stand-in: a colour gradient with noise, so that no pixel is white.
QImage noisyPhoto(unsigned seed)
{
    // RGB32 stores a pixel in one 32-bit QRgb, which the cast of the scan line below relies on.
    QImage photo(1000, 1000, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-20, 20);
    // The upper clamp of 254 keeps every channel below 255. At x = 999 the red base is 249, and
    // noise of 20 would give 269, which becomes 254.
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(std::clamp(x / 4 + noise(random), 0, 254), std::clamp(y / 4 + noise(random), 0, 254),
                           std::clamp(128 + noise(random), 0, 254));
    }
    return photo;
}

} // namespace

void NoPerson::runModal(QDialog& dialog)
{
    // Calling an empty std::function throws, so without a handler this returns and the dialog is
    // never shown.
    if (onModal)
        onModal(dialog);
}

Design::Design(bool full, std::function<void(QDialog&)> onNotice)
{
    // The handler and the prompter have to be in place before Load, which shows the notice.
    noPerson_.onModal = std::move(onNotice);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    installPrompter(&noPerson_);
    form_ = std::make_unique<FrmMain>();
    wireOutputCommands(*form_);
    form_->Load();
    if (full)
        fill();
}

Design::~Design()
{
    // The form goes first, while the prompter it may call is still installed.
    form_.reset();
    installPrompter(nullptr);
}

double Design::dotCount(const PathTextStores& stores)
{
    size_t n = 0;
    for (const DotStore& store : stores.slotStores)
        n += store.dots().size();
    return static_cast<double>(n);
}

void Design::create(int button, int times)
{
    for (int k = 0; k < times; ++k)
        form_->Command[static_cast<size_t>(button)]->onClick();
}

void Design::select(const QString& item)
{
    // The text must match exactly. Without a match the selection stays as it was.
    ListBox& list = *form_->List1;
    for (int row = 0; row < list.ListCount(); ++row)
        if (list.List(row) == item)
            list.selectItem(row);
}

// The slot's element selected, given a long text in a large font, sized by
// a drag and rendered; the other slots of the kind get the same dots.
void Design::renderPathText(const QString& item, PathTextStores& stores)
{
    FrmMain& f = *form_;
    select(item);
    f.Combo2->setText(QStringLiteral("56"));
    f.Text6->setText(QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ * ЛОРВЕЙН *"));
    f.Picture1->onMouseDown(1, 0, 200, 2500);
    f.Picture1->onMouseMove(1, 0, 150, 2500);
    f.Picture1->onMouseUp(1, 0, 150, 2500);
    RenderPathText(f);
    // Copying slot 1 saves four more renderings, so the item passed in has to be the first slot of
    // the same kind as the stores.
    for (int n = 2; n <= 5; ++n)
        stores.slot(n) = stores.slot(1);
}

void Design::fill()
{
    FrmMain& f = *form_;
    // The click counts match the slot loops below: nine for the shapes and labels, five for
    // pictures and path texts.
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
        // Every rectangle is centred on 2500, 2500. For n = 9 it starts at 520, 880 and measures
        // 3960 by 3240.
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
            // Side 3 runs from corner 2 to corner 0, as 3 % 3 is 0, and so closes the triangle.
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
        // Passing back the current width and height changes only the position.
        label.move(300 + 150 * k, 300 + 480 * k, label.Width(), label.Height());
        label.show();
    }
    for (int n = 1; n <= 5; ++n) {
        ImageControl& picture = *pictureImage(f, n);
        // The slot number is the seed, so the five photos differ from each other but repeat from
        // run to run.
        picture.setPicture(noisyPhoto(static_cast<unsigned>(n)));
        picture.show();
    }
}

} // namespace lorvane::bench
