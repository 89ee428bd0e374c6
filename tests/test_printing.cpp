#include "form_fixture.h"
#include "platform/print_system.h"
#include "print_server_stand_in.h"
#include "test_helpers.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lorvane;
using namespace lorvane::test;

namespace {

const QString kQuestion = QStringLiteral("Для начала печати необходимо войти в режим просмотра, перейти ?");
const QString kPrinterFailed = QStringLiteral("Печать не удалась: принтер недоступен или не принял задание.");
const QString kPrintServerSilent = QStringLiteral("Печать не удалась: сервер печати не отвечает.");
const QString kNotAFile = QStringLiteral("это не обычный файл");

// What a failed print to the file says: the name as chosen and the cause.
QString fileFailed(const QString& path, const QString& cause)
{
    return QStringLiteral("Печать в файл %1 не удалась: %2").arg(path, cause);
}
constexpr double kSealMm = 60;
constexpr double kToleranceMm = 0.1;
constexpr int kDpi = 300;

double pixelsToMm(double pixels)
{
    return pixels * 25.4 / kDpi;
}

QImage renderPage(const QString& pdf)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, prefix});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0)
        return QImage(); // also while a spooled file is still being written
    return QImage(prefix + QStringLiteral(".png"));
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 200;
}

// The ink's extent in millimetres from the page's corner. The renderer fills
// every pixel an edge touches, so each edge lies within a pixel of the middle
// of the outermost inked pixel.
QRectF inkMm(const QImage& page)
{
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (!isInk(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRectF();
    return QRectF(QPointF(pixelsToMm(left + 0.5), pixelsToMm(top + 0.5)),
                  QPointF(pixelsToMm(right + 0.5), pixelsToMm(bottom + 0.5)));
}

// Non-white pixels of an image, in its own pixels (right and bottom exclusive).
QRect inkPixels(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool nearlyEqual(const QRectF& a, const QRectF& b, double tolerance = kToleranceMm)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance
           && std::abs(a.right() - b.right()) <= tolerance && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2) to (%3, %4) mm")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

// Where the page shows a rectangle given in millimetres of the printable area.
QRectF onPage(QPrinter& printer, const QRectF& inPrintableArea)
{
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    return inPrintableArea.translated(printable.topLeft()).intersected(printable);
}

void printToPdf(FormFixture& f, const QString& path)
{
    f->printer.device().setOutputFormat(QPrinter::PdfFormat);
    f->printer.device().setOutputFileName(path);
}

// Unlocks printing and makes the composed image solid ink, so that the
// printed square shows to its corners.
void composeSolidSeal(FormFixture& f)
{
    f.trigger(QStringLiteral("mnuFilePrintPreview"));
    f->Picture3->imageBuffer().fill(Qt::black);
}

// Unlocks printing and makes the composed image noise, which no compression
// shrinks: its page is far larger than the small disks below.
void composeNoisySeal(FormFixture& f)
{
    f.trigger(QStringLiteral("mnuFilePrintPreview"));
    QImage& image = f->Picture3->imageBuffer();
    QRandomGenerator noise(11);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, noise.generate() | 0xFF000000u);
}

// What keeps a page from its file.
enum Obstacle { FullDisk, DiskFillingUp, FileSizeLimitReached, FolderNotWritable };

// A tmpfs of the test's own over a temporary folder, where the test may
// mount one (as root).
class SmallDisk {
public:
    ~SmallDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path()});
    }

    QString path() const { return folder_.path(); }

    bool mount(const QString& size)
    {
        mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                              QStringLiteral("-o"), QStringLiteral("size=") + size,
                                                              QStringLiteral("tmpfs"), path()})
                   == 0;
        return mounted_;
    }

    bool remount(const QString& options)
    {
        return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,") + options,
                                                          path()})
               == 0;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// Writes past the limit fail as they do on a full disk, without the signal
// that would otherwise end the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        handlerBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handlerBefore_);
    }

private:
    rlimit before_{};
    void (*handlerBefore_)(int) = nullptr;
};

