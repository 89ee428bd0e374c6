// A lasting guard: the real window driven by seeded random actions, far past
// what a person would do, with the design's model checked after every action.
//
// CI runs seeds 1 to kDefaultSeeds; LORVANE_RANDOM_SEEDS=N runs seeds 1 to N
// (all seeds share one QTest function timeout: raise QTEST_FUNCTION_TIMEOUT,
// in milliseconds, for a long run). Every action is logged to stderr before it
// runs, so a failing seed replays:
//   LORVANE_RANDOM_SEEDS=N test_random_actions "randomActions:seed K"
#include "form_fixture.h"
#include "test_helpers.h"

#include "editor/slot_objects.h"
#include "platform/settings_store.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

using namespace lorvane;
using namespace lorvane::test;

namespace {

// seedCount() falls back to this number when the environment variable is unset, is no number, or
// is zero or less.
constexpr int kDefaultSeeds = 3;
// quit() logs itself under this number plus one, so the log of a full run counts straight on from
// the last action.
constexpr int kActionsPerSeed = 3000;

// All random choices of a session come from this one engine, so the seed fixes the order of the
// draws. Adding, dropping or moving a draw changes what the later actions of that seed do, and a
// failure noted under an old seed number may then not come back.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // 0 to n - 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    // Both ends are included, unlike below(), which leaves out n.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    // The list must hold at least one item, since below(0) would ask for the impossible range 0 to
    // -1. The result refers into the list, so when the list is a temporary the caller has to copy
    // the item within the same statement, as the callers here do.
    template <typename List> const auto& pick(const List& list) { return list[below(int(std::size(list)))]; }

private:
    std::mt19937 engine_;
};

// --- Files the scripted dialogs answer with -------------------------------

struct PictureFile {
    QString path;
    bool good; // a picture that loading must take
};

// A GIF whose logical screen is far wider than the limit, with one 1 x 1 frame.
QByteArray wideScreenGif()
{
    QByteArray gif("GIF89a");
    // GIF stores its numbers low byte first: 12000 is 0x2EE0 and goes in as E0 2E.
    const auto le16 = [&gif](int v) {
        gif.append(char(v & 0xFF));
        gif.append(char(v >> 8));
    };
    le16(12000);
    le16(8);
    // The length is passed because the bytes contain zeros. Without it, append() would take the
    // literal for a C string and stop at the first zero.
    gif.append("\x80\x00\x00", 3);                 // a global table of two colours
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    gif.append(',');
    // The frame's left and top, both 0, then its width and height, both 1. The frame itself is
    // tiny, so the size that has to be refused stands in the logical screen alone.
    le16(0);
    le16(0);
    le16(1);
    le16(1);
    gif.append("\x00\x02\x02\x44\x01\x00;", 7); // one pixel, then the trailer
    return gif;
}

void makeFifo(const QString& path)
{
    // A failed QVERIFY2 returns from this helper, not from the test, so the caller carries on
    // until something asks QTest::currentTestFailed(). Opening a pipe that has nobody at its other
    // end normally blocks, so a command that opens this one without looking at what it is would
    // hang the run.
    QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, qPrintable(path));
}

// A copy of one of the system's memory devices (5 /dev/zero, 7 /dev/full);
// false where the test may make no device node.
bool makeMemoryDevice(const QString& path, unsigned minor)
{
    // Making a device node normally takes special rights, so an ordinary user gets false here and
    // the callers leave the entry out. The lists that the dice pick from are then shorter, so a
    // seed repeats the same actions only when it is run with the same rights.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, minor)) == 0;
}

// Pictures good and bad, places to save to and places to print to, made
// afresh for each seed.
class Files {
public:
    // The checks in here return from the constructor at the first failure and leave the lists
    // partly filled. That is why randomActions() looks at currentTestFailed() right after building
    // this object.
    Files()
    {
        // mkpath() makes the parent folders too, so this also creates pictures, save and print.
        // The folders called "missing" in the target lists below are left out on purpose.
        for (const char* folder : {"pictures/album", "save/folder", "print/folder"})
            QDir(root_.path()).mkpath(QString::fromLatin1(folder));
        // Kept in a variable because its first half becomes truncated.png. That half still begins
        // with the PNG signature, so the file passes for a picture until its data runs out.
        const QByteArray png = encoded(sample(200, 200), "PNG");
        // The last field is the outcome that loadPicture() expects: true means the file has to end
        // up in the selected picture element, false means it has to be refused.
        const struct {
            const char* name;
            QByteArray bytes;
            bool good;
        } written[] = {
            {"small.png", encoded(sample(20, 12), "PNG"), true},
            {"tall.bmp", encoded(sample(7, 30), "BMP"), true},
            {"empty.png", QByteArray(), false},
            {"garbage.png", QByteArrayLiteral("this is no picture at all\n"), false},
            {"zeros", QByteArray(65536, '\0'), false},
            {"truncated.png", png.left(png.size() / 2), false},
            {"wide-screen.gif", wideScreenGif(), false},
        };
        for (const auto& file : written) {
            writeFile(path("pictures/") + file.name, file.bytes);
            pictures.push_back({path("pictures/") + file.name, file.good});
        }
        // missing.png is not created anywhere, and album is the folder made above. Both are paths
        // that exist in the list but hold no file to load.
        for (const char* name : {"missing.png", "album"})
            pictures.push_back({path("pictures/") + name, false});
        makeFifo(path("pictures/pipe"));
        pictures.push_back({path("pictures/pipe"), false});
        if (makeMemoryDevice(path("pictures/zero-device"), 5))
            pictures.push_back({path("pictures/zero-device"), false});

        saveFolder = path("save");
        // The filler is no bitmap, so until a save has really replaced it, a command that reports
        // success without writing is caught when saveSeal() tries to load the result as a BMP.
        writeFile(path("save/old.bmp"), QByteArray(5000, 'x'));
        writeFile(path("save/linked.bmp"), QByteArray(300, 'y'));
        // The link's target is given relative to the link's own folder, so it leads to linked.bmp
        // beside it. saveSeal() checks that a save through the link leaves it a link to the same
        // place.
        QVERIFY(QFile::link(QStringLiteral("linked.bmp"), path("save/link.bmp")));
        makeFifo(path("save/pipe"));
        // Four of these can be written: a new file, a new file with another extension, an old file
        // and a link. The other three must fail: a folder, a path in a folder that does not exist,
        // and a pipe.
        saveTargets = {path("save/seal.bmp"),   path("save/seal.png"), path("save/old.bmp"),
                       path("save/link.bmp"),   path("save/folder"),   path("save/missing/seal.bmp"),
                       path("save/pipe")};

        // A device that is always full: every write to it fails.
        if (makeMemoryDevice(path("save/full"), 7))
            saveTargets << path("save/full");

        printFolder = path("print");
        // Only the first of these can take a page. The second lies in a folder that does not
        // exist, and the third is itself a folder.
        printTargets = {path("print/seal.pdf"), path("print/missing/seal.pdf"), path("print/folder")};
        if (makeMemoryDevice(path("print/full"), 7))
            printTargets << path("print/full");
    }

    QString path(const QString& relative) const { return root_.filePath(relative); }

