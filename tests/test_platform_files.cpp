/*
 * Checks the platform helpers for number text, picture files, write targets and settings against
 * real files in temporary folders. Qt Test runs initTestCase first; it points the configuration
 * folder at a temporary one and sets a German default locale, and the later tests rely on both.
 * Many checks come in pairs: a _data slot fills a table, and the slot of the same name without the
 * suffix runs once per row, fetching the columns by name. Saved files are examined as raw bytes as
 * well as through the loading functions, so a mistake shared by writer and reader still shows.
 */
#include "test_helpers.h"

#include "platform/number_format.h"
#include "platform/picture_file.h"
#include "platform/settings_store.h"
#include "platform/write_target.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QDataStream>
#include <QtEndian>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace lorvane;
using namespace lorvane::test;

namespace {

// Bitwise CRC-32 in the reflected form that PNG chunks use; pngDeclaring needs it to make an
// altered header pass the checksum test.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise be
        // sign-extended and flip the upper 24 bits of the register too.
        crc ^= static_cast<quint8>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only when a 1 is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small real BMP whose header is made to claim another size.
QByteArray bmpDeclaring(qint32 width, qint32 height)
{
    QByteArray bytes = encoded(sample(2, 2), "BMP");
    // The info header follows the 14-byte file header and holds the width 4 bytes in, hence offset
    // 18, with the height at 22. The qint32 parameters make each call write exactly four bytes.
    qToLittleEndian(width, bytes.data() + 18);
    qToLittleEndian(height, bytes.data() + 22);
    return bytes;
}

// The same for a PNG; the IHDR checksum is redone so that only the size is wrong.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray bytes = encoded(sample(2, 2), "PNG");
    // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
    // so the width lies at 16 and the height at 20, both big-endian.
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right after them at 29. It must be computed after both sizes are written.
    qToBigEndian(crc32(bytes.mid(12, 17)), bytes.data() + 29);
    return bytes;
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a new test must be declared there,
// and a table slot must carry its test's name plus _data.
class TestPlatformFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void formatsNumbers_data();
    void formatsNumbers();
    void parsesNumbers_data();
    void parsesNumbers();
    void rejectsNonNumbers_data();
    void rejectsNonNumbers();
    void formattedNumbersReadBack_data();
    void formattedNumbersReadBack();

    void loadsOnlyPlausiblePictures_data();
    void loadsOnlyPlausiblePictures();
    void loadsPictureWithMisleadingExtension();
    void savesPlain24BitBmp();
    void savedResolutionGivesRequestedSize_data();
    void savedResolutionGivesRequestedSize();
    void savesBmpWhateverTheExtension();
    void failedSaveExplainsWhy_data();
    void failedSaveExplainsWhy();
    void failedSaveKeepsExistingFile();
    void writeTargetFollowsLinksToRegularFilesOnly_data();
    void writeTargetFollowsLinksToRegularFilesOnly();

    void settingsReadBack_data();
    void settingsReadBack();
    void missingSettingGivesDefault();
    void savedSettingReachesDisk();

private:
    // Shared by the picture tests for the whole run, so each test needs file names of its own or a
    // subfolder; the folder is removed with the test object.
    QTemporaryDir dir_;
    QTemporaryDir settingsDir_;
};