// Fills the disk that holds the folder, to its last byte.
void fillDisk(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
    while (filler.write("x", 1) > 0) {
    }
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What a name stands for on disk, links not followed.
mode_t fileTypeOf(const QString& path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & S_IFMT;
}

void pressMiniature(FormFixture& f, QPoint pixel)
{
    QTest::mousePress(f->Picture4->client(), Qt::LeftButton, {}, pixel);
    QTest::mouseRelease(f->Picture4->client(), Qt::LeftButton, {}, pixel);
}

// Records the printer that page setup was shown over, and may act as the
// person would in the dialog.
class PrinterRecorder : public ScriptedPrompter {
public:
    QPrinter* printer = nullptr;
    std::function<void(QPrinter&)> choose;

    bool setUpPrinter(QWidget* owner, QPrinter& p, const QString& title) override
    {
        printer = &p;
        if (choose)
            choose(p);
        return ScriptedPrompter::setUpPrinter(owner, p, title);
    }
};

QFileInfoList pdfsIn(const QString& folder)
{
    return QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
}

// What the person sees while a command runs: the cursor every tenth of a
// second and whether the window repaints what is asked of it meanwhile.
class WaitWatcher : public QObject {
public:
    explicit WaitWatcher(QWidget& window) : window_(window)
    {
        window.installEventFilter(this);
        connect(&tick_, &QTimer::timeout, this, [this] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            cursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
            window_.update();
        });
        tick_.start(100);
    }

    QList<Qt::CursorShape> cursors;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint && !cursors.isEmpty())
            ++paints;
        return false;
    }

private:
    QWidget& window_;
    QTimer tick_;
};

// Runs a menu command and returns how long it took, in milliseconds.
qint64 timed(FormFixture& f, const QString& menuItem)
{
    QElapsedTimer clock;
    clock.start();
    f.trigger(menuItem);
    return clock.elapsed();
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void firstPrintAsksToEnterThePreview_data();
    void firstPrintAsksToEnterThePreview();
    void previewButtonAloneDoesNotUnlockPrinting();
    void printsTheSealSquareAtThePosition_data();
    void printsTheSealSquareAtThePosition();
    void printsTheImageLastComposed();
    void printsInGrayWhenGrayIsChosen();
    void failedPrintIsReportedAndLaterPrintsWork_data();
    void failedPrintIsReportedAndLaterPrintsWork();
    void failedPrintToAFileKeepsTheEarlierFile_data();
    void failedPrintToAFileKeepsTheEarlierFile();
    void printToSomethingNotAFileLeavesIt_data();
    void printToSomethingNotAFileLeavesIt();
    void printThroughALinkWritesTheLinkedFile();
    void printsUnderTheLongestNames_data();
    void printsUnderTheLongestNames();
    void printsThroughTheSystemQueue();
    void pageSetupLeavesCancelErrorOn_data();
    void pageSetupLeavesCancelErrorOn();
    void pageSetupChoicesReachPrinting();
    void realPageSetupDialogShowsThePrintingPrinter();
    void silentPrintServerEndsTheCommandInTime_data();
    void silentPrintServerEndsTheCommandInTime();
    void printToAFileNeedsNoPrintServer();
    void refusingPrintServerAnswersAtOnce_data();
    void refusingPrintServerAnswersAtOnce();

private:
    QTemporaryDir dir_;
};

void PrintingTest::firstPrintAsksToEnterThePreview_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addRow("No") << false;
    QTest::addRow("Yes") << true;
}

void PrintingTest::firstPrintAsksToEnterThePreview()
{
    QFETCH(bool, yes);
    FormFixture f;
    const QString pdf = dir_.filePath(QStringLiteral("asked.pdf"));
    QFile::remove(pdf);
    printToPdf(f, pdf);
    f.prompter.messageAnswers = {yes ? MessageAnswer::Yes : MessageAnswer::No};

    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    const Shown& question = f.prompter.last();
    QCOMPARE(question.text, kQuestion);
    QCOMPARE(question.title, QString());
    QCOMPARE(question.icon, MessageIcon::None);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.defaultAnswer, MessageAnswer::Yes);
    QCOMPARE(f->state.PrintPreviewShown, yes);
    QCOMPARE(f->Picture3->isVisible(), yes);
    QVERIFY(!QFile::exists(pdf));

    // Only a Yes unlocks printing; a No asks again.
    f.trigger(QStringLiteral("mnuFilePrint"));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), yes ? 1 : 2);
    QCOMPARE(QFile::exists(pdf), yes);
}

