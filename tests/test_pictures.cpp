/*
 * Checks the built-in canvas grids, rulers, hint, marker, button icons and cursors by their sizes,
 * formats and a few telling pixels. No stored reference images are involved, so a picture may be
 * redrawn freely as long as those points hold. A method ending in _data fills a table, and Qt Test
 * runs the method of the same name once for each row. QTEST_MAIN sets up the application object
 * that the pixmaps in icons and cursors depend on.
 */
#include "platform/pictures.h"

#include <QPixmap>
#include <QTest>

using namespace lorvane::pictures;

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void imagesHaveTheirSizeAndFormat_data();
    void imagesHaveTheirSizeAndFormat();
    void gridsDifferAndKeepTheGreyCentre();
    void rulerHasARedMarkAtEachPartBoundary_data();
    void rulerHasARedMarkAtEachPartBoundary();
    void markerHasATransparentGround();
    void everyButtonHasAPicture();
    void cursorsPointWithTheirCentre();
};

void TestPictures::imagesHaveTheirSizeAndFormat_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque"); // Format_RGB32

    QTest::newRow("grid") << canvasGrid() << QSize(333, 333) << true;
    QTest::newRow("circular grid") << canvasGridCircular() << QSize(333, 333) << true;
    QTest::newRow("triangular grid") << canvasGridTriangular() << QSize(333, 333) << true;
    QTest::newRow("quarters ruler") << rulerQuarters() << QSize(626, 26) << true;
    QTest::newRow("thirds ruler") << rulerThirds() << QSize(626, 26) << true;
    QTest::newRow("picture hint") << pictureHint() << QSize(182, 81) << false;
    QTest::newRow("seal marker") << sealMarker() << QSize(32, 32) << false;
}

void TestPictures::imagesHaveTheirSizeAndFormat()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);

    QCOMPARE(image.size(), size);
    // A false flag leaves the format unchecked here; markerHasATransparentGround compares the
    // marker's format itself.
    if (opaque)
        QCOMPARE(image.format(), QImage::Format_RGB32);
}

void TestPictures::gridsDifferAndKeepTheGreyCentre()
{
    const QImage plain = canvasGrid();
    const QImage circular = canvasGridCircular();
    const QImage triangular = canvasGridTriangular();
    QVERIFY(plain != circular);
    QVERIFY(plain != triangular);
    QVERIFY(circular != triangular);
    // With 333 pixels to a side, index 166 is the exact middle: 166 pixels lie on either side of
    // it.
    for (const QImage& grid : {plain, circular, triangular})
        QCOMPARE(QColor(grid.pixel(166, 166)).name(), QStringLiteral("#808080"));
    QCOMPARE(plain, canvasGrid()); // painted the same every time
}

void TestPictures::rulerHasARedMarkAtEachPartBoundary_data()
{
    QTest::addColumn<QImage>("ruler");
    QTest::addColumn<int>("parts");

    QTest::newRow("quarters") << rulerQuarters() << 4;
    QTest::newRow("thirds") << rulerThirds() << 3;
}

void TestPictures::rulerHasARedMarkAtEachPartBoundary()
{
    QFETCH(QImage, ruler);
    QFETCH(int, parts);

    // Only the part marks reach the top edge, both ends included.
    int red = 0;
    // Each mark must be exactly one pixel wide in row 0, since a wider one would be counted more
    // than once. Quarters need 5 red pixels and thirds need 4.
    for (int x = 0; x < ruler.width(); ++x) {
        const QColor color(ruler.pixel(x, 0));
        if (color != Qt::white) {
            QVERIFY(color.red() > 150 && color.green() < 100 && color.blue() < 100);
            ++red;
        }
    }
    QCOMPARE(red, parts + 1);
}

void TestPictures::markerHasATransparentGround()
{
    const QImage marker = sealMarker();
    QCOMPARE(marker.format(), QImage::Format_ARGB32);
    QCOMPARE(qAlpha(marker.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(marker.pixel(16, 16)), 0); // inside the innermost ring
    QCOMPARE(qAlpha(marker.pixel(16, 2)), 255); // on the outer ring
}

void TestPictures::everyButtonHasAPicture()
{
    // The loop needs VideoCamera and Underline to stay the first and last of consecutive values; a
    // picture added outside that range would go untested.
    for (int i = int(ButtonPicture::VideoCamera); i <= int(ButtonPicture::Underline); ++i) {
        const QIcon icon = buttonIcon(ButtonPicture(i));
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(i)));
        const QImage image = icon.pixmap(32, 32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // An icon can be non-null and still wholly transparent, so at least one pixel must have
        // some alpha.
        bool painted = false;
        for (int y = 0; y < 32 && !painted; ++y)
            for (int x = 0; x < 32 && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) != 0;
        QVERIFY2(painted, qPrintable(QString::number(i)));
    }
}

void TestPictures::cursorsPointWithTheirCentre()
{
    for (const QCursor& cursor : {canvasCursor(), miniatureCursor()}) {
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        // The hot spot is the pixel that mouse positions refer to, here the middle of the 32 by 32
        // picture.
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