    // loadPicture() keeps a pointer to one of these entries while it works, so the list must not
    // grow once the constructor is done. Session holds the object by const reference.
    std::vector<PictureFile> pictures;
    QString saveFolder;
    QStringList saveTargets;
    QString printFolder;
    QStringList printTargets;

private:
    // Although declared last, this member exists before the constructor's body uses it. Its
    // destructor removes the folder with everything in it, so the next seed meets none of the
    // files this one wrote.
    QTemporaryDir root_;
};

// What lies at a path, to tell whether a command left it alone.
struct Node {
    // Missing is the default, so a default Node equals what nodeAt() gives for a path with nothing
    // there. Other stands for what exists but is neither file nor folder, such as a pipe or a
    // device.
    enum Type { Missing, File, Folder, Other } type = Missing;
    // Empty when the path is no link. For a link, the type and the bytes are those of the file it
    // leads to.
    QString linkTarget; // for a symbolic link, where it points
    QByteArray bytes;   // of a file
    QStringList entries; // of a folder

    // Contents are compared, not times or permissions, so a file rewritten with the very same
    // bytes counts as untouched.
    bool operator==(const Node& other) const
    {
        return type == other.type && linkTarget == other.linkTarget && bytes == other.bytes
               && entries == other.entries;
    }
};