void PrintingTest::previewButtonAloneDoesNotUnlockPrinting()
{
    FormFixture f;
    const QString pdf = dir_.filePath(QStringLiteral("button.pdf"));
    printToPdf(f, pdf);

    f.click(f->Command[4]);
    QVERIFY(f->Picture3->isVisible());
    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    QCOMPARE(f.prompter.last().text, kQuestion);
    QVERIFY(!f->state.PrintPreviewShown);
    QVERIFY(!QFile::exists(pdf));
}

void PrintingTest::printsTheSealSquareAtThePosition_data()
{
    // A press on the miniature, in its pixels (15 twips each), and the seal's
    // corner in millimetres of the printable area: 0.2 mm per twip, 180
    // twips before the press.
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPointF>("cornerMm");
    QTest::addRow("before any press") << false << QPoint() << QPointF(0, 0);
    QTest::addRow("inside the page") << true << QPoint(40, 20) << QPointF(84, 24);
    QTest::addRow("negative x, clipped") << true << QPoint(4, 40) << QPointF(-24, 84);
    QTest::addRow("negative y, clipped") << true << QPoint(50, 2) << QPointF(114, -30);
    QTest::addRow("near the right edge, clipped") << true << QPoint(66, 80) << QPointF(162, 204);
    QTest::addRow("near the bottom edge, clipped") << true << QPoint(20, 100) << QPointF(24, 264);
}

void PrintingTest::printsTheSealSquareAtThePosition()
{
    QFETCH(bool, pressed);
    QFETCH(QPoint, press);
    QFETCH(QPointF, cornerMm);
    FormFixture f;
    const QString pdf = dir_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    printToPdf(f, pdf);
    if (pressed)
        pressMiniature(f, press);
    composeSolidSeal(f);

    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    const QImage page = renderPage(pdf);
    QVERIFY(!page.isNull());
    const QRectF expected = onPage(f->printer.device(), QRectF(cornerMm, QSizeF(kSealMm, kSealMm)));
    const QRectF printed = inkMm(page);
    QVERIFY2(nearlyEqual(printed, expected),
             qPrintable(describe(printed) + QStringLiteral(" printed, ") + describe(expected) + " expected"));
}

void PrintingTest::printsTheImageLastComposed()
{
    FormFixture f;
    const QString pdf = dir_.filePath(QStringLiteral("last.pdf"));
    printToPdf(f, pdf);
    f.createAndSelect(ElementKind::Rectangle);
    f.press(600, 900);
    f.move(2400, 3000);
    f.release(2400, 3000);
    f.trigger(QStringLiteral("mnuFilePrintPreview"));
    const QImage composed = f->Picture3->Image().copy();
    const QRect ink = inkPixels(composed);
    QVERIFY(!ink.isEmpty());

    // Leaving the preview, adding to the design and another seal colour
    // change nothing until the next preview.
    f.click(f->Command[5]);
    QVERIFY(!f->Picture3->isVisible());
    f.createAndSelect(ElementKind::Circle);
    f.prompter.colorAnswers = {0x000000FFu};
    f.click(f->Picture5->client());
    QCOMPARE(f->Picture5->BackColor(), 0x000000FFu);
    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    const QImage page = renderPage(pdf).convertToFormat(QImage::Format_RGB32);
    const double mmPerPixel = kSealMm / composed.width();
    const QRectF expected = onPage(f->printer.device(), QRectF(ink.left() * mmPerPixel, ink.top() * mmPerPixel,
                                                              ink.width() * mmPerPixel, ink.height() * mmPerPixel));
    // The renderer samples inner pixels of the picture, so their edges are
    // good to one picture pixel only.
    const QRectF printed = inkMm(page);
    QVERIFY2(nearlyEqual(printed, expected, mmPerPixel),
             qPrintable(describe(printed) + QStringLiteral(" printed, ") + describe(expected) + " expected"));
    // The ink is the blue composed in, not the red chosen later (the
    // renderer blends the dots' edges, so no exact colour is asked).
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isInk(page.pixel(x, y)))
                QVERIFY(qBlue(page.pixel(x, y)) > qRed(page.pixel(x, y)) + 50);
    // Sent without lossy compression, which would smear the dots on paper.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("/DCTDecode"));
}

