/*
 * Builds small designs on a form through its buttons, mouse and editors, then checks the preview
 * made from them pixel by pixel. The usual path runs from a FormFixture through preview(), which
 * clicks Command[4] and returns Picture3's image, to inkCount, onlyInk or inkRuns, which measure
 * it. Two results are examined: the image, in white and the seal colour, and state.PreviewMask,
 * which holds one flag per lattice sample, column after column. The preview stays over the canvas
 * until it is hidden, so a test that drags again afterwards has to click Command[5] first. Answers
 * for the prompter are queued before the click that asks for them.
 */
#include "form_fixture.h"
#include "test_helpers.h"

#include "editor/slot_objects.h"
#include "platform/colors.h"
#include "platform/units.h"
#include "render/preview.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace lorvane;
using namespace lorvane::test;

namespace {

constexpr QRgb kWhitePixel = 0xFFFFFFFF;
// The form's colours keep red in the lowest byte, so 0x00FF8080 becomes the QRgb 0xFF8080FF, a
// light blue. Comparing pixels with the raw form value would fail.
const QRgb kStartSeal = toQColor(0x00FF8080).rgb();

QImage preview(FormFixture& f)
{
    // Composing happens on this click, so the result shows the design as it is now. The preview is
    // left visible afterwards.
    f.click(f->Command[4]);
    return f->Picture3->Image();
}

// Alpha is masked out, so only pure white counts as background; even 0xFFFEFFFF is ink.
bool isInk(QRgb pixel) { return (pixel & 0x00FFFFFF) != 0x00FFFFFF; }

int inkCount(const QImage& image)
{
    // A null image also gives 0, so a zero count alone does not show that a blank surface exists.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isInk(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The re-inking leaves white and the seal colour, nothing else.
bool onlyInk(const QImage& image, QRgb ink)
{
    // Passes for a wholly white image too, so a test that expects a drawing needs an ink check as
    // well.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhitePixel && image.pixel(x, y) != ink)
                return false;
    return true;
}

// Runs of ink along one row (vertical = false) or column, as (start, length).
QVector<QPair<int, int>> inkRuns(const QImage& image, int at, bool vertical)
{
    QVector<QPair<int, int>> runs;
    const int n = vertical ? image.height() : image.width();
    for (int k = 0; k < n; ++k) {
        // The fixed coordinate is the row for a horizontal scan and the column for a vertical one.
        // A run grows while its end, start plus length, equals k; ink at 3, 4 and 7 gives (3, 2)
        // and (7, 1).
        const bool ink = isInk(vertical ? image.pixel(at, k) : image.pixel(k, at));
        if (ink && (runs.isEmpty() || runs.last().first + runs.last().second != k))
            runs.append({k, 1});
        else if (ink)
            ++runs.last().second;
    }
    return runs;
}

// A real press, drag and release sent to the window, so that they reach the
// widget under the point as a person's mouse would.
void dragOver(FormFixture& f, QWidget* widget, QPoint from, QPoint to)
{
    f.pressThroughWindow(widget, from);
    f.moveThroughWindow(widget, to);
    f.releaseThroughWindow(widget, to);
}

// A circle made visible by a drag, then given its shape directly.
ShapeControl* circle(FormFixture& f, float width, float height)
{
    f.createAndSelect(ElementKind::Circle);
    f.press(1000, 1000);
    f.move(4000, 1000);
    f.release(4000, 1000);
    ShapeControl* shape = f->state.cur.CurShape;
    // Bypasses the editors and replaces the box left by the drag, so width and height are exactly
    // the caller's twips.
    shape->move(0, 0, width, height);
    return shape;
}

// A rectangle of the given size, centred by its editors.
void rectangle(FormFixture& f, const QString& width, const QString& height)
{
    f.createAndSelect(ElementKind::Rectangle);
    // The drag only has to bring the rectangle into being; the typed sizes replace its 1000 x 1000
    // twips. The box then lies around (2500, 2500), so a width of 2000 spans 1500 to 3500.
    f.press(1000, 1000);
    f.move(2000, 2000);
    f.release(2000, 2000);
    f.type(f->Text1, width);
    f.type(f->Text2, height);
}

// A new picture element showing the picture, placed at (left, top) with the given size in twips.
void placePicture(FormFixture& f, const QImage& picture, const QString& left, const QString& top,
                  const QString& width, const QString& height)
{
    // The folder and its file are deleted when this function returns, so the picture has to be
    // loaded by the Command[10] click and not read from disk later.
    QTemporaryDir folder;
    const QString file = folder.filePath("picture.bmp");
    // BMP keeps the colours exactly, which the near-white test pixels depend on. A failed QVERIFY
    // leaves only this helper; the calling test runs on, already marked as failed.
    QVERIFY(picture.save(file, "BMP"));
    f.createAndSelect(ElementKind::Picture);
    f.prompter.fileAnswers.push_back(file);
    f.click(f->Command[10]);
    f.type(f->Text1, left);
    f.type(f->Text2, top);
    f.type(f->Text4, width);
    f.type(f->Text5, height);
}

} // namespace

// Every test builds its own FormFixture, so no design, mask or queued answer passes from one test
// or data row to the next.
class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void circleTakesHalfTheShorterSide_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<double>("radius");
        // The first two rows swap the sides, so a radius taken from the width alone or the height
        // alone fails in one of them.
        QTest::addRow("3000 x 2000") << 3000.f << 2000.f << 1000.0;
        QTest::addRow("2000 x 3000") << 2000.f << 3000.f << 1000.0;
        QTest::addRow("3000 x 3000") << 3000.f << 3000.f << 1500.0;
    }
    void circleTakesHalfTheShorterSide()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(double, radius);
        FormFixture f;
        circle(f, width, height); // at (0, 0): the box's place is not read
        const QImage image = preview(f);
        // Distances are measured between pixel centres, hence the half pixel here and in the hypot
        // call below.
        const double centre = toPixels(2500) + 0.5;
        const double r = radius / kTwipsPerPixel;
        // Without any ink these start values pass the distance check below: nearest stays huge and
        // farthest stays 0. The compass check is what catches a missing circle.
        double nearest = 1e9;
        double farthest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isInk(image.pixel(x, y))) {
                    const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
                    nearest = std::min(nearest, d);
                    farthest = std::max(farthest, d);
                }
        // All ink must lie in a ring around the expected radius. For 1000 twips r is about 66.7
        // px, so distances from about 65.2 to 68.2 px are accepted; a filled disc or an ellipse
        // following the box would fall outside.
        QVERIFY2(nearest > r - 1.5 && farthest < r + 1.5, qPrintable(QStringLiteral("ink from %1 to %2 px, radius %3")
                                                                          .arg(nearest).arg(farthest).arg(r)));
        const int c = toPixels(2500);
        // Rounded to a whole pixel to find the four extreme points, 67 for r = 66.7.
        const int ri = static_cast<int>(std::lround(r));
        for (const QPoint& compass : {QPoint(c + ri, c), QPoint(c - ri, c), QPoint(c, c + ri), QPoint(c, c - ri)}) {
            // A 3 x 3 block centred on the compass point, since rounding may put the stroke one
            // pixel to either side.
            const QRect around(compass - QPoint(1, 1), QSize(3, 3));
            bool found = false;
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    found = found || isInk(image.pixel(x, y));
            QVERIFY2(found, qPrintable(QStringLiteral("no ink near %1,%2").arg(compass.x()).arg(compass.y())));
        }
        QVERIFY(onlyInk(image, kStartSeal));
    }

    void rectangleOutlineIsItsBorderWidth_data()
    {
        QTest::addColumn<QString>("borderWidth");
        QTest::addColumn<int>("pixels");
        QTest::addRow("width 1") << "1" << 1;
        QTest::addRow("width 4") << "4" << 4;
    }
    void rectangleOutlineIsItsBorderWidth()
    {
        QFETCH(QString, borderWidth);
        QFETCH(int, pixels);
        FormFixture f;
        rectangle(f, "2000", "1500"); // 1500..3500 x 1750..3250
        f.type(f->Combo1, borderWidth);
        const QImage image = preview(f);
        const int middle = toPixels(2500);
        // The middle row crosses just the left and right sides, and the middle column just the top
        // and bottom, so each scan must meet two runs whose lengths are the stroke's thickness.
        const auto across = inkRuns(image, middle, false);
        const auto down = inkRuns(image, middle, true);
        QCOMPARE(across.size(), 2);
        QCOMPARE(down.size(), 2);
        for (const auto& run : across + down)
            QCOMPARE(run.second, pixels);
        // A stroke centred on its edge starts half its width before it, and one more pixel is left
        // for rounding. The integer division gives a tolerance of 1 px for width 1 and 3 px for
        // width 4.
        QVERIFY(std::abs(across[0].first - toPixels(1500)) <= pixels / 2 + 1);
        QVERIFY(std::abs(across[1].first - toPixels(3500)) <= pixels / 2 + 1);
        QVERIFY(std::abs(down[0].first - toPixels(1750)) <= pixels / 2 + 1);
        QVERIFY(std::abs(down[1].first - toPixels(3250)) <= pixels / 2 + 1);
        QVERIFY(onlyInk(image, kStartSeal));
    }

    void pictureWhiteVanishesEveryOtherColourIsInk()
    {
        // Columns of white, of the lightest greys and of strong colours.
        const QList<QRgb> columns{0xFFFFFFFF, 0xFFFEFFFF, 0xFFFFFFFE, 0xFFFEFEFE, 0xFFFF0000,
                                  0xFFFFFFFF, 0xFF000000, 0xFF8080FF, 0xFFFFFFFF, 0xFFF0F0F0};
        // One column per colour and eight equal rows, so a wrong pixel's x tells which colour was
        // misjudged.
        QImage picture(columns.size(), 8, QImage::Format_RGB32);
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixel(x, y, columns[x]);
        FormFixture f;
        // Placed on whole pixels at its own size, so every pixel is its own.
        placePicture(f, picture, "1500", "1500", QString::number(picture.width() * kTwipsPerPixel),
                     QString::number(picture.height() * kTwipsPerPixel));
        const QImage image = preview(f);
        // 1500 twips at 15 per pixel is pixel 100, so picture pixel (x, y) must appear at (100 +
        // x, 100 + y).
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                QCOMPARE(image.pixel(100 + x, 100 + y), columns[x] == kWhitePixel ? kWhitePixel : kStartSeal);
        // Three of the ten columns are white, leaving 7 x 8 = 56 ink pixels. The exact total also
        // rules out ink outside the picture.
        QCOMPARE(inkCount(image), 7 * picture.height());
    }

    void labelPreviewsWithItsStylesButNoStrike_data()
    {
        QTest::addColumn<bool>("strikethrough");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("sameAsPlain");
        QTest::addRow("struck through") << true << false << true;
        QTest::addRow("underlined") << false << true << false;
    }
    void labelPreviewsWithItsStylesButNoStrike()
    {
        QFETCH(bool, strikethrough);
        QFETCH(bool, underline);
        QFETCH(bool, sameAsPlain);
        FormFixture f;
        f.createAndSelect(ElementKind::Text);
        FontChoice font;
        font.name = QStringLiteral("DejaVu Sans");
        font.size = 24;
        font.color = 0x000000FF; // red, which the preview never shows
        // The font dialog is answered from this queue, so the answer must be there before
        // Command[8] is clicked.
        f.prompter.fontAnswers.push_back(font);
        f.click(f->Command[8]);
        const QImage plain = preview(f);
        // Guards the comparison below: two blank images would be equal whatever the style.
        QVERIFY(inkCount(plain) > 50);
        QVERIFY(onlyInk(plain, kStartSeal));

        // The name, size and colour stay as they were, so a difference between the two images can
        // come only from the style.
        font.strikethrough = strikethrough;
        font.underline = underline;
        f.prompter.fontAnswers.push_back(font);
        f.click(f->Command[8]);
        // Shows that the label really took the strikethrough; otherwise an unchanged preview would
        // prove nothing about leaving it out.
        QCOMPARE(f->state.cur.CurLabel->Font().strikethrough, strikethrough);
        const QImage styled = preview(f);
        QCOMPARE(styled == plain, sameAsPlain);
        QVERIFY(onlyInk(styled, kStartSeal));
    }

    void emptyDesignIsBlank()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Circle); // created and selected, never dragged: hidden
        const QImage image = preview(f);
        QVERIFY(f->Picture3->isVisible());
        // The surface is 337 pixels a side, 5055 twips, which is wider than the sampled lattice.
        QCOMPARE(image.size(), QSize(337, 337));
        QCOMPARE(inkCount(image), 0);
        QVERIFY(std::all_of(f->state.PreviewMask.begin(), f->state.PreviewMask.end(), [](unsigned char m) { return !m; }));
    }

    // White ink cannot be told from background in the image, so the mask is what separates this
    // case from an empty design.
    void whiteSealColourGivesABlankImage()
    {
        FormFixture f;
        circle(f, 3000, 3000);
        f.createAndSelect(ElementKind::Picture); // the hint picture, in its own colours
        f.prompter.colorAnswers.push_back(0x00FFFFFF);
        f.click(f->Picture5->client());
        const QImage image = preview(f);
        QCOMPARE(inkCount(image), 0);
        // The picture was composed and noted as ink, then re-plotted in white.
        QVERIFY(std::count(f->state.PreviewMask.begin(), f->state.PreviewMask.end(), 1) > 100);
    }

    void latticeStopsAt4996_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<bool>("shown");
        // Samples lie at 1 + 15 * i twips and the last, i = 333, is at 4996. A line at 4995 falls
        // in pixel 333 and is sampled; 5010 falls in pixel 334, which is on the surface but beyond
        // the lattice.
        QTest::addRow("x = 4995, pixel 333") << "4995" << true;
        QTest::addRow("x = 5010, pixel 334") << "5010" << false;
        QTest::addRow("x = 5030") << "5030" << false;
    }
    void latticeStopsAt4996()
    {
        QFETCH(QString, x);
        QFETCH(bool, shown);
        FormFixture f;
        f.createAndSelect(ElementKind::Line);
        f.press(1000, 1000);
        f.release(1000, 1000);
        // Equal X values make the line vertical, so it occupies the single pixel column under
        // test.
        f.type(f->Text1, "1000"); // Y1
        f.type(f->Text2, x);      // X1
        f.type(f->Text4, x);      // X2
        f.type(f->Text5, "4000"); // Y2
        const QImage image = preview(f);
        // When the line is not shown the count must be exactly 0: composed ink beyond the lattice
        // has to be wiped, not left in its first colour.
        QCOMPARE(inkCount(image) > 0, shown);
        if (shown)
            QVERIFY(isInk(image.pixel(333, toPixels(2500))));
    }

    void deletedElementLeavesNoTrace()
    {
        FormFixture f;
        circle(f, 3000, 3000);
        const QImage circleOnly = preview(f);
        f.click(f->Command[5]); // dragging waits until the preview is left
        rectangle(f, "1000", "1000");
        // Proves that the rectangle did appear, so the equality after its deletion means
        // something.
        QVERIFY(preview(f) != circleOnly);
        // Command[20] deletes the selected element, so the rectangle is picked by its list name
        // first.
        f.select(QStringLiteral("ПРЯМОУГ.1"));
        f.click(f->Command[20]);
        QCOMPARE(preview(f), circleOnly);
    }

    void twoPreviewsOfOneDesignAreIdentical()
    {
        FormFixture f;
        circle(f, 4000, 4000);
        rectangle(f, "2000", "3000");
        f.createAndSelect(ElementKind::Text);
        f.createAndSelect(ElementKind::Picture);
        // The deep copy keeps the first result apart from the surface that the second preview
        // draws on.
        const QImage first = preview(f).copy();
        QVERIFY(inkCount(first) > 0);
        QCOMPARE(preview(f), first);
    }

    void pathTextDotsAreComposedButNeverTheirGuides()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::CircularText);
        f.press(500, 500);
        f.move(4500, 500);
        f.release(4500, 500);
        f.createAndSelect(ElementKind::TriangularText);
        f.press(500, 500);
        f.move(4500, 500);
        f.release(4500, 500);
        // The guides must be visible on the form, or their absence from the preview would show
        // nothing.
        QVERIFY(outerGuide(f.form(), 1)->isVisible());
        QVERIFY(triangularTextLine(f.form(), 1, 1)->isVisible());

        // Replaces the dots left by the drags with known ones. X values 995 and 1000 both fall in
        // pixel 66, so these three dots yield two ink pixels.
        f->state.circular.slot(1) = storeOf({{1000, 1000}, {995, 1000}, {2500, 2500}});
        f->state.triangular.slot(1) = storeOf({{3000, 1200}});
        // A slot without an element is drawn all the same; dots off the
        // surface, or past the last sample, are not.
        f->state.circular.slot(4) = storeOf({{4000, 4000}, {-20, 100}, {6000, 100}, {5054, 5054}});
        f->state.triangular.slot(5).clear(); // count 1: nothing
        const QImage image = preview(f);
        const QList<QPoint> expected{pixelOf(1000, 1000), pixelOf(2500, 2500), pixelOf(3000, 1200),
                                     pixelOf(4000, 4000)};
        for (const QPoint& p : expected)
            QCOMPARE(image.pixel(p), kStartSeal);
        // Exactly four pixels, so a guide line or a stray dot anywhere would be noticed.
        QCOMPARE(inkCount(image), expected.size());
    }

    void trianglesFollowTheirLeftSide_data()
    {
        QTest::addColumn<int>("hiddenSide");
        QTest::addColumn<bool>("drawn");
        // Side 0 stands for hiding nothing; 1, 2 and 3 are the base, left and right sides passed
        // to triangleSide.
        QTest::addRow("all sides shown") << 0 << true;
        QTest::addRow("base hidden") << 1 << true;
        QTest::addRow("left side hidden") << 2 << false;
        QTest::addRow("right side hidden") << 3 << true;
    }
    void trianglesFollowTheirLeftSide()
    {
        QFETCH(int, hiddenSide);
        QFETCH(bool, drawn);
        FormFixture f;
        f.createAndSelect(ElementKind::Triangle);
        f.press(500, 500);
        f.move(4000, 500);
        f.release(4000, 500);
        const QImage whole = preview(f).copy();
        QVERIFY(inkCount(whole) > 0);
        if (hiddenSide)
            triangleSide(f.form(), 1, hiddenSide)->hide();
        // Visibility is read afresh at each preview, and the left side decides for the whole
        // triangle: hiding it removes all three, while hiding another changes nothing.
        const QImage image = preview(f);
        if (drawn)
            QCOMPARE(image, whole); // all three sides, the hidden one too
        else
            QCOMPARE(inkCount(image), 0);
    }

    void dragOverTheShownPreviewChangesNothing()
    {
        FormFixture f;
        ShapeControl* shape = circle(f, 3000, 3000);
        const QImage shown = preview(f).copy();
        QCOMPARE(f->Picture3->client()->cursor().shape(), Qt::ArrowCursor);
        QWidget* canvas = f->Picture1->client();
        // The points are given relative to the canvas, but the events go through the window, so
        // the preview lying over it receives them. Sending them straight to the canvas would miss
        // what is tested.
        dragOver(f, canvas, pixelOf(500, 2500), pixelOf(1000, 2500));
        QCOMPARE(shape->Width(), 3000.f);
        QCOMPARE(shape->Height(), 3000.f);
        QCOMPARE(f->Picture3->Image(), shown);

        // The same drag reaches the canvas once the preview is left.
        f.click(f->Command[5]);
        dragOver(f, canvas, pixelOf(500, 2500), pixelOf(1000, 2500));
        // The control for the check above: the same drag does resize the circle, so the unchanged
        // size earlier was due to the preview.
        QVERIFY(shape->Width() != 3000.f);
    }

    void editorsWorkWhileShownAndTheImageStays()
    {
        FormFixture f;
        rectangle(f, "2000", "2000");
        const QImage shown = preview(f).copy();
        // Adds a circle to the list while the preview is up, so the rectangle has to be selected
        // again before its width is typed.
        f.click(f->Command[1]);
        QCOMPARE(f.items(), (QStringList{"ПРЯМОУГ.1", "КРУГ1"}));
        f.select(QStringLiteral("ПРЯМОУГ.1"));
        f.type(f->Text1, "4000");
        QCOMPARE(f->state.cur.CurShape->Width(), 4000.f);
        QVERIFY(f->Picture3->isVisible());
        QCOMPARE(f->Picture3->Image(), shown);
        // The edit was held back only from the shown image; the next preview composes the design
        // anew and takes it in.
        QVERIFY(preview(f) != shown);
    }

    void hidingKeepsTheImage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("Command5") << "Command5";
        QTest::addRow("Edit Назад") << "mnuEditUndo";
    }
    void hidingKeepsTheImage()
    {
        QFETCH(QString, how);
        FormFixture f;
        // Both ways of leaving run through the same steps, so the button and the menu item must
        // agree.
        const auto hide = [&] {
            if (how == "Command5")
                f.click(f->Command[5]);
            else
                f.trigger(how);
        };
        hide(); // before any preview: nothing to hide
        QVERIFY(!f->Picture3->isVisible());
        QCOMPARE(inkCount(f->Picture3->Image()), 0);

        circle(f, 3000, 3000);
        const QImage shown = preview(f).copy();
        hide();
        QVERIFY(!f->Picture3->isVisible());
        QCOMPARE(f->Picture3->Image(), shown);
        // Hiding twice must be harmless: the preview stays hidden and its image is kept.
        hide();
        QVERIFY(!f->Picture3->isVisible());
        QCOMPARE(f->Picture3->Image(), shown);
    }

    // The re-inking reads the composed image's pixels in one pass; it gives
    // what asking Point for every lattice sample and plotting each ink sample
    // gives, flags included, up to the surface's edges.
    void reinkingIsThePointByPointScan()
    {
        // A picture past the last sample on both sides: white, the lightest
        // grey and colours, under strokes, a text and dots.
        QImage picture(337, 337, QImage::Format_RGB32);
        // Mixes the three cases closely: (0, 0) is white, (1, 2) the lightest grey and (1, 0) a
        // plain colour. The last kind has a blue of 90, so it can never come out white.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, (x * 7 + y * 3) % 5 == 0 ? 0xFFFFFFFF
                                       : (x + y) % 3 == 0    ? 0xFFFEFFFF
                                                             : qRgb(x % 256, y % 256, 90));
        FormFixture f;
        placePicture(f, picture, "0", "0", "5055", "5055");
        circle(f, 3000, 3000);
        rectangle(f, "3000", "1000");
        f.type(f->Combo1, "3");
        f.createAndSelect(ElementKind::Text);
        // (4996, 4996) falls on the last sample in both directions, while x = 5040 is pixel 336
        // and must leave no ink.
        f->state.circular.slot(2) = storeOf({{2000, 4500}, {4996, 4996}, {5040, 100}});
        f.click(f->Command[4]);

        PictureBox& surface = *f->Picture3;
        // The preview above has already been re-inked. Clearing and drawing the elements again
        // brings back their own colours, which have to be read before RecolorPreview overwrites
        // them.
        surface.Cls();
        DrawElementsIntoPreview(f.form());
        std::vector<bool> sampled(static_cast<size_t>(kPreviewLattice * kPreviewLattice));
        for (int i = 0; i < kPreviewLattice; ++i)
            for (int j = 0; j < kPreviewLattice; ++j)
                sampled[static_cast<size_t>(i * kPreviewLattice + j)] =
                    surface.Point(static_cast<float>(1 + 15 * i), static_cast<float>(1 + 15 * j)) != 0x00FFFFFF;
        // Both kinds must be plentiful among the 334 x 334 samples, or a scan that answers the
        // same everywhere could pass.
        QVERIFY(std::count(sampled.begin(), sampled.end(), true) > 1000);
        QVERIFY(std::count(sampled.begin(), sampled.end(), false) > 1000);
        RecolorPreview(f.form());

        const QImage image = surface.Image();
        QCOMPARE(image.size(), QSize(337, 337));
        // Mismatches are totalled and compared once, which spares a test macro for each of the 337
        // x 337 pixels.
        int wrongPixels = 0;
        int wrongFlags = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Rows and columns 334 to 336 have no sample, so they must end up white even
                // though the picture covered them.
                const bool ink = x < kPreviewLattice && y < kPreviewLattice
                                 && sampled[static_cast<size_t>(x * kPreviewLattice + y)];
                wrongPixels += image.pixel(x, y) != (ink ? kStartSeal : kWhitePixel);
                if (x < kPreviewLattice && y < kPreviewLattice)
                    wrongFlags += (f->state.PreviewMask[static_cast<size_t>(x * kPreviewLattice + y)] != 0) != ink;
            }
        QCOMPARE(wrongPixels, 0);
        QCOMPARE(wrongFlags, 0);
    }

    void previewReinksOnlyAndNotesEverySample()
    {
        FormFixture f;
        circle(f, 4000, 3000);
        rectangle(f, "3000", "1000");
        f.type(f->Combo1, "3");
        f.createAndSelect(ElementKind::Text);
        f.createAndSelect(ElementKind::Picture); // the hint picture, in its own colours
        f->state.circular.slot(2) = storeOf({{2000, 4500}, {2100, 4500}});
        const QImage image = preview(f);
        QVERIFY(inkCount(image) > 500);
        QVERIFY(onlyInk(image, kStartSeal));
        // Mask index i * kPreviewLattice + j belongs to pixel (i, j), x first. Swapping the two
        // would compare the image with its mirror across the diagonal.
        for (int i = 0; i < kPreviewLattice; ++i)
            for (int j = 0; j < kPreviewLattice; ++j)
                QCOMPARE(f->state.PreviewMask[static_cast<size_t>(i * kPreviewLattice + j)] != 0,
                         isInk(image.pixel(i, j)));
        // The design itself is only read.
        QCOMPARE(f->state.cur.CurImage->isVisible(), true);
        // The picture created last must still be the selected list entry after the preview.
        QCOMPARE(f->List1->Text(), QStringLiteral("РИСУНОК1"));
    }
};

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, and it must follow the class.
QTEST_MAIN(PreviewTest)
#include "test_preview.moc"
