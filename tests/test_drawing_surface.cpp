/*
 * Draws on a PictureBox in twips and reads the result back pixel by pixel, at 15 twips to the
 * pixel. The tests set colour, width, font or position on the box, call one drawing method, then
 * probe single pixels or count those of one colour in an area. Most use a Surface, a white
 * borderless box made anew for each test, so nothing carries over between them. Colours are
 * compared as int64_t because Point returns -1 outside the surface.
 */
#include "platform/colors.h"
#include "platform/picture_box.h"

#include <QTest>
#include <QWidget>

using namespace lorvane;

namespace {

// Red is in the lowest byte and blue in the third, the reverse of QRgb, so toQColor has to stand
// between these values and a QImage.
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kRed = 0x000000FF;
constexpr uint32_t kGreen = 0x0000FF00;
constexpr uint32_t kBlue = 0x00FF0000;

// A white surface of 100 x 100 pixels (1500 x 1500 twips), without a border.
struct Surface {
    // Declared before box, whose initialiser takes its address; members are built in this order.
    QWidget window;
    PictureBox* box = new PictureBox(&window, QStringLiteral("Picture3"), false);

    Surface()
    {
        box->move(0, 0, 1500, 1500);
        box->setBackColor(kWhite);
        box->AutoRedraw = true;
    }

    // The colour of pixel (x, y), read through Point.
    int64_t at(int x, int y) const { return box->Point(x * 15.0f, y * 15.0f); }

    // QRect's bottom and right are the last rows and columns inside, hence the <=. A rectangle
    // from 0 with size 100 covers 0 to 99. Pixels outside the surface read as -1 and match no
    // colour.
    int inkCount(QRect area, uint32_t color) const
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += at(x, y) == color ? 1 : 0;
        return n;
    }
};

} // namespace

class DrawingSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void pointReadsPixelsAt15TwipsEach()
    {
        Surface s;
        s.box->ForeColor = kRed;
        s.box->PSet(150, 300);
        QCOMPARE(s.box->Point(150, 300), int64_t(kRed));
        // Twips 150 to 164 all fall in column 10 and 300 to 314 in row 20; 165 and 315 start the
        // next pixel.
        QCOMPARE(s.box->Point(164, 314), int64_t(kRed));
        QCOMPARE(s.box->Point(165, 300), int64_t(kWhite));
        QCOMPARE(s.box->Point(150, 315), int64_t(kWhite));
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 100), kRed), 1);
        QCOMPARE(s.box->Image().size(), QSize(100, 100));
        QCOMPARE(QColor(s.box->Image().pixel(10, 20)), toQColor(kRed));
    }

    void pointOutsideIsMinusOne_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        // A tight case: -1 / 15 cut towards zero would be pixel 0, so a negative position must not
        // be simply truncated.
        QTest::addRow("left of the surface") << -1.0f << 0.0f;
        QTest::addRow("above the surface") << 0.0f << -15.0f;
        QTest::addRow("right of the surface") << 1500.0f << 0.0f;
        QTest::addRow("below the surface") << 0.0f << 1500.0f;
        QTest::addRow("far away") << 1.0e9f << -1.0e9f;
    }

    void pointOutsideIsMinusOne()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        Surface s;
        QCOMPARE(s.box->Point(x, y), int64_t(-1));
        QCOMPARE(s.box->Point(0, 0), int64_t(kWhite));
        // 1499 twips is still pixel 99, the last one; 1500 is the first position outside.
        QCOMPARE(s.box->Point(1499, 1499), int64_t(kWhite));
    }

    void clsShowsBackColourAndPictureAgain()
    {
        Surface s;
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(toQColor(kBlue));
        s.box->setPicture(picture);
        s.box->ForeColor = kRed;
        s.box->Line(0, 0, 1400, 1400);
        s.box->PSet(1200, 300);
        // Set by hand to values other than zero, so the checks below show that Cls moves the
        // position back to the origin.
        s.box->CurrentX = 700;
        s.box->CurrentY = 900;
        s.box->Cls();
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 100), kRed), 0);
        // The picture keeps its size of 10 x 10 in the top left corner, which leaves 10000 - 100
        // white pixels.
        QCOMPARE(s.inkCount(QRect(0, 0, 10, 10), kBlue), 100);
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 100), kWhite), 100 * 100 - 100);
        QCOMPARE(s.box->CurrentX, 0.0f);
        QCOMPARE(s.box->CurrentY, 0.0f);
    }

    void psetHonoursDrawWidth()
    {
        Surface s;
        s.box->ForeColor = kGreen;
        s.box->DrawWidth = 3;
        s.box->PSet(750, 750);
        // The point is at pixel 50, and width 3 makes a square from 49 to 51. Nine on the whole
        // surface and nine in that square mean there is no ink elsewhere.
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 100), kGreen), 9);
        QCOMPARE(s.inkCount(QRect(49, 49, 3, 3), kGreen), 9);
    }

    void lineDrawsASegment()
    {
        Surface s;
        s.box->ForeColor = kRed;
        s.box->Line(150, 300, 1350, 300);
        QCOMPARE(s.at(10, 20), int64_t(kRed));
        QCOMPARE(s.at(50, 20), int64_t(kRed));
        // The segment runs from column 10 to 90. The end pixel itself is not checked, only 89
        // before it and 95 well past it.
        QCOMPARE(s.at(89, 20), int64_t(kRed));
        QCOMPARE(s.at(50, 19), int64_t(kWhite));
        QCOMPARE(s.at(50, 21), int64_t(kWhite));
        QCOMPARE(s.at(9, 20), int64_t(kWhite));
        QCOMPARE(s.at(95, 20), int64_t(kWhite));

        s.box->DrawWidth = 3;
        s.box->Line(150, 900, 1350, 900);
        QCOMPARE(s.at(50, 59), int64_t(kRed));
        QCOMPARE(s.at(50, 60), int64_t(kRed));
        QCOMPARE(s.at(50, 61), int64_t(kRed));
        QCOMPARE(s.at(50, 62), int64_t(kWhite));
    }

    void lineBoxDrawsAnOutline()
    {
        Surface s;
        s.box->ForeColor = kBlue;
        s.box->LineBox(150, 150, 900, 600); // pixels 10..60 by 10..40
        // The four corners and the middle of each side.
        for (const QPoint& p : {QPoint(10, 10), QPoint(60, 10), QPoint(10, 40), QPoint(60, 40), QPoint(35, 10),
                                QPoint(35, 40), QPoint(10, 25), QPoint(60, 25)})
            QVERIFY2(s.at(p.x(), p.y()) == kBlue, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(s.at(35, 25), int64_t(kWhite));
        QCOMPARE(s.at(61, 25), int64_t(kWhite));
        QCOMPARE(s.at(35, 41), int64_t(kWhite));
        QCOMPARE(s.at(9, 25), int64_t(kWhite));
        // Corners given the other way round draw the same box.
        Surface t;
        t.box->ForeColor = kBlue;
        t.box->LineBox(900, 600, 150, 150);
        QCOMPARE(t.box->Image(), s.box->Image());
    }

    void circleDrawsAnOutline()
    {
        Surface s;
        s.box->ForeColor = kRed;
        s.box->Circle(750, 750, 450); // centre pixel 50, radius 30 pixels
        QCOMPARE(s.at(50, 50), int64_t(kWhite));
        // With the centre at 50 and a radius of 30, the outline crosses the axes at 20 and 80.
        // Each 5 x 5 window allows two pixels of rounding around such a crossing.
        QVERIFY(s.inkCount(QRect(78, 48, 5, 5), kRed) > 0);
        QVERIFY(s.inkCount(QRect(18, 48, 5, 5), kRed) > 0);
        QVERIFY(s.inkCount(QRect(48, 18, 5, 5), kRed) > 0);
        QVERIFY(s.inkCount(QRect(48, 78, 5, 5), kRed) > 0);
        // The square spans 30 to 70. Its corners are about 28.3 pixels from the centre, inside the
        // radius of 30, so it touches no part of the outline.
        QCOMPARE(s.inkCount(QRect(30, 30, 41, 41), kRed), 0); // inside: no fill
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 15), kRed), 0);
    }

    void printWritesAtCurrentPositionWithoutBackground()
    {
        Surface s;
        QImage picture(100, 100, QImage::Format_RGB32);
        picture.fill(toQColor(kGreen));
        // The green ground makes a painted text background visible. Black and green must add up to
        // all 10000 pixels, which also rules out blended colours at the glyph edges.
        s.box->PaintPicture(picture, 0, 0, 1500, 1500);
        s.box->ForeColor = 0;
        s.box->Font.name = QStringLiteral("DejaVu Sans");
        s.box->Font.size = 14;
        s.box->Font.bold = true;
        s.box->CurrentX = 300;
        s.box->CurrentY = 450; // pixel (20, 30)
        s.box->Print(QStringLiteral("НЕ"));
        QCOMPARE(s.inkCount(QRect(0, 0, 20, 100), 0), 0);
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 30), 0), 0);
        QVERIFY(s.inkCount(QRect(20, 30, 40, 25), 0) > 20);
        // Only the glyphs are painted: the rest keeps what was there.
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 100), 0) + s.inkCount(QRect(0, 0, 100, 100), kGreen), 100 * 100);
        QVERIFY(s.box->CurrentY > 450);
    }

    void printUsesTheSurfaceFont()
    {
        Surface small;
        Surface large;
        for (Surface* s : {&small, &large}) {
            s->box->Font.name = QStringLiteral("DejaVu Sans");
            // Three times the size gives far more than three times the ink, so the factor below
            // leaves room for rasterising. ForeColor is not set, so the count relies on it
            // starting as black.
            s->box->Font.size = s == &small ? 8 : 24;
            s->box->Print(QStringLiteral("Ш"));
        }
        QVERIFY(large.inkCount(QRect(0, 0, 100, 100), 0) > 3 * small.inkCount(QRect(0, 0, 100, 100), 0));
    }

    void paintPictureScalesIntoTheRectangle()
    {
        Surface s;
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.setPixelColor(0, 0, toQColor(kRed));
        picture.setPixelColor(1, 0, toQColor(kGreen));
        picture.setPixelColor(0, 1, toQColor(kBlue));
        picture.setPixelColor(1, 1, toQColor(0));
        // Each source pixel becomes a block of 20 x 20, split at pixel 30. The probes at 15 and 45
        // are well away from the split, and 9 and 50 are just outside the rectangle.
        s.box->PaintPicture(picture, 150, 150, 600, 600); // 40 x 40 pixels at (10, 10)
        QCOMPARE(s.at(15, 15), int64_t(kRed));
        QCOMPARE(s.at(45, 15), int64_t(kGreen));
        QCOMPARE(s.at(15, 45), int64_t(kBlue));
        QCOMPARE(s.at(45, 45), int64_t(0));
        QCOMPARE(s.at(9, 30), int64_t(kWhite));
        QCOMPARE(s.at(50, 30), int64_t(kWhite));
        QCOMPARE(s.at(30, 50), int64_t(kWhite));
    }

    void backColourChangeClears()
    {
        Surface s;
        s.box->ForeColor = kRed;
        s.box->PSet(0, 0);
        s.box->setBackColor(kGreen);
        // The red point drawn before the change must be gone as well, so the whole surface is
        // counted.
        QCOMPARE(s.inkCount(QRect(0, 0, 100, 100), kGreen), 100 * 100);
    }

    // A bordered box draws inside its border: the canvas of 5055 twips has 333 pixels.
    void borderedDrawingArea()
    {
        QWidget window;
        // Declared after window, so it is destroyed first, while the window it was given still
        // exists.
        PictureBox canvas(&window, QStringLiteral("Picture1"), true);
        canvas.move(240, 840, 5055, 5055);
        // 5055 twips are 337 pixels, of which the border takes 4. The last twip inside is
        // therefore 333 * 15 - 1 = 4994.
        QCOMPARE(canvas.Image().size(), QSize(333, 333));
        QCOMPARE(canvas.Point(4994, 4994) == -1, false);
        QCOMPARE(canvas.Point(4995, 0), int64_t(-1));
    }
};

QTEST_MAIN(DrawingSurfaceTest)
#include "test_drawing_surface.moc"