QStringList entriesOf(const QString& folder)
{
    // Hidden and System are needed to see everything: without them a leftover dot file, a pipe, a
    // device or a broken link would be missing from the list, and a command could litter the
    // folder unnoticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

Node nodeAt(const QString& path)
{
    Node node;
    const QFileInfo info(path);
    if (info.isSymLink())
        node.linkTarget = info.symLinkTarget();
    // Bytes are read from regular files alone. Reading the pipe could block and reading a copy of
    // /dev/zero would not end, so those fall through to Other, with no contents to compare.
    if (info.isFile()) {
        node.type = Node::File;
        node.bytes = readAll(path);
    } else if (info.isDir()) {
        node.type = Node::Folder;
        node.entries = entriesOf(path);
    } else if (info.exists()) {
        node.type = Node::Other;
    }
    return node;
}

const char* typeName(Node::Type type)
{
    switch (type) {
    case Node::Missing: return "nothing";
    case Node::File: return "a file";
    case Node::Folder: return "a folder";
    case Node::Other: return "a node that is no file";
    }
    // Reached only for a value outside the enum. With no default label above, a compiler can warn
    // when Type gains a value that has no words here.
    return "";
}

// A page counts as whole when the file ends as a PDF does and a reader finds
// exactly one page in it.
bool isWholePage(const QString& pdf)
{
    // A device would read for ever.
    if (!QFileInfo(pdf).isFile() || !readAll(pdf).trimmed().endsWith("%%EOF"))
        return false;
    QProcess info;
    // pdfinfo is a separate program that must be on the search path. If it cannot be started,
    // waitForFinished() returns false and the page counts as not whole, so successful prints to a
    // file fail the test on a machine without it.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished() || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return false;
    // With MultilineOption, ^ and $ match at line ends inside the report. "Pages:   1" matches,
    // while "Pages:   12" does not, because the line has to end right after the 1.
    static const QRegularExpression onePage(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption);
    return onePage.match(QString::fromUtf8(info.readAllStandardOutput())).hasMatch();
}

// --- The model's invariants -----------------------------------------------

QList<QWidget*> slotObjects(const FrmMain& f, ElementKind kind, int n)
{
    // Gives the widgets that draw one slot of a kind. Some elements are made of several: three
    // sides for a triangle, two guides for a circular text, six lines for a triangular text.
    // modelFaults() wants all of them hidden while the slot is free.
    switch (kind) {
    case ElementKind::Circle: return {circleShape(f, n)};
    case ElementKind::Rectangle: return {rectangleShape(f, n)};
    case ElementKind::Line: return {lineObject(f, n)};
    case ElementKind::Triangle: return {triangleSide(f, n, 1), triangleSide(f, n, 2), triangleSide(f, n, 3)};
    case ElementKind::Text: return {textLabel(f, n)};
    case ElementKind::Picture: return {pictureImage(f, n)};
    case ElementKind::CircularText: return {outerGuide(f, n), innerGuide(f, n)};
    case ElementKind::TriangularText: {
        QList<QWidget*> lines;
        for (int line = 1; line <= 6; ++line)
            lines << triangularTextLine(f, n, line);
        return lines;
    }
    }
    return {};
}

// The objects that belong to no element.
QList<QWidget*> neverShownObjects(const FrmMain& f)
{
    // modelFaults() uses these pointers without a null test, unlike its walks over the whole
    // arrays, so each index named here must belong to a widget that exists.
    QList<QWidget*> objects{f.Image[6]};
    for (int n = 19; n <= 39; ++n)
        objects << f.Shape[size_t(n)];
    for (int n = 37; n <= 40; ++n)
        objects << f.Line[size_t(n)];
    return objects;
}

// The names each current-element reference may hold.
struct ReferencePools {
    // Names are kept instead of pointers, so a fault can be decided and reported with the same
    // text.
    QSet<QString> shape, innerShape, line, label, image;
    std::array<QSet<QString>, 6> pathLine;
};

ReferencePools referencePools(const FrmMain& f)
{
    ReferencePools pools;
    // Circles, rectangles, lines, texts and triangles have nine slots here, while the kinds in the
    // next loop have five. Circles and rectangles share one pool with the outer guides, because
    // CurShape may point at any of the three.
    for (int n = 1; n <= 9; ++n) {
        pools.shape << nameOf(circleShape(f, n)) << nameOf(rectangleShape(f, n));
        pools.line << nameOf(lineObject(f, n));
        pools.label << nameOf(textLabel(f, n));
        for (int side = 1; side <= 3; ++side)
            pools.pathLine[size_t(side - 1)] << nameOf(triangleSide(f, n, side));
    }
    for (int n = 1; n <= 5; ++n) {
        pools.shape << nameOf(outerGuide(f, n));
        pools.innerShape << nameOf(innerGuide(f, n));
        pools.image << nameOf(pictureImage(f, n));
        for (int line = 1; line <= 6; ++line)
            pools.pathLine[size_t(line - 1)] << nameOf(triangularTextLine(f, n, line));
    }
    return pools;
}

void checkFinite(QStringList& faults, const QString& what, double value)
{
    // Catches NaN as well as both infinities, which could come from typed texts such as "nan",
    // "inf" or a number too large for a float.
    if (!std::isfinite(value))
        faults << QStringLiteral("%1 is %2").arg(what).arg(value);
}

void checkBox(QStringList& faults, const BoxControl* box)
{
    checkFinite(faults, nameOf(box) + ".Left", box->Left());
    checkFinite(faults, nameOf(box) + ".Top", box->Top());
    checkFinite(faults, nameOf(box) + ".Width", box->Width());
    checkFinite(faults, nameOf(box) + ".Height", box->Height());
}

void checkStore(QStringList& faults, const QString& name, const DotStore& store, bool mustBeEmpty)
{
    const size_t dots = store.dots().size();
    // An untouched store has count 0 and no dots. Otherwise the count is one more than the dots:
    // three dots go with a count of 4, and a count of 1 with no dots is accepted. The sign is
    // tested before the cast to size_t, where a negative count would turn into a huge one.
    if (store.count() < 0 || (store.count() == 0 && dots != 0) || (store.count() > 0 && size_t(store.count()) != dots + 1))
        faults << QStringLiteral("%1 counts %2 with %3 dots").arg(name).arg(store.count()).arg(dots);
    if (mustBeEmpty && !store.empty())
        faults << name + " of a free slot holds dots";
    for (const Dot& dot : store.dots()) {
        if (!std::isfinite(dot.x) || !std::isfinite(dot.y)) {
            faults << QStringLiteral("%1 holds the dot (%2, %3)").arg(name).arg(dot.x).arg(dot.y);
            // One bad dot is enough to fail the run, and stopping here keeps a store full of them
            // from flooding the message.
            break;
        }
    }
}

void checkStores(QStringList& faults, const FrmMain& f, ElementKind kind, const PathTextStores& stores)
{
    const QString name = kindBaseName(kind);
    // The build and last stores belong to no slot, so they may hold dots whatever is taken. A
    // slot's own store has to be empty as long as its slot is free.
    checkStore(faults, name + " build", stores.build, false);
    checkStore(faults, name + " last", stores.last, false);
    for (int n = 1; n <= 5; ++n)
        checkStore(faults, QStringLiteral("%1 slot %2").arg(name).arg(n), stores.slot(n),
                   !f.state.SlotUsed[size_t(kind)][size_t(n)]);
}

// What is wrong with the design's model, one line per fault.
QStringList modelFaults(const FrmMain& f)
{
    // Faults are gathered instead of returning at the first one, since several together often show
    // better which step of an action went wrong. An empty list means the model holds.
    QStringList faults;

    QSet<QString> names;
    for (const KindInfo& kind : kKinds)
        for (int n = 1; n <= kind.slotCount; ++n)
            names << itemText(kindBaseName(kind.kind), n);
    // Fills up while the rows are walked, which finds duplicates, and then serves below to compare
    // the list with the table of taken slots.
    QSet<QString> listed;
    for (int row = 0; row < f.List1->count(); ++row) {
        const QString item = f.List1->item(row)->text();
        if (!names.contains(item))
            faults << QStringLiteral("List1 holds \"%1\", which names no element").arg(item);
        if (listed.contains(item))
            faults << QStringLiteral("List1 holds \"%1\" twice").arg(item);
        listed << item;
    }

    for (const KindInfo& kind : kKinds) {
        const auto& table = f.state.SlotUsed[size_t(kind.kind)];
        // The walk covers index 0 and the indexes beyond the kind's own slot count as well. No
        // list item can match those, so a flag set there is reported: for a kind with 5 slots, a
        // taken slot 7 shows up as taken but not listed.
        for (int n = 0; n <= kMaxSlots; ++n) {
            const bool used = table[size_t(n)];
            const bool inList = n >= 1 && n <= kind.slotCount && listed.contains(itemText(kindBaseName(kind.kind), n));
            // Works in both directions: a taken slot without its item is a fault, and so is an
            // item whose slot is free.
            if (used != inList)
                faults << QStringLiteral("%1 slot %2 is %3 while its item is %4")
                              .arg(kindBaseName(kind.kind))
                              .arg(n)
                              .arg(used ? "taken" : "free", inList ? "listed" : "not listed");
            // Taken slots stop here, because whether their objects show is not part of this check.
            // Only the objects of a free slot have to be hidden.
            if (n < 1 || n > kind.slotCount || used)
                continue;
            // isHidden() tells whether the widget itself was hidden. isVisible() would also be
            // false for a widget inside a hidden parent, and an object left switched on would slip
            // through until that parent showed again.
            for (const QWidget* object : slotObjects(f, kind.kind, n))
                if (!object->isHidden())
                    faults << QStringLiteral("%1 of the free slot %2%3 is shown")
                                  .arg(nameOf(object), kindBaseName(kind.kind))
                                  .arg(n);
        }
    }
    for (const QWidget* object : neverShownObjects(f))
        if (!object->isHidden())
            faults << nameOf(object) + ", which belongs to no element, is shown";

    checkStores(faults, f, ElementKind::CircularText, f.state.circular);
    checkStores(faults, f, ElementKind::TriangularText, f.state.triangular);

    // The control arrays have empty places, so this loop and the ones for labels, images and lines
    // skip null pointers.
    for (const ShapeControl* shape : f.Shape)
        if (shape)
            checkBox(faults, shape);
    for (const LabelControl* label : f.Label) {
        if (!label)
            continue;
        checkBox(faults, label);
        checkFinite(faults, nameOf(label) + " font size", label->Font().size);
    }
    for (const ImageControl* image : f.Image)
        if (image)
            checkBox(faults, image);
    for (const PictureBox* box : {f.Picture1, f.Picture2, f.Picture3, f.Picture4, f.Picture5})
        checkBox(faults, box);
    for (const LineControl* line : f.Line) {
        if (!line)
            continue;
        checkFinite(faults, nameOf(line) + ".X1", line->X1());
        checkFinite(faults, nameOf(line) + ".Y1", line->Y1());
        checkFinite(faults, nameOf(line) + ".X2", line->X2());
        checkFinite(faults, nameOf(line) + ".Y2", line->Y2());
    }
    const EditorState& s = f.state;
    // The first entry spells out std::pair so that the type of the whole list can be deduced; the
    // others then need only braces.
    for (const auto& [name, value] : {std::pair{"TextStripWidth", s.TextStripWidth}, {"TriX1", s.TriX1}, {"TriY1", s.TriY1},
                                      {"TriX2", s.TriX2}, {"TriY2", s.TriY2}, {"TriX3", s.TriX3}, {"TriY3", s.TriY3}})
        checkFinite(faults, QString::fromLatin1(name), value);
    // These values are optional. One that is not set has nothing to check and is no fault.
    for (const auto& [name, value] : {std::pair{"SealPosX", s.SealPosX}, {"SealPosY", s.SealPosY},
                                      {"CanvasSizeX", s.CanvasSizeX}, {"CanvasSizeY", s.CanvasSizeY}})
        if (value)
            checkFinite(faults, QString::fromLatin1(name), *value);

    const ReferencePools pools = referencePools(f);
    // A null reference is fine, since nothing need be selected. What is caught is a reference to
    // an object of the wrong kind, such as CurLine naming a triangle side. A slot that has become
    // free is still accepted here.
    const auto checkReference = [&faults](const char* name, const QObject* object, const QSet<QString>& pool) {
        if (object && !pool.contains(nameOf(object)))
            faults << QStringLiteral("%1 holds %2").arg(QString::fromLatin1(name), nameOf(object));
    };
    checkReference("CurShape", s.cur.CurShape, pools.shape);
    checkReference("CurInnerShape", s.cur.CurInnerShape, pools.innerShape);
    checkReference("CurLine", s.cur.CurLine, pools.line);
    checkReference("CurLabel", s.cur.CurLabel, pools.label);
    checkReference("CurImage", s.cur.CurImage, pools.image);
    for (int n = 1; n <= 6; ++n)
        checkReference("CurPathLine", s.cur.pathLine(n), pools.pathLine[size_t(n - 1)]);
    return faults;
}

// --- The person at the keyboard and mouse -----------------------------------

// Answers the printer dialog as the person chose, before confirming it.
class RandomPrompter : public ScriptedPrompter {
public:
    // Empty means that the printer stays as it is. act() clears it after the action, so a choice
    // made for one dialog cannot reach a later one.
    std::function<void(QPrinter&)> choosePrinter;

    bool setUpPrinter(QWidget* owner, QPrinter& printer, const QString& title) override
    {
        const bool confirmed = ScriptedPrompter::setUpPrinter(owner, printer, title);
        // A cancelled dialog must not touch the printer, so the choice is applied only once the
        // base class has answered with a confirmation.
        if (confirmed && choosePrinter)
            choosePrinter(printer);
        return confirmed;
    }
};

// Ordinary values, values on both sides of 5000, and the edges of a float: 3.4e38 still fits,
// 3.5e38 is too large, and 1e-45 is close to the smallest one above zero. The rest are half-typed
// or foreign numbers such as "5.", "1e" and "1,5", and plain text.
const char* const kTexts[] = {"",      "0",     "1",      "-1",    "+7",   "12",   "100",   "2500",  "4999",
                              "5000",  "5001",  "-5000",  "99999", "1e38", "-1e38", "3.4e38", "3.5e38", "1e-45",
                              "nan",   "inf",   "-inf",   "1,5",   "0.5",  ".5",   "5.",    "1e",    "--1",
                              "abc",   " 8 ",   "0x10",   "ТЕКСТ1"};

// As a string literal this array ends in a zero character. std::size() counts it, so randomText()
// takes one off before drawing.
const char16_t kCharacters[] = u"0123456789+-.,eE xyzКРУГТЕКСТ!#%";

const Qt::Key kKeys[] = {Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up,   Qt::Key_Down,
                         Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End, Qt::Key_PageDown};

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Plays one person at the window. act() draws and runs a single action, and the methods that save,
// print, load or open also compare the state before and after. Two things outlast an action: the
// mouse buttons still held and the chosen print destination.
class Session {
public:
    // The fixture, the prompter and the files are kept by reference, so they have to outlive the
    // session.
    Session(FormFixture& f, RandomPrompter& prompter, const Files& files, unsigned seed)
        : f_(f), prompter_(prompter), files_(files), dice_(seed), seed_(seed)
    {
    }

    void act(int number);
    void quit();

private:
    using Run = void (Session::*)();
    struct Action {
        int weight;
        Run run;
        bool keepsButtons; // false: the action lets go of the canvas's buttons first
    };
    static const Action kActions[];

    void log(const QString& what);
    void letGo();
    void answerEverything();
    void activate(const QString& name);

    void clickButton();
    void chooseMenuItem();
    void pickElement();
    void pickFont();
    void pressKeyInList();
    void typeText();
    void pickFromCombo();
    void pressKey();
    void turnWheel();
    void dragOnCanvas();
    void pressOnCanvas();
    void moveOverCanvas();
    void releaseOnCanvas();
    void pressOnMiniature();
    void clickSwatch();
    void loadPictureAnyway();
    void loadPicture(const QString& via);
    void openFile();
    void saveSeal();
    void printSeal();
    void setUpPrinter();

    QString randomText();
    QPoint canvasPixel(int margin);

    FormFixture& f_;
    RandomPrompter& prompter_;
    const Files& files_;
    Dice dice_;
    unsigned seed_;
    int number_ = 0;
    // Buttons pressed by pressOnCanvas() and not yet released. A drag presses and releases within
    // one action, so it does not appear here.
    Qt::MouseButtons held_;
    // Mirrors what the last confirmed printer dialog chose. printSeal() relies on it to know where
    // to look for the page, so it has to change exactly when the printer does.
    std::optional<QString> printFile_; // where a print goes, when to a file
};

// Weights: building and editing a design comes first, the file commands often
// enough that every seed reaches them.
const Session::Action Session::kActions[] = {
    {20, &Session::clickButton, false},      {8, &Session::chooseMenuItem, false},
    {14, &Session::pickElement, false},      {3, &Session::pickFont, false},
    {3, &Session::pressKeyInList, false},    {16, &Session::typeText, false},
    {4, &Session::pickFromCombo, false},     {3, &Session::pressKey, true},
    {2, &Session::turnWheel, false},         {12, &Session::dragOnCanvas, true},
    {3, &Session::pressOnCanvas, true},      {4, &Session::moveOverCanvas, true},
    {3, &Session::releaseOnCanvas, true},    {2, &Session::pressOnMiniature, false},
    {2, &Session::clickSwatch, false},       {3, &Session::loadPictureAnyway, false},
    {1, &Session::openFile, false},          {3, &Session::saveSeal, false},
    {3, &Session::printSeal, false},         {2, &Session::setUpPrinter, false},
};

void Session::log(const QString& what)
{
    // Written and flushed before the action runs, so after a crash or a hang the last line of the
    // log names the action that caused it.
    std::fprintf(stderr, "seed %u #%d %s\n", seed_, number_, qUtf8Printable(what));
    std::fflush(stderr);
}

void Session::act(int number)
{
    number_ = number;
    int total = 0;
    for (const Action& action : kActions)
        total += action.weight;
    // A roll is walked through the weights. The first two are 20 and 8, so a roll of 30 loses 20,
    // then 8, and the remaining 2 is below 14, which picks pickElement. The roll is below the
    // total, so the walk cannot leave the table.
    int roll = dice_.below(total);
    const Action* chosen = kActions;
    while (roll >= chosen->weight) {
        roll -= chosen->weight;
        ++chosen;
    }
    // While a button is held the canvas takes every mouse event, so a person
    // lets go before using another control.
    if (!chosen->keepsButtons)
        letGo();
    // Has to come before the action, as a dialog may open and ask while the action runs. Actions
    // that need a file or printer answer add it themselves.
    answerEverything();
    (this->*chosen->run)();
    // An answer the action did not use must not reach the next one.
    prompter_.messageAnswers.clear();
    prompter_.fileAnswers.clear();
    prompter_.colorAnswers.clear();
    prompter_.fontAnswers.clear();
    prompter_.printerAnswers.clear();
    prompter_.choosePrinter = nullptr;
}

void Session::letGo()
{
    // Released at a fixed point instead of a random one, which is why this uses no draw. With
    // nothing held it does nothing and logs nothing.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        if (!(held_ & button))
            continue;
        log(QStringLiteral("release %1 on the canvas at (10,10)").arg(button == Qt::LeftButton ? "left" : "right"));
        f_.releaseThroughWindow(f_->Picture1->client(), QPoint(10, 10), button);
        held_ &= ~button;
    }
}