void TestPlatformFiles::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which could not work without the two
    // folders.
    QVERIFY(dir_.isValid());
    QVERIFY(settingsDir_.isValid());
    // Must happen before any setting is saved or read. savedSettingReachesDisk looks for its file
    // under this folder, and the user's own configuration stays out of the tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir_.path()));
    // Numbers must not follow the user's locale, here one with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestPlatformFiles::formatsNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // The rows fix a form with at most seven significant digits, no trailing zeros, and an
    // exponent with a sign and at least two digits.
    QTest::newRow("whole") << 1332.0 << "1332";
    QTest::newRow("whole with zeros") << 3000.0 << "3000";
    QTest::newRow("negative whole") << -500.0 << "-500";
    QTest::newRow("zero") << 0.0 << "0";
    // The comparison is on text, so a minus sign kept from the negative zero would fail here.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("double noise goes with the single") << 1600 * 3.14 * 1.3 << "6531.2";
    // The nearest single to 2597.0303 is about 2597.03027; seven digits give 2597.030, and the
    // trailing zero is dropped.
    QTest::newRow("seven digits") << double(2597.0303f) << "2597.03";
    // 2597.0305 is just below ...0305 as a double but just above as a single.
    QTest::newRow("digits of the single") << 2597.0305 << "2597.031";
    QTest::newRow("fraction") << 75.5 << "75.5";
    QTest::newRow("below one") << 0.5 << "0.5";
    QTest::newRow("negative fraction") << -0.25 << "-0.25";
    QTest::newRow("rounded to seven digits") << 1234.56789 << "1234.568";
    QTest::newRow("largest fixed") << 9999999.0 << "9999999";
    // Ten million needs eight digits before the point, one more than the seven available, so the
    // exponent form starts here; 9999999 above is the last whole number written out.
    QTest::newRow("ten million") << 1e7 << "1E+07";
    QTest::newRow("large mantissa") << 12345678.0 << "1.234568E+07";
    // Near ten million neighbouring singles are 1 apart, so 9999999.6 becomes 10000000 and must
    // take the exponent form, although the double is still below the limit.
    QTest::newRow("rounds up into exponent") << 9999999.6 << "1E+07";
    QTest::newRow("huge") << -3.0e38 << "-3E+38";
    QTest::newRow("smallest fixed") << 0.0001 << "0.0001";
    // The lower switch to exponent form lies between this value and 0.0001, which is still written
    // out.
    QTest::newRow("small") << 0.00001 << "1E-05";
    QTest::newRow("small mantissa") << 0.000012345 << "1.2345E-05";
    QTest::newRow("tiny") << 1.5e-30 << "1.5E-30";
}

void TestPlatformFiles::formatsNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatNumber(value), text);
}

void TestPlatformFiles::parsesNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << "1332" << 1332.0;
    QTest::newRow("negative") << "-500" << -500.0;
    QTest::newRow("plus sign") << "+2.5" << 2.5;
    QTest::newRow("blanks around") << "  75.5 " << 75.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("signed leading point") << "-.25" << -0.25;
    // The single nearest 0.1 is about 0.1000000015, a relative error near 1.5e-8. QCOMPARE's
    // tolerance for doubles is about 1e-12, so a result passed through a single would fail.
    QTest::newRow("not rounded to single") << "0.1" << 0.1;
    QTest::newRow("exponent") << "1E+07" << 1e7;
    // This is the text formatNumber gives for 12345678; the eighth digit is gone, so reading it
    // gives 12345680.
    QTest::newRow("mantissa and exponent") << "1.234568E+07" << 12345680.0;
    QTest::newRow("small exponent") << "1E-05" << 1e-5;
    QTest::newRow("lower-case exponent") << "2.5e3" << 2500.0;
    QTest::newRow("unsigned exponent") << "1E5" << 1e5;
    // Just under the largest finite single, about 3.4028235E+38. The value 3.5E+38 among the
    // rejected rows lies just over it, so the two rows enclose the limit.
    QTest::newRow("largest single") << "3.402823E+38" << 3.402823e38;
    QTest::newRow("zero") << "0" << 0.0;
}

void TestPlatformFiles::parsesNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> parsed = parseNumber(text);
    // QVERIFY leaves the function on failure, so the dereference below is reached only with a
    // value present.
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, value);
}

void TestPlatformFiles::rejectsNonNumbers_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("letters") << "abc";
    // With the German default locale set in initTestCase, a locale-aware parser would read this as
    // 1.5; it has to be refused instead.
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("digit group") << "1,500";
    QTest::newRow("inner blank") << "1 000";
    QTest::newRow("trailing letters") << "12abc";
    QTest::newRow("hex") << "0x1A";
    QTest::newRow("sign only") << "-";
    QTest::newRow("point only") << ".";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("exponent only") << "E5";
    QTest::newRow("exponent without digits") << "1E+";
    // Qt's own text-to-double conversion accepts nan and inf, so these spellings have to be
    // refused explicitly by whatever relies on it.
    QTest::newRow("nan") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("negative infinity") << "-Infinity";
    QTest::newRow("upper-case inf") << "INF";
    QTest::newRow("beyond single") << "3.5E+38";
    QTest::newRow("beyond single, negative") << "-1e39";
    // Too large even for a double, unlike 3.5E+38, which is a finite double and fails only against
    // the range of a single.
    QTest::newRow("beyond double") << "1e400";
    QTest::newRow("other digits") << QString::fromUtf8("\xD9\xA1\xD9\xA2"); // Arabic-Indic 12
}

void TestPlatformFiles::rejectsNonNumbers()
{
    QFETCH(QString, text);
    QCOMPARE(parseNumber(text), std::nullopt);
}