void PrintingTest::printsInGrayWhenGrayIsChosen()
{
    FormFixture f;
    const QString pdf = dir_.filePath(QStringLiteral("gray.pdf"));
    printToPdf(f, pdf);
    f->printer.device().setColorMode(QPrinter::GrayScale); // as page setup may
    f.trigger(QStringLiteral("mnuFilePrintPreview"));
    f->Picture3->imageBuffer().fill(Qt::blue);

    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    const QImage page = renderPage(pdf).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!inkMm(page).isEmpty());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            QVERIFY(qRed(page.pixel(x, y)) == qBlue(page.pixel(x, y)));
}

void PrintingTest::failedPrintIsReportedAndLaterPrintsWork_data()
{
    // Neither a printer nor a file, or a file that cannot be made.
    QTest::addColumn<QString>("badOutput");
    QTest::addColumn<QString>("message");
    QTest::addRow("nowhere to print") << QString() << kPrinterFailed;
    const QString missing = dir_.filePath(QStringLiteral("missing/seal.pdf"));
    QTest::addRow("folder missing") << missing << fileFailed(missing, qt_error_string(ENOENT));
}

void PrintingTest::failedPrintIsReportedAndLaterPrintsWork()
{
    QFETCH(QString, badOutput);
    QFETCH(QString, message);
    FormFixture f;
    QPrinter& printer = f->printer.device();
    if (badOutput.isEmpty()) {
        // What Qt starts with when the system has no printer.
        printer.setOutputFileName(QString());
        printer.setPrinterName(QString());
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    } else {
        printToPdf(f, badOutput);
    }
    composeSolidSeal(f);

    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    QCOMPARE(f.prompter.last().icon, MessageIcon::Warning);
    QCOMPARE(f.prompter.last().text, message);
    if (!badOutput.isEmpty())
        QVERIFY(!QFile::exists(badOutput));

    // A file chosen afterwards, as page setup would, is printed to.
    const QString pdf = dir_.filePath(QStringLiteral("after-failure-%1.pdf").arg(QTest::currentDataTag()));
    f->printer.device().setOutputFileName(pdf);
    QCOMPARE(f->printer.device().outputFileName(), pdf);
    f.trigger(QStringLiteral("mnuFilePrint"));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    QVERIFY(QFile::exists(pdf));
}

void PrintingTest::failedPrintToAFileKeepsTheEarlierFile_data()
{
    // The cause the message gives.
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("cause");
    QTest::addRow("disk full") << int(FullDisk) << qt_error_string(ENOSPC);
    QTest::addRow("disk filling up during the print") << int(DiskFillingUp) << qt_error_string(ENOSPC);
    QTest::addRow("past the file-size limit") << int(FileSizeLimitReached) << qt_error_string(EFBIG);
    // As root, the folder is on a file system mounted read-only.
    QTest::addRow("folder not writable") << int(FolderNotWritable)
                                         << qt_error_string(geteuid() == 0 ? EROFS : EACCES);
}

