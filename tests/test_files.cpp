#include "form_fixture.h"
#include "test_helpers.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace lorvane;
using namespace lorvane::test;

namespace {

// The filter Open is expected to put into the shared dialog. Save does not set one, so this value
// is still there when a save follows an open.
const QString kAllFiles = QStringLiteral("All Files (*.*)|*.*");

// Bitmap headers store numbers with the low byte first, while QDataStream reads the high byte
// first unless told otherwise. If the data ends before offset + 4 the result is 0.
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
    // A resolution of 0, which a short or incomplete header also yields, gives 0 mm instead of a
    // division by zero. The height in a bitmap header may be negative (rows stored top down),
    // hence the absolute value. For example, 709 pixels at 11811 per metre are 1000 * 709 / 11811
    // = 60.03 mm.
    const qint32 dotsPerMetre = headerField(bmp, resolutionOffset);
    return dotsPerMetre > 0 ? 1000.0 * std::abs(headerField(bmp, sizeOffset)) / dotsPerMetre : 0;
}

double bmpWidthMm(const QByteArray& bmp)
{
    // The width stands at byte 18 of the file and the horizontal resolution at byte 38; the
    // vertical pair follows four bytes after each.
    return headerMm(bmp, 18, 38);
}

double bmpHeightMm(const QByteArray& bmp)
{
    return headerMm(bmp, 22, 42);
}

// A failed QCOMPARE leaves just this helper, so the calling test runs on, though it is already
// marked as failed.
void compareImages(const QImage& actual, const QImage& expected)
{
    QCOMPARE(actual.size(), expected.size());
    // Both sides are brought to one pixel format first, because an image read back from a file may
    // use another format than the control's and would then compare by more than its colours.
    QCOMPARE(actual.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

// A design with ink in the seal colour, so a blank or recoloured file shows.
void composeDesign(FormFixture& f)
{
    f.createAndSelect(ElementKind::Rectangle);
    f.press(600, 900);
    f.move(2400, 3000);
    f.release(2400, 3000);
    // This click is what fills Picture3; without it a save writes the blank image, as
    // saveBeforeAnyPreviewWritesTheBlankImage relies on.
    f.click(f->Command[4]);
}

// The mask drops the top byte, which holds no colour in this format. An image without pixels
// counts as blank too, since the loops then find nothing to object to.
bool isBlankWhite(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

// Every node under the folder, links not followed, with what it holds (a
// file's bytes, a link's target, a device's number), so that any change shows.
QStringList folderState(const QString& folder)
{
    QStringList state;
    // The System flag brings in pipes, device nodes and links that lead nowhere, and Hidden brings
    // in dot files, so a temporary file left behind by a save shows up as well.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray native = QFile::encodeName(path);
        struct stat status {};
        // lstat describes a link itself and not what it leads to, so a link replaced by a regular
        // file changes its line.
        if (::lstat(native.constData(), &status) != 0)
            qFatal("cannot look at %s", native.constData());
        // The mode is written in octal with its type bits: a regular file with permissions 644
        // reads 100644. Folders and pipes get no more than this; opening a pipe to read it could
        // block.
        QString line = QDir(folder).relativeFilePath(path) + QStringLiteral(" mode %1").arg(status.st_mode, 0, 8);
        if (S_ISREG(status.st_mode)) {
            line += QStringLiteral(" sha1 ")
                + QString::fromLatin1(QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1).toHex());
        } else if (S_ISLNK(status.st_mode)) {
            // readlink adds no terminating zero. The array starts out zeroed and one byte is held
            // back, so the target stays a proper string.
            char target[4096] = {};
            if (::readlink(native.constData(), target, sizeof target - 1) < 0)
                qFatal("cannot read the link %s", native.constData());
            line += QStringLiteral(" -> ") + QFile::decodeName(target);
        } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
            line += QStringLiteral(" device %1").arg(status.st_rdev);
        }
        state << line;
    }
    // The iterator promises no order, and two lists of the same folder must compare equal.
    state.sort();
    return state;
}

// Something standing at the name a save is given, made in the test's folder
// and undone when it goes (mounts, the file size limit, permissions). Where
// this machine cannot make it (a device node or a mount needs root), skip says why.
class SaveTarget {
public:
    // Checks that fail in here merely leave the constructor, so the caller has to look at
    // QTest::currentTestFailed() before it uses the object.
    SaveTarget(const QString& kind, const QString& folder);
    ~SaveTarget();
    SaveTarget(const SaveTarget&) = delete;
    SaveTarget& operator=(const SaveTarget&) = delete;

