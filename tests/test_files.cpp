#include "form_fixture.h"
#include "test_helpers.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lorvane;
using namespace lorvane::test;

namespace {

const QString kAllFiles = QStringLiteral("All Files (*.*)|*.*");

qint32 headerField(const QByteArray& bmp, int offset)
{
    QDataStream in(bmp.mid(offset, 4));
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 value = 0;
    in >> value;
    return value;
}

// What a bitmap's header says about its printed size: pixels over pixels per metre.
double headerMm(const QByteArray& bmp, int sizeOffset, int resolutionOffset)
{
    const qint32 dotsPerMetre = headerField(bmp, resolutionOffset);
    return dotsPerMetre > 0 ? 1000.0 * std::abs(headerField(bmp, sizeOffset)) / dotsPerMetre : 0;
}

double bmpWidthMm(const QByteArray& bmp)
{
    return headerMm(bmp, 18, 38);
}

double bmpHeightMm(const QByteArray& bmp)
{
    return headerMm(bmp, 22, 42);
}

void compareImages(const QImage& actual, const QImage& expected)
{
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

// A design with ink in the seal colour, so a blank or recoloured file shows.
void composeDesign(FormFixture& f)
{
    f.createAndSelect(ElementKind::Rectangle);
    f.press(600, 900);
    f.move(2400, 3000);
    f.release(2400, 3000);
    f.click(f->Command[4]);
}

bool isBlankWhite(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void saveWritesTheComposedImageAsBmp_data();
    void saveWritesTheComposedImageAsBmp();
    void saveBeforeAnyPreviewWritesTheBlankImage();
    void cancelledSaveWritesNothing_data();
    void cancelledSaveWritesNothing();
    void unwritableNameKeepsWhatWasThereAndTellsWhy_data();
    void unwritableNameKeepsWhatWasThereAndTellsWhy();
    void openLoadsNothingAndKeepsTheName_data();
    void openLoadsNothingAndKeepsTheName();
    void settingsCarryIntoTheNextShowing_data();
    void settingsCarryIntoTheNextShowing();
};

void FilesTest::saveWritesTheComposedImageAsBmp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::addRow("bmp extension") << "seal.bmp" << false;
    QTest::addRow("png extension") << "seal.png" << false;
    QTest::addRow("no extension") << "seal" << false;
    QTest::addRow("replacing a file") << "seal.bmp" << true;
}

void FilesTest::saveWritesTheComposedImageAsBmp()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (existing)
        writeFile(path, QByteArray(100000, 'x'));
    FormFixture f;
    composeDesign(f);
    QVERIFY(!isBlankWhite(f->Picture3->Image()));
    f.prompter.fileAnswers = {path};

    f.trigger(QStringLiteral("mnuFileSave"));

    QCOMPARE(f.prompter.count(QStringLiteral("save")), 1);
    QCOMPARE(f.prompter.last().title, QStringLiteral("assddddd"));
    QCOMPARE(f->dlgCommonDialog.FileName, path);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{name});
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("BM"));
    QImage saved;
    QVERIFY(saved.loadFromData(bytes, "BMP"));
    compareImages(saved, f->Picture3->Image());
    QVERIFY2(std::abs(bmpWidthMm(bytes) - 60) < 0.05, qPrintable(QString::number(bmpWidthMm(bytes))));
    QVERIFY2(std::abs(bmpHeightMm(bytes) - 60) < 0.05, qPrintable(QString::number(bmpHeightMm(bytes))));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
}

void FilesTest::saveBeforeAnyPreviewWritesTheBlankImage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blank.bmp"));
    FormFixture f;
    f.createAndSelect(ElementKind::Rectangle);
    f.prompter.fileAnswers = {path};

    f.trigger(QStringLiteral("mnuFileSave"));

    QImage saved;
    QVERIFY(saved.loadFromData(readAll(path), "BMP"));
    compareImages(saved, f->Picture3->Image());
    QVERIFY(isBlankWhite(saved));
}