// A page that cannot be written whole leaves the earlier file and names why.
void PrintingTest::failedPrintToAFileKeepsTheEarlierFile()
{
    QFETCH(int, obstacle);
    QFETCH(QString, cause);
    const bool root = geteuid() == 0; // permissions stop no one then: a read-only disk does
    const bool onSmallDisk =
        obstacle == FullDisk || obstacle == DiskFillingUp || (obstacle == FolderNotWritable && root);
    SmallDisk disk;
    if (onSmallDisk && !disk.mount(QStringLiteral("64k")))
        QSKIP("no tmpfs can be mounted here (needs root)");
    const QString pdf = disk.path() + QStringLiteral("/seal.pdf");
    writeFile(pdf, "the earlier page");
    FormFixture f;
    printToPdf(f, pdf);
    f->printer.device().setPageOrientation(QPageLayout::Landscape); // as page setup may
    composeNoisySeal(f);

    std::optional<FileSizeLimit> limit;
    switch (obstacle) {
    case FullDisk: fillDisk(disk.path()); break;
    case DiskFillingUp: break;
    case FileSizeLimitReached: limit.emplace(64 * 1024); break;
    case FolderNotWritable:
        QVERIFY(root ? disk.remount(QStringLiteral("ro"))
                     : QFile::setPermissions(disk.path(), QFile::ReadOwner | QFile::ExeOwner));
        break;
    }
    const QStringList held = entriesOf(disk.path());
    f.trigger(QStringLiteral("mnuFilePrint"));
    limit.reset();

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    QCOMPARE(f.prompter.last().icon, MessageIcon::Warning);
    QCOMPARE(f.prompter.last().text, fileFailed(pdf, cause));
    QCOMPARE(readAll(pdf), QByteArray("the earlier page"));
    QCOMPARE(entriesOf(disk.path()), held);

    // With room again, the page replaces the earlier one.
    if (onSmallDisk)
        QVERIFY(disk.remount(QStringLiteral("rw,size=8m")));
    else
        QVERIFY(QFile::setPermissions(disk.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    f.trigger(QStringLiteral("mnuFilePrint"));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    const QImage page = renderPage(pdf);
    QVERIFY(!page.isNull());
    QVERIFY(page.width() > page.height());
}

void PrintingTest::printToSomethingNotAFileLeavesIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::addRow("named pipe") << "pipe" << kNotAFile; // whose opening would wait for a reader for ever
    QTest::addRow("folder") << "folder" << kNotAFile;
    // Renaming the page over it would replace the link by a file of its name.
    QTest::addRow("link to nothing") << "link" << qt_error_string(ENOENT);
}

void PrintingTest::printToSomethingNotAFileLeavesIt()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("seal.pdf"));
    const QByteArray native = QFile::encodeName(target);
    if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(native.constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(target));
    else
        QCOMPARE(symlink("gone.pdf", native.constData()), 0);
    const mode_t type = fileTypeOf(target);
    FormFixture f;
    printToPdf(f, target);
    composeSolidSeal(f);

    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    QCOMPARE(f.prompter.last().text, fileFailed(target, cause));
    QCOMPARE(fileTypeOf(target), type);
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("seal.pdf")});
}

void PrintingTest::printThroughALinkWritesTheLinkedFile()
{
    QTemporaryDir folder;
    const QString linked = folder.filePath(QStringLiteral("kept.pdf"));
    const QString link = folder.filePath(QStringLiteral("seal.pdf"));
    writeFile(linked, "the earlier page");
    QVERIFY(QFile::link(linked, link));
    FormFixture f;
    printToPdf(f, link);
    composeSolidSeal(f);

    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    QCOMPARE(QFileInfo(link).symLinkTarget(), linked);
    QVERIFY(!renderPage(linked).isNull());
    QCOMPARE(entriesOf(folder.path()), (QStringList{QStringLiteral("kept.pdf"), QStringLiteral("seal.pdf")}));
    QCOMPARE(f->printer.device().outputFileName(), link);
}

void PrintingTest::printsUnderTheLongestNames_data()
{
    // The page is written beside the name first, under a name that must fit too.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::addRow("250 bytes") << QString(246, QLatin1Char('s')) + QStringLiteral(".pdf") << false;
    QTest::addRow("255 bytes, replacing a file") << QString(251, QLatin1Char('s')) + QStringLiteral(".pdf") << true;
    QTest::addRow("254 bytes of two-byte letters") << QString(127, QChar(0x0436)) << false;
}