// Any message box or colour or font dialog that an action shows gets an
// answer; the file and printer dialogs only answer the actions that expect them.
void Session::answerEverything()
{
    // One answer for the message box. In the three cases out of ten where no colour or font is set
    // below, that list stays empty from the last clean-up; clickSwatch() logs an empty colour list
    // as a cancel.
    prompter_.messageAnswers = {dice_.chance(0.5) ? MessageAnswer::Yes : MessageAnswer::No};
    if (dice_.chance(0.7))
        prompter_.colorAnswers = {uint32_t(dice_.between(0, 0xFFFFFF))};
    if (dice_.chance(0.7)) {
        FontChoice font;
        // One more than the list holds, so the extra number stands for a font the list does not
        // know. With 10 fonts, 0 to 9 pick a real one and 10 gives "No Such Font". It also works
        // when the list is empty.
        const int row = dice_.below(f_->List2->count() + 1);
        font.name = row < f_->List2->count() ? f_->List2->item(row)->text() : QStringLiteral("No Such Font");
        font.size = dice_.pick(std::vector<double>{1, 6, 8.25, 12, 24, 72, 300});
        font.bold = dice_.chance(0.5);
        font.italic = dice_.chance(0.5);
        font.strikethrough = dice_.chance(0.3);
        font.underline = dice_.chance(0.3);
        font.color = uint32_t(dice_.between(0, 0xFFFFFF));
        prompter_.fontAnswers = {font};
    }
}