void TestPlatformFiles::formattedNumbersReadBack_data()
{
    QTest::addColumn<double>("value");

    // Values whose single has a short decimal form, so that the seven digits
    // hold it exactly.
    QTest::newRow("whole") << 1332.0;
    QTest::newRow("negative") << -500.0;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("half") << 75.5;
    QTest::newRow("eighth") << -0.125;
    QTest::newRow("exponent") << 1e7;
    QTest::newRow("large exponent") << 3.75e8;
}

void TestPlatformFiles::formattedNumbersReadBack()
{
    QFETCH(double, value);
    // The expected value goes through float because formatNumber works from the single nearest its
    // argument. The rows hold values that a single represents exactly, so the round trip must lose
    // nothing.
    QCOMPARE(parseNumber(formatNumber(value)), std::optional<double>(double(float(value))));
}

void TestPlatformFiles::loadsOnlyPlausiblePictures_data()
{
    // A null array and an empty one are different cases: QByteArray() writes no file, while
    // QByteArray("") creates a file of zero bytes.
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<QSize>("size");       // invalid: nothing loads

    const QByteArray png = encoded(sample(64, 48), "PNG");
    QTest::newRow("png") << png << QSize(64, 48);
    QTest::newRow("bmp") << encoded(sample(7, 5), "BMP") << QSize(7, 5);
    // The side limit is inclusive: 10000 pixels load, and the next two rows go one pixel over it
    // in each direction.
    QTest::newRow("widest allowed") << encoded(sample(10000, 1), "BMP") << QSize(10000, 1);
    QTest::newRow("too wide") << encoded(sample(10001, 1), "BMP") << QSize();
    QTest::newRow("too tall") << encoded(sample(1, 10001), "BMP") << QSize();
    QTest::newRow("text") << QByteArray("This is not a picture.\n") << QSize();
    QTest::newRow("empty file") << QByteArray("") << QSize();
    QTest::newRow("missing file") << QByteArray() << QSize();
    // Half the bytes leave out at least the closing chunk. A partly decoded picture must count as
    // a failure, not as a 64 by 48 result.
    QTest::newRow("truncated png") << png.left(png.size() / 2) << QSize();
    // The file holds data for four pixels only, so the claimed size has to be refused rather than
    // believed.
    QTest::newRow("bmp claiming 100000 square") << bmpDeclaring(100000, 100000) << QSize();
    QTest::newRow("bmp claiming no width") << bmpDeclaring(0, 2) << QSize();
    QTest::newRow("png claiming 20000 square") << pngDeclaring(20000, 20000) << QSize();
    // Only the height is out of range here, so checking the width alone would let it through.
    QTest::newRow("png claiming 2 by 40000") << pngDeclaring(2, 40000) << QSize();
    QTest::newRow("file of zeros") << QByteArray(4096, '\0') << QSize();
    // A GIF's header gives its first frame's size, but its whole screen is decoded.
    QTest::newRow("gif") << gifWithScreen(1, 1) << QSize(1, 1);
    QTest::newRow("gif screen widest allowed") << gifWithScreen(10000, 1) << QSize(10000, 1);
    QTest::newRow("gif screen too wide") << gifWithScreen(10001, 1) << QSize();
    QTest::newRow("gif screen 20000 by 20") << gifWithScreen(20000, 20) << QSize();
    QTest::newRow("gif screen 20000 square") << gifWithScreen(20000, 20000) << QSize();
}

void TestPlatformFiles::loadsOnlyPlausiblePictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);

    // The row's tag makes the name unique. The missing-file row depends on this: a name shared
    // between rows would find the file an earlier row wrote.
    const QString path = dir_.filePath(QStringLiteral("load-%1").arg(QTest::currentDataTag()));
    if (!bytes.isNull())
        writeFile(path, bytes);

    const std::optional<QImage> picture = loadPicture(path);
    // Tests both directions at once: a valid size requires a picture, and the invalid QSize()
    // requires none.
    QCOMPARE(picture.has_value(), size.isValid());
    if (picture)
        QCOMPARE(picture->size(), size);
}

void TestPlatformFiles::loadsPictureWithMisleadingExtension()
{
    const QString path = dir_.filePath(QStringLiteral("really-a-png.bmp"));
    // PNG data under a .bmp name: the format has to be recognised from the contents, since
    // trusting the extension would make the load fail.
    writeFile(path, encoded(sample(9, 4), "PNG"));

    const std::optional<QImage> picture = loadPicture(path);
    QVERIFY(picture.has_value());
    QCOMPARE(picture->size(), QSize(9, 4));
}