void PrintingTest::printsUnderTheLongestNames()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(name);
    if (existing)
        writeFile(pdf, "the earlier page");
    FormFixture f;
    printToPdf(f, pdf);
    composeSolidSeal(f);

    f.trigger(QStringLiteral("mnuFilePrint"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    QVERIFY(!renderPage(pdf).isNull());
    QCOMPARE(entriesOf(folder.path()), QStringList{name});
}

void PrintingTest::printsThroughTheSystemQueue()
{
    if (qEnvironmentVariableIsEmpty("LORVANE_CUPS_TEST"))
        QSKIP("no print queue set up (LORVANE_CUPS_TEST unset)");
    const QString outFolder = qEnvironmentVariable("LORVANE_CUPS_PDF_DIR");
    QVERIFY(!outFolder.isEmpty());
    const QString queue = QPrinterInfo::defaultPrinter().printerName();
    QVERIFY2(!queue.isEmpty(), "no default printer");
    FormFixture f;
    QPrinter& printer = f->printer.device();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(queue);
    QCOMPARE(printer.printerName(), queue);
    pressMiniature(f, QPoint(40, 20));
    composeSolidSeal(f);
    // cups-pdf names a job's file after its title, so a job may replace an
    // older file: the job is a file that is new or changed since the print.
    QMap<QString, QDateTime> before;
    for (const QFileInfo& file : pdfsIn(outFolder))
        before.insert(file.fileName(), file.lastModified());

    f.trigger(QStringLiteral("mnuFilePrint"));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);

    // The file is complete once it renders.
    QImage page;
    const QDeadlineTimer deadline(30000);
    while (page.isNull() && !deadline.hasExpired()) {
        QTest::qWait(250);
        for (const QFileInfo& file : pdfsIn(outFolder))
            if (before.value(file.fileName()) != file.lastModified())
                page = renderPage(file.filePath());
    }
    QVERIFY2(!page.isNull(), "no job arrived from the queue within 30 s");
    const QRectF expected = onPage(printer, QRectF(84, 24, kSealMm, kSealMm));
    const QRectF printed = inkMm(page);
    QVERIFY2(nearlyEqual(printed, expected),
             qPrintable(describe(printed) + QStringLiteral(" printed, ") + describe(expected) + " expected"));
}

void PrintingTest::pageSetupLeavesCancelErrorOn_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::addRow("cancelled") << false;
    QTest::addRow("confirmed") << true;
}

void PrintingTest::pageSetupLeavesCancelErrorOn()
{
    QFETCH(bool, confirmed);
    FormFixture f;
    CommonDialog& dialog = f->dlgCommonDialog;
    dialog.Filter = QStringLiteral("Bitmaps|*.bmp");
    dialog.FileName = QStringLiteral("before.bmp");
    f.prompter.printerAnswers = {confirmed};

    f.trigger(QStringLiteral("mnuFilePageSetup"));

    QCOMPARE(f.prompter.count(QStringLiteral("printer")), 1);
    QCOMPARE(f.prompter.last().title, QStringLiteral("Page Setup"));
    QCOMPARE(dialog.DialogTitle, QStringLiteral("Page Setup"));
    QVERIFY(dialog.CancelError);
    QCOMPARE(dialog.Filter, QStringLiteral("Bitmaps|*.bmp"));
    QCOMPARE(dialog.FileName, QStringLiteral("before.bmp"));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);

    // A cancelled colour dialog now ends in a failure: the seal colour stays.
    f.click(f->Picture5->client());
    QCOMPARE(f->Picture5->BackColor(), 0x00FF8080u);
}

void PrintingTest::pageSetupChoicesReachPrinting()
{
    PrinterRecorder recorder;
    FormFixture f;
    installPrompter(&recorder);
    const QString chosen = dir_.filePath(QStringLiteral("chosen-in-setup.pdf"));
    recorder.choose = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(chosen);
    };
    recorder.printerAnswers = {true};

    f.trigger(QStringLiteral("mnuFilePageSetup"));
    QCOMPARE(recorder.printer, &f->printer.device());
    composeSolidSeal(f);
    f.trigger(QStringLiteral("mnuFilePrint"));
    QCOMPARE(recorder.count(QStringLiteral("message")), 0);
    QVERIFY(QFile::exists(chosen));

    // The choice stays for every later print.
    QVERIFY(QFile::remove(chosen));
    f.trigger(QStringLiteral("mnuFilePrint"));
    QCOMPARE(recorder.count(QStringLiteral("message")), 0);
    QVERIFY(!renderPage(chosen).isNull());
}