// A button by its name is clicked, a menu item chosen.
void Session::activate(const QString& name)
{
    // "Command" has seven letters, so mid(7) leaves the number: "Command10" gives 10. Other names
    // are passed on as menu items.
    if (name.startsWith(QLatin1String("Command")))
        f_.click(f_->Command[size_t(name.mid(7).toInt())]);
    else
        f_.trigger(name);
}

void Session::clickButton()
{
    // The numbering of the buttons may have gaps, so the ones that exist are collected first.
    // Disabled buttons stay in the draw and are marked as such in the log.
    std::vector<int> numbers;
    for (int n = 1; n <= 30; ++n)
        if (f_->Command[size_t(n)])
            numbers.push_back(n);
    const int number = dice_.pick(numbers);
    const QString name = QStringLiteral("Command%1").arg(number);
    // This button asks for a picture, so it takes the path that prepares a file answer and checks
    // what loading did.
    if (number == 10)
        return loadPicture(name);
    log(QStringLiteral("click %1%2").arg(name, f_->Command[size_t(number)]->isEnabled() ? "" : " (disabled)"));
    activate(name);
}

void Session::chooseMenuItem()
{
    // The exit item is left out because it would close the window in the middle of a run; quit()
    // uses it at the end. Separators and hidden items are skipped as things a person cannot
    // choose.
    QList<QAction*> items;
    for (QMenu* menu : {f_->mnuFile, f_->mnuEdit, f_->create, f_->mnuHelp})
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() && item->objectName() != QLatin1String("mnuFileExit"))
                items << item;
    const QString name = dice_.pick(items)->objectName();
    // The items from here to the page setup ask for a file or a printer, so each goes to the
    // method that supplies the answer and checks the outcome. The others are just triggered, and
    // the model check after the action judges them.
    if (name == QLatin1String("ww"))
        return loadPicture(name);
    if (name == QLatin1String("mnuFileOpen"))
        return openFile();
    if (name == QLatin1String("mnuFileSave"))
        return saveSeal();
    if (name == QLatin1String("mnuFilePrint"))
        return printSeal();
    if (name == QLatin1String("mnuFilePageSetup"))
        return setUpPrinter();
    log(QStringLiteral("menu %1").arg(name));
    activate(name);
}

// A click on an item, a ctrl-click, or a click below the last item.
void Session::pickElement()
{
    ListBox* list = f_->List1;
    // 0 to 3 is a plain click on an item, 4 a click with Ctrl, and 5 a click below the items. The
    // max() on the next line keeps the draw valid for an empty list, which then also gets the
    // click below.
    const int mode = dice_.below(6);
    const int row = dice_.below(std::max(1, list->count()));
    QPoint point(list->viewport()->width() / 2, list->viewport()->height() - 2);
    QString what = QStringLiteral("below the items");
    if (mode < 5 && row < list->count()) {
        // Scrolling comes first because visualItemRect() is measured in the viewport as it stands.
        // An item out of view would give a point outside it, and the click would miss.
        list->scrollToItem(list->item(row));
        point = list->visualItemRect(list->item(row)).center();
        what = list->item(row)->text();
    }
    const Qt::KeyboardModifiers modifiers = mode == 4 ? Qt::ControlModifier : Qt::NoModifier;
    log(QStringLiteral("click List1 %1%2").arg(what, mode == 4 ? " with Ctrl" : ""));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, point);
}

void Session::pickFont()
{
    ListBox* list = f_->List2;
    // Still logged, so the action keeps its line and the numbers in the log have no gap.
    if (!list->isVisible() || list->count() == 0) {
        log(QStringLiteral("List2 is hidden: nothing to pick"));
        return;
    }
    const int row = dice_.below(list->count());
    log(QStringLiteral("click List2 %1").arg(list->item(row)->text()));
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void Session::pressKeyInList()
{
    ListBox* list = dice_.chance(0.7) || !f_->List2->isVisible() ? f_->List1 : f_->List2;
    const Qt::Key key = dice_.pick(std::vector<Qt::Key>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space});
    log(QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), nameOf(list)));
    list->setFocus();
    QTest::keyClick(list, key);
}

QString Session::randomText()
{
    // Half the texts come from the list of awkward ones, a quarter are long runs of digits and a
    // quarter are mixed characters. At up to 40 digits a number can pass the largest float, about
    // 3.4e38.
    switch (dice_.below(4)) {
    case 0:
    case 1: return QString::fromUtf8(dice_.pick(kTexts));
    case 2: {
        QString digits = dice_.chance(0.3) ? QStringLiteral("-") : QString();
        const int length = dice_.between(1, 40);
        for (int i = 0; i < length; ++i)
            digits += QChar(u'0' + dice_.below(10));
        return digits;
    }
    default: {
        QString text;
        const int length = dice_.between(1, 24);
        const int characters = int(std::size(kCharacters)) - 1;
        for (int i = 0; i < length; ++i)
            text += QChar(kCharacters[dice_.below(characters)]);
        return text;
    }
    }
}

// Replaces the editor's text, or clicks into it and types there, or rubs out one character.
void Session::typeText()
{
    // Disabled editors are left out, since a person cannot type into them. At least one has to be
    // enabled here, or the draw would have nothing to pick from.
    QList<QWidget*> editors;
    for (QWidget* editor : std::initializer_list<QWidget*>{f_->Text1, f_->Text2, f_->Text4, f_->Text5, f_->Text6,
                                                           f_->Combo1, f_->Combo2})
        if (editor->isEnabled())
            editors << editor;
    QWidget* editor = dice_.pick(editors);
    auto* combo = qobject_cast<QComboBox*>(editor);
    // Clicks and the backspace have to go to the line edit inside a combo box, not to the box
    // around it. The log keeps the name of the box.
    QWidget* line = combo ? combo->lineEdit() : editor;
    // 0 to 6 replaces the text, 7 and 8 type where the click puts the cursor, and 9 removes a
    // character.
    const int mode = dice_.below(10);
    const QString text = randomText();
    if (mode < 7) {
        log(QStringLiteral("type into %1 %2").arg(nameOf(editor), quoted(text)));
        f_.type(editor, text);
    } else if (mode < 9) {
        log(QStringLiteral("click into %1 and type %2").arg(nameOf(editor), quoted(text)));
        QTest::mouseClick(line, Qt::LeftButton);
        f_.typeAtCursor(editor, text);
    } else {
        log(QStringLiteral("backspace in %1").arg(nameOf(editor)));
        line->setFocus();
        QTest::keyClick(line, Qt::Key_Backspace);
    }
}