void TestPlatformFiles::savesPlain24BitBmp()
{
    const QString path = dir_.filePath(QStringLiteral("plain.bmp"));
    const QImage image = sample(13, 6); // 13 * 3 bytes makes the rows need padding

    const SaveResult result = savePicture(image, path, 30, 20);
    QVERIFY2(result.ok, qPrintable(result.error));

    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("BM"));
    // The bit count lies 14 bytes into the info header, which itself starts at 14, hence offset
    // 28.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24)); // biBitCount

    const std::optional<QImage> back = loadPicture(path);
    QVERIFY(back.has_value());
    // QImage equality also compares the pixel format, so the loaded picture is converted before
    // the pixels are compared.
    QCOMPARE(back->convertToFormat(QImage::Format_RGB32), image);
}

void TestPlatformFiles::savedResolutionGivesRequestedSize_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");

    QTest::newRow("square seal") << QSize(337, 337) << 60.0 << 60.0;
    // Unequal densities, 4000 dots per metre across and about 5806 down, would expose swapped or
    // shared axis values, which the square row cannot.
    QTest::newRow("different ways") << QSize(200, 90) << 50.0 << 15.5;
}

void TestPlatformFiles::savedResolutionGivesRequestedSize()
{
    QFETCH(QSize, pixels);
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);

    const QString path = dir_.filePath(QStringLiteral("resolution.bmp"));
    QVERIFY(savePicture(sample(pixels.width(), pixels.height()), path, widthMm, heightMm).ok);

    const QByteArray bytes = readAll(path);
    // The two resolution fields take bytes 38 to 45, so a shorter file would leave the stream
    // below without data.
    QVERIFY(bytes.size() >= 46);
    // biXPelsPerMeter and biYPelsPerMeter of the bitmap's info header.
    QDataStream fields(bytes.mid(38, 8));
    // QDataStream reads big-endian unless told otherwise, while BMP fields are little-endian; this
    // must come before the first read.
    fields.setByteOrder(QDataStream::LittleEndian);
    qint32 dotsX = 0;
    qint32 dotsY = 0;
    fields >> dotsX >> dotsY;
    // For the square seal, 337 pixels over 0.06 m is 5616.67, stored as 5617. Going back, 337000 /
    // 5617 gives 59.996 mm, within the 0.01 mm allowed below.
    QCOMPARE(dotsX, qRound(pixels.width() / (widthMm / 1000)));
    QCOMPARE(dotsY, qRound(pixels.height() / (heightMm / 1000)));
    // Rounding to whole dots per metre costs well under a tenth of a millimetre.
    QVERIFY(qAbs(pixels.width() * 1000.0 / dotsX - widthMm) < 0.01);
    QVERIFY(qAbs(pixels.height() * 1000.0 / dotsY - heightMm) < 0.01);
}

void TestPlatformFiles::savesBmpWhateverTheExtension()
{
    // A fresh subfolder lets the listing at the end prove that the save left exactly one file,
    // with no temporary file and no second name with another extension.
    QTemporaryDir folder(dir_.filePath(QStringLiteral("extension-XXXXXX")));
    const QString path = folder.filePath(QStringLiteral("seal.png"));

    QVERIFY(savePicture(sample(4, 4), path, 10, 10).ok);
    QVERIFY(readAll(path).startsWith("BM"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("seal.png")});
}

void TestPlatformFiles::failedSaveExplainsWhy_data()
{
    QTest::addColumn<QString>("path");

    const QString regularFile = dir_.filePath(QStringLiteral("regular-file"));
    // Table slots run before their test's rows, so the obstacles made here are in place when the
    // saves are tried.
    writeFile(regularFile, "not a folder");
    QDir(dir_.path()).mkdir(QStringLiteral("a-folder"));

    QTest::newRow("missing folder") << dir_.filePath(QStringLiteral("no-such-folder/seal.bmp"));
    QTest::newRow("parent is a file") << regularFile + QStringLiteral("/seal.bmp");
    QTest::newRow("path is a folder") << dir_.filePath(QStringLiteral("a-folder"));
    QTest::newRow("empty name") << QString();
}

void TestPlatformFiles::failedSaveExplainsWhy()
{
    QFETCH(QString, path);

    const SaveResult result = savePicture(sample(4, 4), path, 10, 10);
    // Failure must come back in the result with a text to show; an empty error would leave the
    // caller nothing to report.
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
}