void PrintingTest::realPageSetupDialogShowsThePrintingPrinter()
{
    FormFixture f;
    installPrompter(nullptr);
    QPrinter* shownOver = nullptr;
    QString title;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            shownOver = dialog->printer();
            title = dialog->windowTitle();
            dialog->reject();
        }
    });

    f.trigger(QStringLiteral("mnuFilePageSetup"));
    installPrompter(&f.prompter);

    QCOMPARE(shownOver, &f->printer.device());
    QCOMPARE(title, QStringLiteral("Page Setup"));
    QVERIFY(f->dlgCommonDialog.CancelError);
}

void PrintingTest::silentPrintServerEndsTheCommandInTime_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addRow("page setup") << QStringLiteral("mnuFilePageSetup");
    QTest::addRow("print") << QStringLiteral("mnuFilePrint");
}

void PrintingTest::silentPrintServerEndsTheCommandInTime()
{
    QFETCH(QString, menuItem);
    const qint64 bound = kPrintSystemWait.count();
    PrintServerStandIn server(PrintServerStandIn::Silent);
    FormFixture f;
    composeSolidSeal(f);

    for (int attempt = 1; attempt <= 2; ++attempt) {
        WaitWatcher watcher(f.form());
        const qint64 took = timed(f, menuItem);

        QVERIFY2(took >= bound - 50 && took < bound + 1000, qPrintable(QString::number(took) + " ms"));
        QCOMPARE(f.prompter.count(QStringLiteral("message")), attempt);
        QCOMPARE(f.prompter.last().text, kPrintServerSilent);
        QCOMPARE(f.prompter.last().title, QStringLiteral("Lorvane"));
        QCOMPARE(f.prompter.last().icon, MessageIcon::Warning);
        QCOMPARE(f.prompter.count(QStringLiteral("printer")), 0);
        // The window repainted under the busy cursor throughout, which is gone afterwards.
        QVERIFY(watcher.cursors.size() >= 20);
        QCOMPARE(watcher.cursors.count(Qt::WaitCursor), watcher.cursors.size());
        QVERIFY(watcher.paints >= 10);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
    // The second attempt waited for the question still unanswered.
    QCOMPARE(server.connections(), 1);

    // Once the server answers, the next attempt goes on as it would have.
    server.answer();
    QVERIFY(timed(f, menuItem) < bound / 2);
    if (menuItem == QLatin1String("mnuFilePageSetup")) {
        QCOMPARE(f.prompter.count(QStringLiteral("printer")), 1);
        QCOMPARE(f.prompter.count(QStringLiteral("message")), 2);
    } else if (f.prompter.count(QStringLiteral("message")) > 2) {
        // Whether a printer takes the page depends on the machine's print system.
        QCOMPARE(f.prompter.last().text, kPrinterFailed);
    }
    QVERIFY(server.connections() > 1);
}

// A file chosen while the print server answered needs it no more.
void PrintingTest::printToAFileNeedsNoPrintServer()
{
    FormFixture f;
    const QString pdf = dir_.filePath(QStringLiteral("while-silent.pdf"));
    printToPdf(f, pdf);
    composeSolidSeal(f);
    PrintServerStandIn server(PrintServerStandIn::Silent);

    QVERIFY(timed(f, QStringLiteral("mnuFilePrint")) < kPrintSystemWait.count() / 2);

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    QVERIFY(!renderPage(pdf).isNull());
    QCOMPARE(server.connections(), 0);
}

void PrintingTest::refusingPrintServerAnswersAtOnce_data()
{
    silentPrintServerEndsTheCommandInTime_data();
}

void PrintingTest::refusingPrintServerAnswersAtOnce()
{
    QFETCH(QString, menuItem);
    const PrintServerAddress nobodyListens("127.0.0.1:1");
    FormFixture f;
    composeSolidSeal(f);

    QVERIFY(timed(f, menuItem) < 1000);

    const int messages = f.prompter.count(QStringLiteral("message"));
    if (menuItem == QLatin1String("mnuFilePageSetup")) {
        QCOMPARE(f.prompter.count(QStringLiteral("printer")), 1);
        QCOMPARE(messages, 0);
    } else if (messages > 0) {
        // The server that refused was asked only off the window's thread:
        // this one asks the machine's own print system, which may print.
        QCOMPARE(messages, 1);
        QCOMPARE(f.prompter.last().text, kPrinterFailed);
    }
}

QTEST_MAIN(PrintingTest)
#include "test_printing.moc"