void Session::pickFromCombo()
{
    ComboBox* combo = dice_.chance(0.5) ? f_->Combo1 : f_->Combo2;
    // A disabled box is still clicked, so that the model check also covers a click that should
    // have no effect.
    if (!combo->isEnabled()) {
        log(QStringLiteral("click %1 (disabled)").arg(nameOf(combo)));
        QTest::mouseClick(combo, Qt::LeftButton);
        return;
    }
    const QString item = combo->itemText(dice_.below(combo->count()));
    log(QStringLiteral("pick %1 %2").arg(nameOf(combo), item));
    f_.pick(combo, item);
}

// A key goes to whatever has the focus.
void Session::pressKey()
{
    const Qt::Key key = dice_.pick(kKeys);
    // When nothing has the focus the key goes to the window itself, so the action still does
    // something.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f_.form();
    // Inner widgets may have no name of their own; the log then names the parent, which a reader
    // can find.
    const QString name = nameOf(target).isEmpty() ? nameOf(target->parentWidget()) : nameOf(target);
    log(QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), name));
    QTest::keyClick(target, key);
}

void Session::turnWheel()
{
    QWidget* widget = dice_.pick(std::vector<QWidget*>{f_->Combo1, f_->Combo2, f_->List1->viewport(),
                                                       f_->List2->viewport()});
    if (!widget->isVisible() || !widget->isEnabled()) {
        log(QStringLiteral("wheel over %1, which takes none").arg(nameOf(widget)));
        return;
    }
    // 120 is one notch of an ordinary wheel, the unit in which Qt reports turning. A positive
    // value turns away from the person.
    const int turn = dice_.chance(0.5) ? 120 : -120;
    log(QStringLiteral("wheel %1 over %2").arg(turn).arg(nameOf(widget)));
    const QPoint centre = widget->rect().center();
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A pixel of the canvas's drawing area, or up to margin pixels around it.
QPoint Session::canvasPixel(int margin)
{
    const QWidget* canvas = f_->Picture1->client();
    // With a canvas 100 pixels wide and a margin of 3, x runs from -3 to 102. A margin of 0 stays
    // within the drawing area.
    return QPoint(dice_.between(-margin, canvas->width() - 1 + margin), dice_.between(-margin, canvas->height() - 1 + margin));
}

QString describe(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// Presses land on whatever lies at the point (the composed image while it
// shows, the canvas's border); moves and releases reach the pressed widget
// wherever they are, as a real pointer's do.
void Session::dragOnCanvas()
{
    QWidget* canvas = f_->Picture1->client();
    const Qt::MouseButton button = dice_.chance(0.9) ? Qt::LeftButton : Qt::RightButton;
    // A button that is already down cannot go down again, so the action becomes its release. The
    // other button may stay held throughout the drag.
    if (held_ & button)
        return releaseOnCanvas();
    const QPoint from = canvasPixel(3);
    std::vector<QPoint> path;
    // One to six moves, and one move in five may stray up to 80 pixels outside the canvas, as a
    // hand does that overshoots the edge.
    for (int moves = dice_.between(1, 6); moves > 0; --moves)
        path.push_back(canvasPixel(dice_.chance(0.2) ? 80 : 0));
    QStringList points;
    for (QPoint p : path)
        points << describe(p);
    log(QStringLiteral("drag on the canvas with %1 from %2 over %3")
            .arg(button == Qt::LeftButton ? "left" : "right", describe(from), points.join(QLatin1Char(' '))));
    f_.pressThroughWindow(canvas, from, button);
    for (QPoint p : path)
        f_.moveThroughWindow(canvas, p);
    // The button comes up where the last move ended, so the release brings no jump of its own.
    f_.releaseThroughWindow(canvas, path.back(), button);
}

void Session::pressOnCanvas()
{
    const Qt::MouseButton button = dice_.chance(0.8) ? Qt::LeftButton : Qt::RightButton;
    if (held_ & button)
        return releaseOnCanvas();
    const QPoint p = canvasPixel(3);
    log(QStringLiteral("press %1 on the canvas at %2").arg(button == Qt::LeftButton ? "left" : "right", describe(p)));
    f_.pressThroughWindow(f_->Picture1->client(), p, button);
    // Left down on purpose. Actions marked as keeping the buttons may follow with it held; before
    // the others, letGo() releases it.
    held_ |= button;
}

void Session::moveOverCanvas()
{
    const QPoint p = canvasPixel(dice_.chance(0.2) ? 80 : 0);
    log(QStringLiteral("move over the canvas to %1").arg(describe(p)));
    f_.moveThroughWindow(f_->Picture1->client(), p);
}

// Releases a held button; with none held, a click.
void Session::releaseOnCanvas()
{
    QWidget* canvas = f_->Picture1->client();
    // With both buttons held, the right one is released first. With none held this falls back to
    // the left, and the test below turns the action into a click.
    const Qt::MouseButton button = held_ & Qt::RightButton ? Qt::RightButton : Qt::LeftButton;
    if (!(held_ & button)) {
        const QPoint p = canvasPixel(3);
        log(QStringLiteral("click on the canvas at %1").arg(describe(p)));
        f_.pressThroughWindow(canvas, p);
        f_.releaseThroughWindow(canvas, p);
        return;
    }
    const QPoint p = canvasPixel(dice_.chance(0.2) ? 80 : 0);
    log(QStringLiteral("release %1 on the canvas at %2").arg(button == Qt::LeftButton ? "left" : "right", describe(p)));
    f_.releaseThroughWindow(canvas, p, button);
    held_ &= ~button;
}

void Session::pressOnMiniature()
{
    QWidget* miniature = f_->Picture4->client();
    // Reaches three pixels beyond each side: for a width of 100, x runs from -3 to 102.
    const QPoint p(dice_.between(-3, miniature->width() + 2), dice_.between(-3, miniature->height() + 2));
    log(QStringLiteral("click the A4 miniature at %1").arg(describe(p)));
    f_.pressThroughWindow(miniature, p);
    f_.releaseThroughWindow(miniature, p);
}

void Session::clickSwatch()
{
    const bool swatch = dice_.chance(0.5);
    log(QStringLiteral("click %1 answering %2")
            .arg(swatch ? "Picture5" : "Label22",
                 prompter_.colorAnswers.empty() ? QStringLiteral("cancel")
                                                : QString::number(prompter_.colorAnswers.front().value_or(0), 16)));
    // The cast gives both branches the same pointer type, which the conditional needs.
    f_.click(swatch ? f_->Picture5->client() : static_cast<QWidget*>(f_->Label[22]));
}

void Session::loadPictureAnyway()
{
    loadPicture(dice_.chance(0.5) ? QStringLiteral("Command10") : QStringLiteral("ww"));
}

// A bad picture file, or a cancel, leaves every element as it was; a good one
// goes into the picture element selected last, at its place and size.
void Session::loadPicture(const QString& via)
{
    // A null pointer means the person cancels the dialog.
    const PictureFile* answer = dice_.chance(0.1) ? nullptr : &dice_.pick(files_.pictures);
    log(QStringLiteral("%1 answering %2").arg(via, answer ? QFileInfo(answer->path).fileName() : "cancel"));
    prompter_.fileAnswers = {answer ? std::optional<QString>(answer->path) : std::nullopt};
    ImageControl* image = f_->state.cur.CurImage;
    // The blank after the name keeps the prefix from also matching a longer name that begins the
    // same way, whose properties would then go unchecked.
    const QString imageLine = image ? nameOf(image) + QLatin1Char(' ') : QString();
    // Lists the properties of the whole window except those of the selected image, the one object
    // a good file may change. It is called before and after the load, so both lists leave out the
    // same lines.
    const auto otherProperties = [&] {
        QStringList properties = objectProperties(f_.form());
        if (image)
            properties.removeIf([&](const QString& line) { return line.startsWith(imageLine); });
        return properties;
    };
    const QStringList before = otherProperties();
    const QStringList shownBefore = shownObjects(f_.form());
    // This copy shares its data with the element's picture and so has the same cache key. Keeping
    // it alive lets the check at the end tell an untouched picture from one replaced by an equal
    // picture.
    const QImage pictureBefore = image ? image->Picture() : QImage();
    const QRectF placeBefore = image ? QRectF(image->Left(), image->Top(), image->Width(), image->Height()) : QRectF();
    // The command may not show the dialog at all. The answer is then unused, and even a good file
    // must not be expected in the element.
    const int opens = prompter_.count(QStringLiteral("open"));

    activate(via);

    QCOMPARE(otherProperties(), before);
    QCOMPARE(shownObjects(f_.form()), shownBefore);
    // With no picture element selected there is nothing that could take the file, and the
    // comparisons above have shown that nothing else changed.
    if (!image)
        return;
    QCOMPARE(QRectF(image->Left(), image->Top(), image->Width(), image->Height()), placeBefore);
    const bool takes = prompter_.count(QStringLiteral("open")) > opens && answer && answer->good;
    // Both pictures are brought to one pixel format first, because the element may store its
    // pixels differently from a fresh load. In the refused case the picture must be the very same
    // one, not just an equal one.
    if (takes)
        QCOMPARE(image->Picture().convertToFormat(QImage::Format_ARGB32),
                 QImage(answer->path).convertToFormat(QImage::Format_ARGB32));
    else
        QVERIFY2(image->Picture().cacheKey() == pictureBefore.cacheKey(),
                 qPrintable(QStringLiteral("%1 took a %2 x %3 picture from %4, which it must refuse")
                                .arg(nameOf(image))
                                .arg(image->Picture().width())
                                .arg(image->Picture().height())
                                .arg(answer ? QFileInfo(answer->path).fileName() : QStringLiteral("a cancelled dialog"))));
}

// "Открыть" loads nothing, whatever the answer.
void Session::openFile()
{
    // Pictures and save targets together, so the answers include good files, folders, pipes and
    // paths where nothing lies.
    QStringList answers = files_.saveTargets;
    for (const PictureFile& picture : files_.pictures)
        answers << picture.path;
    const std::optional<QString> answer = dice_.chance(0.2) ? std::nullopt : std::optional<QString>(dice_.pick(answers));
    log(QStringLiteral("menu mnuFileOpen answering %1").arg(answer ? QFileInfo(*answer).fileName() : "cancel"));
    prompter_.fileAnswers = {answer};
    // Properties, visible objects and list items are joined into one list, so a single comparison
    // afterwards covers all three.
    const QStringList before = objectProperties(f_.form()) + shownObjects(f_.form()) + f_.items();
    activate(QStringLiteral("mnuFileOpen"));
    QCOMPARE(objectProperties(f_.form()) + shownObjects(f_.form()) + f_.items(), before);
}

// A confirmed save either wrote the composed image, or said why not and left
// what was there as it was.
void Session::saveSeal()
{
    const std::optional<QString> target =
        dice_.chance(0.1) ? std::nullopt : std::optional<QString>(dice_.pick(files_.saveTargets));
    log(QStringLiteral("menu mnuFileSave answering %1")
            .arg(target ? QDir(files_.saveFolder).relativeFilePath(*target) : "cancel"));
    prompter_.fileAnswers = {target};
    // Taken before the command runs, since afterwards nobody could tell what the save had
    // overwritten.
    const Node before = target ? nodeAt(*target) : Node();
    const bool folderExisted = target && QFileInfo(*target).dir().exists();
    // The whole folder is recorded, not just the target, so a temporary file left behind by a save
    // shows up as an extra entry.
    const QStringList folderBefore = entriesOf(files_.saveFolder);
    const int saves = prompter_.count(QStringLiteral("save"));
    const int messages = prompter_.count(QStringLiteral("message"));

    activate(QStringLiteral("mnuFileSave"));

    // The command has to ask for the file exactly once, whatever the answer.
    QCOMPARE(prompter_.count(QStringLiteral("save")), saves + 1);
    const bool warned = prompter_.count(QStringLiteral("message")) > messages;
    if (!target) {
        QVERIFY2(!warned, "a cancelled save showed a message");
        QCOMPARE(entriesOf(files_.saveFolder), folderBefore);
        return;
    }
    const Node after = nodeAt(*target);
    // A message counts as the report of a failure. The target, its link and the folder then have
    // to be just as they were.
    if (warned) {
        QVERIFY2(after == before, "a failed save changed what was there");
        QCOMPARE(entriesOf(files_.saveFolder), folderBefore);
        return;
    }
    // Success is believed only for a new or a regular file in a folder that was there. A folder, a
    // pipe or a full device cannot hold the image, so silence there is a fault.
    QVERIFY2(folderExisted && (before.type == Node::Missing || before.type == Node::File),
             qPrintable(QStringLiteral("a save over %1 reported success")
                            .arg(folderExisted ? typeName(before.type) : "a missing folder")));
    QCOMPARE(after.type, Node::File);
    // For a plain file both are empty. For the link this makes sure that the save went through it
    // and did not put a file in its place.
    QCOMPARE(after.linkTarget, before.linkTarget);
    QImage saved;
    QVERIFY2(saved.loadFromData(after.bytes, "BMP"), "the saved file is no bitmap");
    // The format is named when loading, so seal.png has to contain a bitmap too. RGB32 takes alpha
    // and differences of storage out of the comparison.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), f_->Picture3->Image().convertToFormat(QImage::Format_RGB32));
    QStringList expected = folderBefore;
    // The target is the only entry that may be new. If it was there before, the folder has to list
    // the same names as it did.
    if (!expected.contains(QFileInfo(*target).fileName()))
        expected << QFileInfo(*target).fileName();
    expected.sort();
    QCOMPARE(entriesOf(files_.saveFolder), expected);
}

// A print either produced a whole page or said why not, leaving what was
// there as it was; before the preview was entered from the menu it only asks.
void Session::printSeal()
{
    // Read before the command runs, because showing the message box may use the answer up.
    const bool yes = !prompter_.messageAnswers.empty() && prompter_.messageAnswers.front() == MessageAnswer::Yes;
    // Also read beforehand: the command itself can set this flag, and the checks need to know how
    // things stood when it was chosen.
    const bool unlocked = f_->state.PrintPreviewShown;
    log(QStringLiteral("menu mnuFilePrint%1, to %2")
            .arg(unlocked ? "" : yes ? ", answering Yes" : ", answering No",
                 printFile_ ? QDir(files_.printFolder).relativeFilePath(*printFile_) : "the print server"));
    const Node before = printFile_ ? nodeAt(*printFile_) : Node();
    const QStringList folderBefore = entriesOf(files_.printFolder);
    const int messages = prompter_.count(QStringLiteral("message"));

    activate(QStringLiteral("mnuFilePrint"));

    const bool told = prompter_.count(QStringLiteral("message")) > messages;
    const Node after = printFile_ ? nodeAt(*printFile_) : Node();
    // Two cases in which nothing may be printed. While locked, the command has to show a message,
    // and Yes sets the preview flag while No leaves it off. Otherwise a message means the print
    // failed. Either way the print file and its folder stay as they were.
    if (!unlocked || told) {
        if (!unlocked) {
            QVERIFY2(told, "printing before the preview asked nothing");
            QCOMPARE(f_->state.PrintPreviewShown, yes);
        }
        QVERIFY2(after == before, "a print that printed nothing changed the print file");
        QCOMPARE(entriesOf(files_.printFolder), folderBefore);
        return;
    }
    // With no print file the job goes to the server that initMain() points at, where nothing can
    // succeed, so silence is wrong.
    QVERIFY2(printFile_, "a print to a print server that does not exist reported success");
    QVERIFY2(isWholePage(*printFile_), "a print reported success without a whole page");
    QStringList expected = folderBefore;
    if (!expected.contains(QFileInfo(*printFile_).fileName()))
        expected << QFileInfo(*printFile_).fileName();
    expected.sort();
    QCOMPARE(entriesOf(files_.printFolder), expected);
}

// Cancel, confirm as it is, print to the print server or print to a file.
void Session::setUpPrinter()
{
    // 0 cancels, 1 confirms without a change, 2 chooses the print server, and 3 and up choose a
    // file. With three targets the draw runs from 0 to 5, and 5 gives the last target,
    // printTargets[2].
    const int choice = dice_.below(3 + int(files_.printTargets.size()));
    const bool confirmed = choice > 0;
    // Starts from the destination in force, so that a confirmation without a choice keeps it.
    std::optional<QString> file = printFile_;
    QString what = choice == 0 ? QStringLiteral("cancel") : QStringLiteral("confirm");
    if (choice == 2) {
        file.reset();
        what = QStringLiteral("print to the print server");
    } else if (choice > 2) {
        file = files_.printTargets[choice - 3];
        what = QStringLiteral("print to the file ") + QDir(files_.printFolder).relativeFilePath(*file);
    }
    log(QStringLiteral("menu mnuFilePageSetup answering %1").arg(what));
    prompter_.printerAnswers = {confirmed};
    if (choice >= 2)
        prompter_.choosePrinter = [file](QPrinter& printer) {
            // Both settings are made each time. Going back to the print server has to clear the
            // file name of an earlier choice, or the printer would still write to that file.
            printer.setOutputFormat(file ? QPrinter::PdfFormat : QPrinter::NativeFormat);
            printer.setOutputFileName(file.value_or(QString()));
        };
    const int showings = prompter_.count(QStringLiteral("printer"));
    activate(QStringLiteral("mnuFilePageSetup"));
    QCOMPARE(prompter_.count(QStringLiteral("printer")), showings + 1);
    // After a cancel the old destination stays, in step with the printer, which was not touched
    // either.
    if (confirmed)
        printFile_ = file;
}

// The run ends as a person ends it: buttons up, then File "Выход".
void Session::quit()
{
    number_ = kActionsPerSeed + 1;
    // A button still held would keep the mouse tied to the canvas, so it is let go before the menu
    // is used.
    letGo();
    log(QStringLiteral("menu mnuFileExit"));
    f_.trigger(QStringLiteral("mnuFileExit"));
    QVERIFY(!f_->isVisible());
}

int seedCount()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("LORVANE_RANDOM_SEEDS", &ok);
    return ok && asked > 0 ? asked : kDefaultSeeds;
}

} // namespace