    // The name to give to the save. It starts as seal.bmp in the folder and is moved elsewhere by
    // the kinds that need another place.
    QString path;
    QString skip;

private:
    // A small tmpfs at folder/disk holding an old seal, read-only if asked.
    void mountDisk(const QString& folder, bool readOnly);

    // These three tell the destructor what to undo: the mount point, the earlier size limit and
    // the folder whose permissions were reduced. Each stays empty for the kinds that don't touch
    // it.
    QByteArray mounted_;
    std::optional<rlimit> sizeLimit_;
    QString locked_;
};

// A short recognisable content for whatever stands at or near the name, so a save that overwrites
// it changes the hash in folderState.
const QByteArray kOldSeal("the old seal");

SaveTarget::SaveTarget(const QString& kind, const QString& folder)
{
    const QDir dir(folder);
    path = dir.filePath(QStringLiteral("seal.bmp"));
    const QByteArray name = QFile::encodeName(path);
    // A failed check inside these helpers returns from the helper alone; the rest of the
    // constructor still runs.
    const auto makePipe = [](const QString& at) { QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0644), 0); };
    const auto makeFolder = [](const QString& at) {
        QVERIFY(QDir().mkdir(at));
        writeFile(QDir(at).filePath(QStringLiteral("inside.txt")), kOldSeal);
    };
    // The target is stored as given, so a bare name such as "real" is looked up in the folder that
    // holds the link.
    const auto link = [&name](const char* target) { QCOMPARE(::symlink(target, name.constData()), 0); };

    if (kind == QLatin1String("folder missing")) {
        path = dir.filePath(QStringLiteral("missing/seal.bmp"));
    } else if (kind == QLatin1String("parent is a file")) {
        writeFile(dir.filePath(QStringLiteral("notes.txt")), kOldSeal);
        path = dir.filePath(QStringLiteral("notes.txt/seal.bmp"));
    } else if (kind == QLatin1String("device node")) {
        // A copy of /dev/full: a rename over it must not reach the real one.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            skip = QStringLiteral("making a device node needs root");
    } else if (kind == QLatin1String("named pipe")) {
        makePipe(path);
    } else if (kind == QLatin1String("folder")) {
        makeFolder(path);
    } else if (kind == QLatin1String("link to a folder")) {
        makeFolder(dir.filePath(QStringLiteral("real")));
        link("real");
    } else if (kind == QLatin1String("link to a named pipe")) {
        makePipe(dir.filePath(QStringLiteral("pipe")));
        link("pipe");
    } else if (kind == QLatin1String("link to nothing")) {
        link("gone.bmp");
    } else if (kind == QLatin1String("full disk")) {
        mountDisk(folder, false);
    } else if (kind == QLatin1String("read-only file system")) {
        mountDisk(folder, true);
    } else if (kind == QLatin1String("file size limit")) {
        writeFile(path, kOldSeal);
        rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        // The old limit is kept before the new one is set, so the destructor can restore it even
        // if the setrlimit below fails its check.
        sizeLimit_ = limit;
        // Lowering just the soft limit leaves the hard one alone, and a process may raise its soft
        // limit up to that again without being root. The old seal is written earlier, while the
        // former limit still holds.
        limit.rlim_cur = 64 * 1024; // far below the seal's bitmap
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        // A write past the limit then fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
    } else if (kind == QLatin1String("folder without write permission")) {
        // Root passes the permission check that this case depends on, so the save would succeed
        // and the row would prove nothing.
        if (::geteuid() == 0) {
            skip = QStringLiteral("root writes into any folder");
            return;
        }
        // Recorded before the folder is made, so that an early return from a failed check below
        // still lets the destructor give the permissions back.
        locked_ = dir.filePath(QStringLiteral("locked"));
        QVERIFY(dir.mkdir(QStringLiteral("locked")));
        path = QDir(locked_).filePath(QStringLiteral("seal.bmp"));
        writeFile(path, kOldSeal);
        // With read and search permission left, the old seal can still be found and read, which
        // folderState needs, but no entry can be added, renamed or removed. The seal's own mode is
        // untouched, so the EACCES expected by the test comes from the folder.
        QVERIFY(QFile::setPermissions(locked_, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        qFatal("no save target %s", qPrintable(kind));
    }
}

// On a failed mount this sets skip and leaves path and mounted_ as they were, so nothing is
// unmounted later.
void SaveTarget::mountDisk(const QString& folder, bool readOnly)
{
    const QString disk = QDir(folder).filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    const QByteArray at = QFile::encodeName(disk);
    if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k") != 0) {
        skip = QStringLiteral("mounting a small file system needs root");
        return;
    }
    // Set as soon as the mount exists: the checks that follow may return early, and the folder
    // can't be removed while something is mounted in it.
    mounted_ = at;
    path = QDir(disk).filePath(QStringLiteral("seal.bmp"));
    // The old seal has to be written while the disk still accepts writes; read-only comes
    // afterwards as a remount of the same file system.
    writeFile(path, kOldSeal);
    if (readOnly)
        QCOMPARE(::mount("tmpfs", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
}

// Undoes what the constructor recorded and does nothing for the other kinds, whose files go with
// the temporary folder. It runs early when the test resets its optional, otherwise at the end of
// the test, ahead of the QTemporaryDir declared before it.
SaveTarget::~SaveTarget()
{
    // A lazy unmount detaches the disk even if a file on it is still open, so the temporary folder
    // can be cleared.
    if (!mounted_.isEmpty())
        ::umount2(mounted_.constData(), MNT_DETACH);
    // The limit applies to the whole process. Left in place, it would make later saves in this
    // test and in the following rows fail.
    if (sizeLimit_) {
        ::setrlimit(RLIMIT_FSIZE, &*sizeLimit_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // Without write permission on the folder its content could not be deleted along with the
    // temporary folder.
    if (!locked_.isEmpty())
        QFile::setPermissions(locked_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name without it. Each row gets a
// fresh temporary folder and a fresh form, so rows don't depend on one another.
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
    void saveThroughALinkReplacesItsFileAndKeepsTheLink_data();
    void saveThroughALinkReplacesItsFileAndKeepsTheLink();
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
    // The file written beside it first must fit the folder too.
    QTest::addRow("name of 255 bytes") << QString(251, QLatin1Char('s')) + QStringLiteral(".bmp") << true;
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
    // Guards the comparison further down: if the picture were blank, a save that writes a blank
    // file would pass as well.
    QVERIFY(!isBlankWhite(f->Picture3->Image()));
    f.prompter.fileAnswers = {path};

    f.trigger(QStringLiteral("mnuFileSave"));

    QCOMPARE(f.prompter.count(QStringLiteral("save")), 1);
    QCOMPARE(f.prompter.last().title, QStringLiteral("assddddd"));
    QCOMPARE(f->dlgCommonDialog.FileName, path);
    // One file under the chosen name means that no extension was added and no visible helper file
    // was left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{name});
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("BM"));
    QImage saved;
    // The format is named explicitly, so the loader does not choose one itself and seal.png has to
    // hold a real bitmap.
    QVERIFY(saved.loadFromData(bytes, "BMP"));
    compareImages(saved, f->Picture3->Image());
    // The header keeps whole pixels and whole dots per metre, so 60 mm can't be hit exactly; 60.03
    // passes and 60.06 does not.
    QVERIFY2(std::abs(bmpWidthMm(bytes) - 60) < 0.05, qPrintable(QString::number(bmpWidthMm(bytes))));
    QVERIFY2(std::abs(bmpHeightMm(bytes) - 60) < 0.05, qPrintable(QString::number(bmpHeightMm(bytes))));
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
}

void FilesTest::saveBeforeAnyPreviewWritesTheBlankImage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blank.bmp"));
    FormFixture f;
    // The element exists and is selected, but nothing has been composed, so Picture3 is still
    // white and that is what must reach the file.
    f.createAndSelect(ElementKind::Rectangle);
    f.prompter.fileAnswers = {path};

    f.trigger(QStringLiteral("mnuFileSave"));

    QImage saved;
    QVERIFY(saved.loadFromData(readAll(path), "BMP"));
    compareImages(saved, f->Picture3->Image());
    QVERIFY(isBlankWhite(saved));
}

// The second row differs in that a page setup leaves CancelError on, and a cancelled save then has
// to end just as quietly.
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
    // No answer is queued in this test, which the prompter takes as a Cancel.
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
    // The save leaves this flag as it found it: false on a new form, true once a page setup has
    // run.
    QCOMPARE(f->dlgCommonDialog.CancelError, afterPageSetup);
    QCOMPARE(f->dlgCommonDialog.FileName, offered);
    QVERIFY(QDir(dir.path()).isEmpty());
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
}

// The system's causes are built with qt_error_string, so they match the language and wording of
// the machine the test runs on.
void FilesTest::unwritableNameKeepsWhatWasThereAndTellsWhy_data()
{
    // Each row names what stands at the name (see SaveTarget); the column is
    // the cause the message gives.
    QTest::addColumn<QString>("cause");
    // Used where something exists at the name, directly or through a link, that is not a regular
    // file. There is no error number for it, so the program's own words are expected.
    const QString notAFile = QStringLiteral("это не обычный файл");
    QTest::addRow("folder missing") << qt_error_string(ENOENT);
    QTest::addRow("parent is a file") << qt_error_string(ENOTDIR);
    QTest::addRow("device node") << notAFile;
    QTest::addRow("named pipe") << notAFile;
    QTest::addRow("folder") << notAFile;
    QTest::addRow("link to a folder") << notAFile;
    QTest::addRow("link to a named pipe") << notAFile;
    // A link that leads nowhere counts as a missing file, and gone.bmp must not be created through
    // it.
    QTest::addRow("link to nothing") << qt_error_string(ENOENT);
    QTest::addRow("full disk") << qt_error_string(ENOSPC);
    QTest::addRow("file size limit") << qt_error_string(EFBIG);
    QTest::addRow("read-only file system") << qt_error_string(EROFS);
    QTest::addRow("folder without write permission") << qt_error_string(EACCES);
}

void FilesTest::unwritableNameKeepsWhatWasThereAndTellsWhy()
{
    QFETCH(QString, cause);
    QTemporaryDir dir;
    FormFixture f;
    composeDesign(f);
    // The row's name doubles as the kind of obstacle, so a row added to the data needs a matching
    // branch in SaveTarget. The optional allows the obstacle to be removed halfway through the
    // test, and in_place builds it there because the class can't be copied.
    std::optional<SaveTarget> made(std::in_place, QString::fromUtf8(QTest::currentDataTag()), dir.path());
    if (QTest::currentTestFailed())
        return;
    if (!made->skip.isEmpty())
        QSKIP(qPrintable(made->skip));
    // Taken after the obstacle is in place, so the list contains it and shows if the save replaced
    // or removed it.
    const QStringList before = folderState(dir.path());
    f.prompter.fileAnswers = {made->path};

    f.trigger(QStringLiteral("mnuFileSave"));

    // This covers the old content and also helper files: a save that failed halfway may leave
    // nothing new behind.
    QCOMPARE(folderState(dir.path()), before);
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    // Read before the next save, which adds its own dialog to what the prompter has shown.
    const Shown& message = f.prompter.last();
    QCOMPARE(message.icon, MessageIcon::Warning);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.text, QStringLiteral("Печать не сохранена в файл %1: %2").arg(made->path, cause));

    // The program goes on: the next save to a good name works.
    made.reset();
    // This name lies directly in the temporary folder, outside the small disk and the locked
    // folder. The size limit would reach it there too, so the obstacle has to be gone by now.
    const QString good = dir.filePath(QStringLiteral("good.bmp"));
    f.prompter.fileAnswers = {good};
    f.trigger(QStringLiteral("mnuFileSave"));
    // Still the one message from the failed save, so the good one raised none.
    QCOMPARE(f.prompter.count(QStringLiteral("message")), 1);
    QVERIFY(readAll(good).startsWith("BM"));
}

void FilesTest::saveThroughALinkReplacesItsFileAndKeepsTheLink_data()
{
    // The name saved to, then each link's target in turn; the last is the file.
    QTest::addColumn<QStringList>("chain");
    QTest::addRow("link to a file") << QStringList{"seal.bmp", "real.bmp"};
    QTest::addRow("link into another folder") << QStringList{"seal.bmp", "kept/real.bmp"};
    QTest::addRow("link to a link") << QStringList{"seal.bmp", "middle.bmp", "real.bmp"};
}

void FilesTest::saveThroughALinkReplacesItsFileAndKeepsTheLink()
{
    QFETCH(QStringList, chain);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    const QString file = dir.filePath(chain.last());
    writeFile(file, kOldSeal);
    // Links each name to the one after it, so a chain of n names makes n - 1 links. The targets
    // are relative, which works because the links themselves lie in the top folder.
    for (int n = 0; n + 1 < chain.size(); ++n)
        QCOMPARE(::symlink(QFile::encodeName(chain[n + 1]).constData(),
                           QFile::encodeName(dir.filePath(chain[n])).constData()),
                 0);
    const QStringList before = folderState(dir.path());
    FormFixture f;
    composeDesign(f);
    f.prompter.fileAnswers = {dir.filePath(chain.first())};

    f.trigger(QStringLiteral("mnuFileSave"));

    QCOMPARE(f.prompter.count(QStringLiteral("message")), 0);
    QImage saved;
    // Read under the file's own name and not through the link, so a save that replaced the link
    // with a new file would find the old seal here and fail.
    QVERIFY(saved.loadFromData(readAll(file), "BMP"));
    compareImages(saved, f->Picture3->Image());
    // Nothing else changed: every link is there and leads where it did.
    const auto besidesTheFile = [&chain](QStringList state) {
        // The space after the name keeps the match to that one file. A link's line starts with the
        // link's name and merely ends in the target, so it stays in the list.
        state.removeIf([&chain](const QString& line) { return line.startsWith(chain.last() + QLatin1Char(' ')); });
        return state;
    };
    QCOMPARE(besidesTheFile(folderState(dir.path())), besidesTheFile(before));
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
    // A valid picture, so that if nothing is loaded it can't be blamed on a file that doesn't
    // decode.
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(picture, "BMP"));
    FormFixture f;
    composeDesign(f);
    const QStringList items = f.items();
    // A copy with its own pixels, so later drawing in the control can't change what it is compared
    // with.
    const QImage composed = f->Picture3->Image().copy();
    CommonDialog& dialog = f->dlgCommonDialog;
    // These values and the page setup below leave the dialog in a state that Open has to deal
    // with: it must replace the filter, title and cancel flag but offer the name already there.
    dialog.Filter = QStringLiteral("Bitmaps|*.bmp");
    dialog.FileName = QStringLiteral("earlier.bmp");
    f.trigger(QStringLiteral("mnuFilePageSetup"));
    // Queued after the page setup, although that one takes no answer from this queue.
    f.prompter.fileAnswers = {confirmed ? std::optional<QString>(picture) : std::nullopt};

    f.trigger(QStringLiteral("mnuFileOpen"));

    QCOMPARE(f.prompter.last().kind, QStringLiteral("open"));
    QCOMPARE(f.prompter.last().title, QStringLiteral("Open"));
    QCOMPARE(f.prompter.last().filter, kAllFiles);
    QCOMPARE(f.prompter.last().fileName, QStringLiteral("earlier.bmp"));
    QCOMPARE(dialog.DialogTitle, QStringLiteral("Open"));
    QCOMPARE(dialog.Filter, kAllFiles);
    QVERIFY(!dialog.CancelError);
    // A confirmed choice is remembered as the name and has no other effect; a Cancel keeps the
    // earlier name.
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
    // Open stores its filter and the picked name. Save then shows its own title with that filter
    // and name, and the empty answer cancels it, so both stay as they were.
    QTest::addRow("open, then save offers its filter and name")
        << QStringList{open, save} << QStringList{"@/picked.bmp", ""} << "assddddd" << kAllFiles
        << "@/picked.bmp" << false << QStringList();
    // Open creates no file; picked.bmp exists afterwards because the save was confirmed with that
    // name.
    QTest::addRow("open, then save confirmed")
        << QStringList{open, save} << QStringList{"@/picked.bmp", "@/picked.bmp"} << "assddddd" << kAllFiles
        << "@/picked.bmp" << false << QStringList{"picked.bmp"};
    // One answer for two steps: the page setup uses none, so the empty one goes to the save.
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
    // Three settings from different steps meet here: the filter and name from the open, the cancel
    // flag from the page setup and the title from the save.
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
    // Drops whatever was shown while the form was being built, so that the count below compares
    // with the steps alone.
    f.prompter.shown.clear();
    for (const QString& answer : answers)
        f.prompter.fileAnswers.push_back(answer.isEmpty() ? std::nullopt : std::optional<QString>(inFolder(answer)));

    for (const QString& step : steps)
        f.trigger(step);

    // One showing per step also means that no message appeared in between.
    QCOMPARE(f.prompter.shown.size(), static_cast<size_t>(steps.size()));
    const Shown& last = f.prompter.last();
    QCOMPARE(last.title, title);
    // The printer dialog is not compared by filter and name, but the values kept in the shared
    // dialog are still compared below.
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

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// right after it.
QTEST_MAIN(FilesTest)
#include "test_files.moc"