void FilesTest::cancelledSaveWritesNothing_data()
{
    QTest::addColumn<bool>("afterPageSetup");
    QTest::addRow("cancel") << false;
    QTest::addRow("cancel after a page setup") << true;
}

void FilesTest::cancelledSaveWritesNothing()
{
    QFETCH(bool, afterPageSetup);
    QTemporaryDir dir;
    FormFixture f;
    composeDesign(f);
    // The name the dialog offers must not be written to on a Cancel either.
    const QString offered = dir.filePath(QStringLiteral("offered.bmp"));
    f->dlgCommonDialog.FileName = offered;
    if (afterPageSetup)
        f.trigger(QStringLiteral("mnuFilePageSetup"));

    f.trigger(QStringLiteral("mnuFileSave"));

    QCOMPARE(f.prompter.last().kind, QStringLiteral("save"));
    QCOMPARE(f.prompter.last().fileName, offered);
    QCOMPARE(f->dlgCommonDialog.CancelError, afterPageSetup);
    QCOMPARE(f->dlgCommonDialog.FileName, offered);
    QVERIFY(QDir(dir.path()).isEmpty());
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
}

void FilesTest::unwritableNameKeepsWhatWasThereAndTellsWhy_data()
{
    // The name, and a file that stands in the way and must stay as it was.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inTheWay");
    QTest::addRow("folder missing") << "missing/seal.bmp" << QString();
    QTest::addRow("parent is a file") << "notes.txt/seal.bmp" << "notes.txt";
}

void FilesTest::unwritableNameKeepsWhatWasThereAndTellsWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, inTheWay);
    QTemporaryDir dir;
    const QByteArray old("the notes");
    if (!inTheWay.isEmpty())
        writeFile(dir.filePath(inTheWay), old);
    const QString path = dir.filePath(name);
    FormFixture f;
    composeDesign(f);
    f.prompter.fileAnswers = {path};

    f.trigger(QStringLiteral("mnuFileSave"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    const Shown& message = f.prompter.last();
    QCOMPARE(message.icon, MessageIcon::Warning);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QVERIFY2(message.text.contains(QStringLiteral("не сохранена")) && message.text.contains(path),
             qPrintable(message.text));
    QVERIFY(!QFile::exists(path));
    if (!inTheWay.isEmpty())
        QCOMPARE(readAll(dir.filePath(inTheWay)), old);

    // The program goes on: the next save to a good name works.
    const QString good = dir.filePath(QStringLiteral("good.bmp"));
    f.prompter.fileAnswers = {good};
    f.trigger(QStringLiteral("mnuFileSave"));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    QVERIFY(readAll(good).startsWith("BM"));
}

void FilesTest::openLoadsNothingAndKeepsTheName_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addRow("a picture chosen") << true;
    QTest::addRow("cancelled") << false;
}

void FilesTest::openLoadsNothingAndKeepsTheName()
{
    QFETCH(bool, confirmed);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.bmp"));
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture, "BMP"));
    FormFixture f;
    composeDesign(f);
    const QStringList items = f.items();
    const QImage composed = f->Picture3->Image().copy();
    CommonDialog& dialog = f->dlgCommonDialog;
    dialog.Filter = QStringLiteral("Bitmaps|*.bmp");
    dialog.FileName = QStringLiteral("earlier.bmp");
    f.trigger(QStringLiteral("mnuFilePageSetup"));
    f.prompter.fileAnswers = {confirmed ? std::optional<QString>(picture) : std::nullopt};

    f.trigger(QStringLiteral("mnuFileOpen"));

    QCOMPARE(f.prompter.last().kind, QStringLiteral("open"));
    QCOMPARE(f.prompter.last().title, QStringLiteral("Open"));
    QCOMPARE(f.prompter.last().filter, kAllFiles);
    QCOMPARE(f.prompter.last().fileName, QStringLiteral("earlier.bmp"));
    QCOMPARE(dialog.DialogTitle, QStringLiteral("Open"));
    QCOMPARE(dialog.Filter, kAllFiles);
    QVERIFY(!dialog.CancelError);
    QCOMPARE(dialog.FileName, confirmed ? picture : QStringLiteral("earlier.bmp"));
    QCOMPARE(f.items(), items);
    QCOMPARE(f->Picture3->Image(), composed);
    for (int n = 1; n <= 5; ++n)
        QVERIFY(!f->Image[static_cast<size_t>(n)]->Visible());
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
}