// One test function run once per row of data, with one row for each seed, so a failing seed is
// reported under its own name and can be run by itself.
class RandomActionsTest : public QObject {
    Q_OBJECT
public:
    // Before any printer exists: no job may reach a real queue, so printing is
    // pointed at a print server that does not exist.
    static void initMain() { qputenv("CUPS_SERVER", "127.0.0.1:1"); }

private slots:
    void randomActions_data();
    void randomActions();
};

void RandomActionsTest::randomActions_data()
{
    // The column's type and name have to match the QFETCH in randomActions().
    QTest::addColumn<unsigned>("seed");
    for (int seed = 1; seed <= seedCount(); ++seed)
        QTest::addRow("seed %d", seed) << unsigned(seed);
}

void RandomActionsTest::randomActions()
{
    QFETCH(unsigned, seed);
    // Each seed starts as the first run on a machine, so that it replays alone.
    useTemporarySettings();
    QFile::remove(settingsFile(QStringLiteral("Lorvane")));
    const Files files;
    // A check that failed inside the constructor of Files returned only from there, so the test
    // has to stop itself here.
    if (QTest::currentTestFailed())
        return;
    // Declared before the window, so it is destroyed after it and the installed pointer stays
    // valid for as long as the window exists.
    RandomPrompter prompter;
    FormFixture f;
    installPrompter(&prompter);
    Session session(f, prompter, files, seed);
    // The model has to hold before the first action. Otherwise a fault present from the start
    // would be blamed on action 1.
    const QStringList faultsAtStart = modelFaults(f.form());
    QVERIFY2(faultsAtStart.isEmpty(), qPrintable(faultsAtStart.join(QStringLiteral("; "))));

    for (int number = 1; number <= kActionsPerSeed; ++number) {
        session.act(number);
        // A failed check inside an action returns only from that method. Going on would bury the
        // first failure under later ones that follow from it.
        if (QTest::currentTestFailed())
            return;
        const QStringList faults = modelFaults(f.form());
        const QString after = QStringLiteral(" after action %1").arg(number);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; ")) + after));
        QVERIFY2(f->isVisible(), qPrintable(QStringLiteral("the window closed") + after));
        // An open popup or modal window would take the input meant for the next actions, and the
        // rest of the run would test little.
        QVERIFY2(!QApplication::activePopupWidget(), qPrintable(QStringLiteral("a popup is left open") + after));
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(QStringLiteral("a modal window is left open") + after));
    }
    session.quit();
}

QTEST_MAIN(RandomActionsTest)
#include "test_random_actions.moc"