void TestPlatformFiles::failedSaveKeepsExistingFile()
{
    QTemporaryDir folder(dir_.filePath(QStringLiteral("keep-XXXXXX")));
    const QString path = folder.filePath(QStringLiteral("seal.bmp"));
    const QByteArray original = encoded(sample(5, 5), "BMP");
    writeFile(path, original);

    // A null picture fails only once the file is open for writing.
    const SaveResult result = savePicture(QImage(), path, 10, 10);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    // A byte-for-byte comparison: the old picture must survive unchanged, not merely remain
    // loadable. The listing after it shows that no partial file stays behind.
    QCOMPARE(readAll(path), original);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("seal.bmp")});
}

void TestPlatformFiles::writeTargetFollowsLinksToRegularFilesOnly_data()
{
    // What stands in a fresh folder: "name" is chosen; "file" a regular file,
    // "folder" a folder, "pipe" a named pipe, "locked" a file no one may
    // write; "x>y" a link named x leading to y. The answer is the file to
    // write (a name in the folder, or a path of its own) or the cause.
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("asRoot"); // whether the row holds for root, whom permissions do not stop

    // This cause has a wording of its own, while the other failing rows expect the system's text
    // for an errno value.
    const QString notAFile = QStringLiteral("это не обычный файл");
    QTest::newRow("new name") << QStringList() << "name" << "name" << "" << true;
    QTest::newRow("regular file") << QStringList{"file"} << "file" << "file" << "" << true;
    QTest::newRow("link to a file") << QStringList{"file", "name>file"} << "name" << "file" << "" << true;
    QTest::newRow("chain of links") << QStringList{"file", "middle>file", "name>middle"} << "name" << "file" << ""
                                    << true;
    // A missing plain name is accepted as a new file, as in the first row, but a link whose target
    // is missing is an error.
    QTest::newRow("dangling link") << QStringList{"name>gone"} << "name" << "" << qt_error_string(ENOENT) << true;
    QTest::newRow("link loop") << QStringList{"name>other", "other>name"} << "name" << ""
                               << qt_error_string(ELOOP) << true;
    QTest::newRow("folder") << QStringList{"folder"} << "folder" << "" << notAFile << true;
    QTest::newRow("link to a folder") << QStringList{"folder", "name>folder"} << "name" << "" << notAFile << true;
    // QDir::filePath returns an absolute name unchanged, so the test's folder plays no part in
    // this row.
    QTest::newRow("device") << QStringList() << "/dev/null" << "" << notAFile << true;
    QTest::newRow("link to a device") << QStringList{"name>/dev/null"} << "name" << "" << notAFile << true;
    QTest::newRow("pipe") << QStringList{"pipe"} << "pipe" << "" << notAFile << true;
    QTest::newRow("read-only file") << QStringList{"locked"} << "locked" << "" << qt_error_string(EACCES) << false;
    QTest::newRow("link to a read-only file") << QStringList{"locked", "name>locked"} << "name" << ""
                                              << qt_error_string(EACCES) << false;
    QTest::newRow("parent is a file") << QStringList{"file"} << "file/name" << "" << qt_error_string(ENOTDIR)
                                      << true;
}

void TestPlatformFiles::writeTargetFollowsLinksToRegularFilesOnly()
{
    QFETCH(QStringList, nodes);
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(bool, asRoot);
    // A permission bit does not stop root from writing, so the read-only rows would report success
    // there instead of EACCES.
    if (!asRoot && ::geteuid() == 0)
        QSKIP("root may write any file");
    QTemporaryDir folder;
    const QDir dir(folder.path());
    for (const QString& node : nodes) {
        // The part before '>' names the node; without a '>' it is the whole string. For
        // "name>middle" the link is created at name with the text "middle", which the system
        // resolves relative to the link's own folder.
        const QByteArray at = QFile::encodeName(dir.filePath(node.section(QLatin1Char('>'), 0, 0)));
        if (node.contains(QLatin1Char('>')))
            QCOMPARE(::symlink(QFile::encodeName(node.section(QLatin1Char('>'), 1)).constData(), at.constData()), 0);
        else if (node == QLatin1String("folder"))
            QVERIFY(dir.mkdir(node));
        else if (node == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(at.constData(), 0600), 0);
        else
            writeFile(QFile::decodeName(at), "a file");
        // The permission is taken away only after the file is written. A node such as
        // "name>locked" does not match, so only the file itself is changed.
        if (node == QLatin1String("locked"))
            QVERIFY(QFile::setPermissions(QFile::decodeName(at), QFile::ReadOwner));
    }

    const WriteTarget target = writeTarget(dir.filePath(chosen));

    // The cause is compared first, so a row that fails unexpectedly shows the reason. An empty
    // expected path below stands for no path at all, which failing rows must give.
    QCOMPARE(target.error, error);
    QCOMPARE(target.ok(), error.isEmpty());
    // A link is followed to the file itself, however the folder's path is spelled.
    QCOMPARE(target.path, path.isEmpty() ? QString() : QDir(dir.canonicalPath()).filePath(path));
}