void FilesTest::settingsCarryIntoTheNextShowing_data()
{
    // Menu items run in turn; the file dialogs are answered in turn (an empty
    // answer cancels; "@" stands for the test's folder). The last dialog shown
    // and what the shared dialog holds afterwards are compared.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<QStringList>("written");

    const QString open = QStringLiteral("mnuFileOpen");
    const QString save = QStringLiteral("mnuFileSave");
    const QString setup = QStringLiteral("mnuFilePageSetup");
    QTest::addRow("open, then save offers its filter and name")
        << QStringList{open, save} << QStringList{"@/picked.bmp", ""} << "assddddd" << kAllFiles
        << "@/picked.bmp" << false << QStringList();
    QTest::addRow("open, then save confirmed")
        << QStringList{open, save} << QStringList{"@/picked.bmp", "@/picked.bmp"} << "assddddd" << kAllFiles
        << "@/picked.bmp" << false << QStringList{"picked.bmp"};
    QTest::addRow("page setup, then save cancelled")
        << QStringList{setup, save} << QStringList{""} << "assddddd" << "" << "" << true << QStringList();
    QTest::addRow("page setup, open resets the cancel error")
        << QStringList{setup, open} << QStringList{""} << "Open" << kAllFiles << "" << false << QStringList();
    QTest::addRow("save, then open offers the saved name")
        << QStringList{save, open} << QStringList{"@/first.bmp", ""} << "Open" << kAllFiles << "@/first.bmp" << false
        << QStringList{"first.bmp"};
    QTest::addRow("save, then save again offers the first name")
        << QStringList{save, save} << QStringList{"@/first.bmp", ""} << "assddddd" << "" << "@/first.bmp" << false
        << QStringList{"first.bmp"};
    QTest::addRow("open, page setup, save cancelled")
        << QStringList{open, setup, save} << QStringList{"@/picked.bmp", ""} << "assddddd" << kAllFiles
        << "@/picked.bmp" << true << QStringList();
    QTest::addRow("open, then page setup keeps the name")
        << QStringList{open, setup} << QStringList{"@/picked.bmp"} << "Page Setup" << kAllFiles << "@/picked.bmp"
        << true << QStringList();
}

void FilesTest::settingsCarryIntoTheNextShowing()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, fileName);
    QFETCH(bool, cancelError);
    QFETCH(QStringList, written);
    QTemporaryDir dir;
    const auto inFolder = [&](QString s) { return s.replace(QLatin1Char('@'), dir.path()); };
    FormFixture f;
    f.prompter.shown.clear();
    for (const QString& answer : answers)
        f.prompter.fileAnswers.push_back(answer.isEmpty() ? std::nullopt : std::optional<QString>(inFolder(answer)));

    for (const QString& step : steps)
        f.trigger(step);

    QCOMPARE(f.prompter.shown.size(), static_cast<size_t>(steps.size()));
    const Shown& last = f.prompter.last();
    QCOMPARE(last.title, title);
    if (last.kind != QStringLiteral("printer")) {
        QCOMPARE(last.filter, filter);
        QCOMPARE(last.fileName, inFolder(fileName));
    }
    CommonDialog& dialog = f->dlgCommonDialog;
    QCOMPARE(dialog.DialogTitle, title);
    QCOMPARE(dialog.Filter, filter);
    QCOMPARE(dialog.FileName, inFolder(fileName));
    QCOMPARE(dialog.CancelError, cancelError);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), written);
}

QTEST_MAIN(FilesTest)
#include "test_files.moc"