void TestPlatformFiles::settingsReadBack_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << "Arial";
    // If an empty value were taken for a missing one, the reading below would return "default".
    QTest::newRow("empty is not missing") << "";
    QTest::newRow("trailing blanks") << "Seal text  ";
    // The INI format uses the backslash as its escape character, so it has to be escaped on
    // writing and restored on reading.
    QTest::newRow("folder path") << "C:\\Seals\\Round";
    QTest::newRow("ini punctuation") << "[a]=b;c#d\"e\"";
    QTest::newRow("accents") << QString::fromUtf8("Stempel für Müller");
    // A raw line break would end the entry in the file after "first", so it must be stored
    // escaped.
    QTest::newRow("two lines") << "first\nsecond";
}

void TestPlatformFiles::settingsReadBack()
{
    QFETCH(QString, value);

    saveSetting(QStringLiteral("Lorvane"), QStringLiteral("Options"), QStringLiteral("Value"), value);
    // No row uses "default" as its value, so getting it back can only mean that the key was not
    // found.
    QCOMPARE(getSetting(QStringLiteral("Lorvane"), QStringLiteral("Options"),
                        QStringLiteral("Value"), QStringLiteral("default")),
             value);
    // The file keeps the INI format of Qt's settings, which earlier versions
    // wrote, both ways.
    QCOMPARE(QSettings(settingsFile(QStringLiteral("Lorvane")), QSettings::IniFormat)
                 .value(QStringLiteral("Options/Value"))
                 .toString(),
             value);
    // The temporary QSettings writes its changes out when destroyed at the end of this statement,
    // before getSetting reads the file. A separate application name ensures that the value read
    // was not written by saveSetting.
    QSettings(settingsFile(QStringLiteral("QtWritten")), QSettings::IniFormat)
        .setValue(QStringLiteral("Options/Value"), value);
    QCOMPARE(getSetting(QStringLiteral("QtWritten"), QStringLiteral("Options"), QStringLiteral("Value"),
                        QStringLiteral("default")),
             value);
}

void TestPlatformFiles::missingSettingGivesDefault()
{
    const QString app = QStringLiteral("Lorvane");
    saveSetting(app, QStringLiteral("Fonts"), QStringLiteral("Name"), QStringLiteral("Arial"));

    // The section exists and holds Name, so only the key is missing here; the next two checks vary
    // the section and then the application.
    QCOMPARE(getSetting(app, QStringLiteral("Fonts"), QStringLiteral("Size"), QStringLiteral("12")),
             QStringLiteral("12"));
    // Keys belong to their section and their application.
    QCOMPARE(getSetting(app, QStringLiteral("Paths"), QStringLiteral("Name"), QStringLiteral("none")),
             QStringLiteral("none"));
    // No test in this class saves anything for OtherApp, so its settings file does not exist and
    // the default must still come back.
    QCOMPARE(getSetting(QStringLiteral("OtherApp"), QStringLiteral("Fonts"), QStringLiteral("Name"),
                        QStringLiteral("none")),
             QStringLiteral("none"));
}

void TestPlatformFiles::savedSettingReachesDisk()
{
    saveSetting(QStringLiteral("DiskCheck"), QStringLiteral("Window"), QStringLiteral("Left"),
                QStringLiteral("1200"));

    // Reads the raw file right after saveSetting returns, so a value held back in memory for later
    // writing would fail. The path also fixes the layout: a folder named after the application
    // with a .conf file of the same name.
    const QByteArray stored =
        readAll(QDir(settingsDir_.path()).filePath(QStringLiteral("DiskCheck/DiskCheck.conf")));
    QVERIFY(stored.contains("[Window]"));
    QVERIFY(stored.contains("Left=1200"));
}

// The Q_OBJECT class is defined in a source file rather than a header, so the moc output has to be
// included after it for the slots to be found and the program to link.
QTEST_MAIN(TestPlatformFiles)
#include "test_platform_files.moc"
