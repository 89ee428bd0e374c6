/*
 * Checks how the text editors, the thickness box, the nudge buttons and the picture loader act on
 * the selected element. The table-driven edit tests take elementValues before and after an edit
 * and compare whole maps, which proves the expected change and the absence of others in one step.
 * Elements are made through FormFixture, and where a test needs a special size it creates the
 * element, moves it and only then selects it, because selecting computes the editor texts. Loader
 * tests queue a file answer first and then look at the picture in the slot; PipeWatch keeps one of
 * them from hanging.
 */
#include "form_fixture.h"
#include "test_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace lorvane;
using namespace lorvane::test;

// Lets the enum travel through the test table's columns, which store their cells as QVariant. It
// has to stand outside the unnamed namespace and ahead of the first column that uses the type.
Q_DECLARE_METATYPE(lorvane::ElementKind)

namespace {

// Every value of the element last selected that an editor could write, so a
// test can tell what an edit changed and that it changed nothing else.
using Values = QMap<QString, double>;

// A part the element does not have adds no keys. The maps therefore also differ when a part
// appears or vanishes between two snapshots.
void addBox(Values& v, const QString& name, const BoxControl* box)
{
    if (!box)
        return;
    v[name + ".Left"] = box->Left();
    v[name + ".Top"] = box->Top();
    v[name + ".Width"] = box->Width();
    v[name + ".Height"] = box->Height();
}

// The thickness is recorded with the ends, because a line's editors and the thickness box change
// the same control.
void addLine(Values& v, const QString& name, const LineControl* line)
{
    if (!line)
        return;
    v[name + ".X1"] = line->X1();
    v[name + ".Y1"] = line->Y1();
    v[name + ".X2"] = line->X2();
    v[name + ".Y2"] = line->Y2();
    v[name + ".BorderWidth"] = line->BorderWidth;
}

// Reads the controls bound in state.cur and not the selection in the list. Bindings can outlast a
// selection, which nothingSelectedChangesNothing uses to watch a line that is no longer selected.
Values elementValues(FrmMain& f)
{
    const CurrentElement& cur = f.state.cur;
    Values v;
    addBox(v, "shape", cur.CurShape);
    if (cur.CurShape)
        v["shape.BorderWidth"] = cur.CurShape->BorderWidth;
    addBox(v, "inner", cur.CurInnerShape);
    addLine(v, "line", cur.CurLine);
    // Unbound sides add nothing. A triangle uses the first three, as the thickness rows show.
    for (int n = 1; n <= 6; ++n)
        addLine(v, QStringLiteral("path%1").arg(n), cur.pathLine(n));
    addBox(v, "label", cur.CurLabel);
    addBox(v, "image", cur.CurImage);
    // These three follow the radius of a circular text. They are recorded for the other kinds as
    // well, so an edit that disturbs them by mistake is noticed.
    v["TextStripWidth"] = f.state.TextStripWidth;
    v["Picture2.Width"] = f.Picture2->Width();
    v["Image7.Width"] = f.Image[7]->Width();
    return v;
}

QWidget* editorNamed(FrmMain& f, const QString& name)
{
    auto* editor = f.findChild<QWidget*>(name);
    // A misspelt name in a table ends the whole run instead of letting the row pass or crash later
    // on a null pointer.
    if (!editor)
        qFatal("no editor %s", qPrintable(name));
    return editor;
}

// The widget must be a combo box or a line edit; the second cast is used without a test for null.
QString editorText(QWidget* editor)
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    return qobject_cast<QLineEdit*>(editor)->text();
}

// The whole text in one edit, as a person pastes it: typing key by key would
// pass through prefixes that are good numbers ("1" of "1e39").
void paste(FormFixture& f, QWidget* editor, const QString& text)
{
    // Empty text has no prefixes to pass through, so plain typing serves here.
    if (text.isEmpty()) {
        f.type(editor, text);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    // A combo box takes its text through an inner line edit, and that is where the key press must
    // go.
    QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
    QGuiApplication::clipboard()->setText(text);
    line->setFocus();
    // The paste replaces what is selected; without this the old text would remain around the new
    // one.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
}

// The unusual size of 4 by 3 helps to tell a loaded file from whatever a slot held before.
QImage solidPicture(QColor color)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool showsPicture(const ImageControl* image, QColor color)
{
    // The size is tested first, so the pixel at 1, 1 is read only from a picture large enough to
    // have it. One pixel is enough because the test pictures have a single colour.
    return image->Picture().size() == QSize(4, 3) && image->Picture().pixelColor(1, 1) == color;
}

// A loader that waits on a named pipe would hang the test for good; should it
// still be waiting after a long while, the pipe's other end is opened and
// closed to set it free, and the test fails instead.
class PipeWatch {
public:
    // Starts a thread for a named pipe and for nothing else. With an empty name, a missing file or
    // a regular one, stat or the type test returns early and hadToOpen() gives false at once.
    explicit PipeWatch(const QString& path)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
            return;
        // The name is copied into the thread, as the constructor's argument may be gone by the
        // time it is needed. The object itself is captured by address and so must stay where it
        // is, which the deleted copy operations see to.
        watcher_ = std::thread([this, name = QFile::encodeName(path)] {
            std::unique_lock<std::mutex> lock(mutex_);
            // The condition is checked before waiting and after each wake-up, so a finish that
            // comes before the thread gets here is not missed and a stray wake-up does not end the
            // watch.
            if (done_.wait_for(lock, std::chrono::seconds(60), [this] { return finished_; }))
                return;
            // Opening without blocking succeeds only while a reader is waiting.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            // With no reader the open fails and nothing is recorded. With one, opening and closing
            // gives the reader an end of file, so the blocked click returns.
            if (fd >= 0) {
                hadToOpen_ = true;
                ::close(fd);
            }
        });
    }
    // A thread that is still joinable when destroyed ends the program, so the watch is also closed
    // here when a test returns early.
    ~PipeWatch() { hadToOpen(); }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // Ends the watch.
    bool hadToOpen()
    {
        // After the first call the thread has been joined, so later calls, the destructor's
        // included, just return the stored answer.
        if (watcher_.joinable()) {
            {
                // The lock is released before the join: the thread needs the mutex to come out of
                // its wait, and holding it here would block both for good.
                const std::lock_guard<std::mutex> lock(mutex_);
                finished_ = true;
            }
            done_.notify_one();
            watcher_.join();
        }
        // Read after the join, when the thread can no longer write it, so this flag needs no lock.
        return hadToOpen_;
    }

private:
    // Started in the constructor's body, when the members declared below it are already
    // initialised and the thread may use them.
    std::thread watcher_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool hadToOpen_ = false;
};

} // namespace

class GeometryEditorsTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests of this class and removed with it. The picture files are written once
    // and afterwards only read.
    QTemporaryDir files_;
    QString redFile_, blueFile_;

    // Returns the path so that a table row can create its file in place. The full qualification is
    // needed because this member hides the helper of the same name.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = files_.filePath(name);
        lorvane::test::writeFile(path, bytes);
        return path;
    }

private slots:
    // Runs ahead of the tests and their data functions, so loaderLeavesThePictureAlone_data can
    // already read the red file.
    void initTestCase()
    {
        QVERIFY(files_.isValid());
        redFile_ = files_.filePath("red.png");
        blueFile_ = files_.filePath("blue.png");
        QVERIFY(solidPicture(Qt::red).save(redFile_));
        QVERIFY(solidPicture(Qt::blue).save(blueFile_));
    }

    // The changes column lists just the values that differ afterwards; an empty map means the edit
    // must leave the element alone. The shown column is the editor's text afterwards, which
    // differs from the typed text where the program writes a radius back.
    void typedValue_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QString>("shown");

        const auto none = Values{};
        // A rectangle is kept centred on a canvas 5000 wide, so a width of 1000 gives Left = (5000
        // - 1000) / 2 = 2000. With 6000 the same sum gives -500, which is accepted.
        QTest::addRow("rectangle width") << ElementKind::Rectangle << "Text1" << "1000"
                                         << Values{{"shape.Left", 2000}, {"shape.Width", 1000}} << "1000";
        QTest::addRow("rectangle wider than the canvas")
            << ElementKind::Rectangle << "Text1" << "6000" << Values{{"shape.Left", -500}, {"shape.Width", 6000}}
            << "6000";
        QTest::addRow("rectangle height") << ElementKind::Rectangle << "Text2" << "1000"
                                          << Values{{"shape.Top", 2000}, {"shape.Height", 1000}} << "1000";
        // Text4 and Text5 have no meaning for a rectangle: the text stays in the editor and the
        // shape is untouched.
        QTest::addRow("rectangle Text4") << ElementKind::Rectangle << "Text4" << "700" << none << "700";
        QTest::addRow("rectangle Text5") << ElementKind::Rectangle << "Text5" << "700" << none << "700";

        // For a text the first two editors are a position and not a size, so a negative number is
        // valid here though it is refused as a rectangle's width.
        QTest::addRow("text left, signed") << ElementKind::Text << "Text1" << "-150" << Values{{"label.Left", -150}}
                                           << "-150";
        QTest::addRow("text top") << ElementKind::Text << "Text2" << "400" << Values{{"label.Top", 400}} << "400";
        QTest::addRow("text Text4") << ElementKind::Text << "Text4" << "700" << none << "700";
        QTest::addRow("text Text5") << ElementKind::Text << "Text5" << "700" << none << "700";

        QTest::addRow("picture left") << ElementKind::Picture << "Text1" << "300" << Values{{"image.Left", 300}}
                                      << "300";
        QTest::addRow("picture top") << ElementKind::Picture << "Text2" << "400" << Values{{"image.Top", 400}}
                                     << "400";
        // The number is read in exponent form, and the editor keeps the spelling that was typed.
        QTest::addRow("picture width, exponent") << ElementKind::Picture << "Text4" << "1.5e3"
                                                 << Values{{"image.Width", 1500}} << "1.5e3";
        QTest::addRow("picture height") << ElementKind::Picture << "Text5" << "900" << Values{{"image.Height", 900}}
                                        << "900";

        // For a line Text1 is the vertical and Text2 the horizontal coordinate of the first end,
        // while Text4 and Text5 take the second end with the horizontal one first.
        QTest::addRow("line Y1") << ElementKind::Line << "Text1" << "300" << Values{{"line.Y1", 300}} << "300";
        QTest::addRow("line X1") << ElementKind::Line << "Text2" << "400" << Values{{"line.X1", 400}} << "400";
        QTest::addRow("line X2, fraction") << ElementKind::Line << "Text4" << "12.5" << Values{{"line.X2", 12.5}}
                                           << "12.5";
        QTest::addRow("line Y2") << ElementKind::Line << "Text5" << "600" << Values{{"line.Y2", 600}} << "600";

        // A circle's design box is 375 square, a circular text's outer guide
        // 615 x 375 and its inner guide 615 x 735.
        QTest::addRow("circle Text1") << ElementKind::Circle << "Text1" << "300" << none << "300";
        // The radius can't be typed: whatever is entered, half the design box's side is written
        // back, 375 / 2 = 187.5.
        QTest::addRow("circle radius") << ElementKind::Circle << "Text2" << "300" << none << "187.5";
        QTest::addRow("circle radius, not a number") << ElementKind::Circle << "Text2" << "abc" << none << "187.5";
        QTest::addRow("circle Text4") << ElementKind::Circle << "Text4" << "300" << none << "300";
        QTest::addRow("circle Text5") << ElementKind::Circle << "Text5" << "300" << none << "300";

        QTest::addRow("circular text Text1") << ElementKind::CircularText << "Text1" << "300" << none << "300";
        // The outer guide is wider than tall, so the inner guide's height is halved: 735 / 2 =
        // 367.5.
        QTest::addRow("circular text radius") << ElementKind::CircularText << "Text2" << "300" << none << "367.5";
        QTest::addRow("circular text Text4") << ElementKind::CircularText << "Text4" << "300" << none << "300";
        QTest::addRow("circular text Text5") << ElementKind::CircularText << "Text5" << "300" << none << "300";

        // None of the four editors acts on these two kinds, so each combination expects no change
        // and the typed text left standing.
        for (const char* editor : {"Text1", "Text2", "Text4", "Text5"}) {
            QTest::addRow("triangle %s", editor) << ElementKind::Triangle << editor << "300" << none << "300";
            QTest::addRow("triangular text %s", editor)
                << ElementKind::TriangularText << editor << "300" << none << "300";
        }
    }

    void typedValue()
    {
        QFETCH(ElementKind, kind);
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        QFETCH(Values, changes);
        QFETCH(QString, shown);

        FormFixture f;
        f.createAndSelect(kind);
        const Values before = elementValues(f.form());
        QWidget* box = editorNamed(f.form(), editor);
        f.enter(box, typed);
        // The expected map is the earlier one with the row's changes applied, so a value that
        // moved without being listed fails the row as well.
        QCOMPARE(elementValues(f.form()), changed(before, changes));
        QCOMPARE(editorText(box), shown);
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");

        // These must be refused as a whole: "12abc" is not read as 12, a comma is no decimal
        // point, and 1e39 is finite but larger than a single-precision number can hold (about
        // 3.4e38).
        for (const char* text : {"", "abc", "1,5", "-5", "nan", "inf", "1e39", "12abc"})
            QTest::addRow("rectangle width \"%s\"", text) << ElementKind::Rectangle << "Text1" << text;
        QTest::addRow("rectangle height negative") << ElementKind::Rectangle << "Text2" << "-5";
        QTest::addRow("picture width negative") << ElementKind::Picture << "Text4" << "-5";
        QTest::addRow("picture height negative") << ElementKind::Picture << "Text5" << "-5";
        // Negative positions are allowed, so this row is refused for its magnitude and not for its
        // sign.
        QTest::addRow("picture left beyond a single") << ElementKind::Picture << "Text1" << "-1e39";
        QTest::addRow("text top not a number") << ElementKind::Text << "Text2" << "nan";
        QTest::addRow("line end infinite") << ElementKind::Line << "Text4" << "-inf";
        QTest::addRow("line end comma") << ElementKind::Line << "Text5" << "1,5";
        // Thickness must round to a whole number from 1 to 8192. 0.4 rounds to 0 and 8193 is one
        // too many; thickness_data holds the accepted counterparts 2.6 and 8192.
        for (const char* text : {"", "abc", "0", "-1", "0.4", "8193", "1e30", "nan", "1e39"})
            QTest::addRow("line thickness \"%s\"", text) << ElementKind::Line << "Combo1" << text;
        QTest::addRow("triangle thickness 0") << ElementKind::Triangle << "Combo1" << "0";
    }

    void badInputChangesNothing()
    {
        QFETCH(ElementKind, kind);
        QFETCH(QString, editor);
        QFETCH(QString, typed);

        FormFixture f;
        f.createAndSelect(kind);
        const Values before = elementValues(f.form());
        QWidget* box = editorNamed(f.form(), editor);
        // Pasted in one go, because after typing "12abc" key by key the valid 12 would already
        // have been applied and the comparison below would fail.
        paste(f, box, typed);
        QCOMPARE(elementValues(f.form()), before);
        // Refused text is neither corrected nor cleared, so the user can go on editing it.
        QCOMPARE(editorText(box), typed);
    }

    void nothingSelectedChangesNothing()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Line);
        f.click(f->Command[20]); // deleted: no item selected, CurLine still bound
        QCOMPARE(f->List1->Text(), QString());
        const Values before = elementValues(f.form());
        // 700 would be accepted by each of these editors for a selected line, so if one of them
        // still acted on the bound line, the comparison would show it.
        for (QWidget* editor : std::initializer_list<QWidget*>{f->Text1, f->Text2, f->Text4, f->Text5, f->Combo1})
            f.type(editor, "700");
        QCOMPARE(elementValues(f.form()), before);
        // The click on Text2 warns for some kinds; with nothing selected it must stay silent.
        f.click(f->Text2);
        QCOMPARE(f.prompter.count("message"), 0);
    }

    void selectionCentresARectangle()
    {
        FormFixture f;
        // Creating and selecting are done separately here, so the shape can be put off the centre
        // in between.
        f.click(creationButton(f.form(), ElementKind::Rectangle));
        ShapeControl* shape = f->Shape[10];
        shape->move(120, 600, 495, 255); // its design place, off the centre
        f.select("ПРЯМОУГ.1");
        // Selecting alone moves it to the middle: (5000 - 495) / 2 = 2252.5 and (5000 - 255) / 2 =
        // 2372.5. The size stays and is shown in the two editors.
        QCOMPARE(shape->Left(), 2252.5f);
        QCOMPARE(shape->Top(), 2372.5f);
        QCOMPARE(shape->Width(), 495.0f);
        QCOMPARE(shape->Height(), 255.0f);
        QCOMPARE(f->Text1->text(), QStringLiteral("495"));
        QCOMPARE(f->Text2->text(), QStringLiteral("255"));
    }

    void circleShowsHalfTheSmallerSide_data()
    {
        // Both orders of the sides give the same answer: 2000 by 3000 and 3000 by 2000 show 2000 /
        // 2 = 1000.
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("radius");
        QTest::addRow("taller") << 2000.0f << 3000.0f << "1000";
        QTest::addRow("wider") << 3000.0f << 2000.0f << "1000";
        QTest::addRow("design place of slot 1, 495 x 375") << 495.0f << 375.0f << "187.5";
    }

    void circleShowsHalfTheSmallerSide()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(QString, radius);

        FormFixture f;
        f.click(creationButton(f.form(), ElementKind::Circle));
        ShapeControl* shape = f->Shape[1];
        // The size is set before the selection, since that is when the radius is worked out and
        // shown.
        shape->move(100, 200, width, height);
        f.select("КРУГ1");
        QCOMPARE(f->Text2->text(), radius);
        // Typing over the radius brings the computed value back and, unlike for a rectangle,
        // neither moves nor resizes the shape.
        f.type(f->Text2, "5");
        QCOMPARE(f->Text2->text(), radius);
        QCOMPARE(shape->Left(), 100.0f);
        QCOMPARE(shape->Top(), 200.0f);
        QCOMPARE(shape->Width(), width);
        QCOMPARE(shape->Height(), height);
    }

    void circularTextRadiusAndStrip_data()
    {
        QTest::addColumn<QRectF>("outer");
        QTest::addColumn<QRectF>("inner");
        QTest::addColumn<double>("radius");
        // The radius is half a side of the inner guide, here 3200 / 2 = 1600. With both guides
        // square it does not matter which side is taken.
        QTest::addRow("square guides") << QRectF(500, 500, 4000, 4000) << QRectF(900, 900, 3200, 3200) << 1600.0;
        // The outer guide decides which side of the inner guide is measured.
        QTest::addRow("outer taller: inner width") << QRectF(500, 450, 4000, 4100) << QRectF(900, 1000, 3200, 3000)
                                                   << 1600.0;
        // The inner guide is the same as in the row above, so the change from 1600 to 3000 / 2 =
        // 1500 comes from the outer guide's shape alone.
        QTest::addRow("outer wider: inner height") << QRectF(450, 500, 4100, 4000) << QRectF(900, 1000, 3200, 3000)
                                                   << 1500.0;
    }

    void circularTextRadiusAndStrip()
    {
        QFETCH(QRectF, outer);
        QFETCH(QRectF, inner);
        QFETCH(double, radius);

        FormFixture f;
        f.click(creationButton(f.form(), ElementKind::CircularText));
        // Slot 40 is the outer guide and slot 41 the inner one of the first circular text. Both
        // are placed before the selection, which measures them.
        f->Shape[40]->move(float(outer.x()), float(outer.y()), float(outer.width()), float(outer.height()));
        f->Shape[41]->move(float(inner.x()), float(inner.y()), float(inner.width()), float(inner.height()));
        f.select("КР.ТЕКСТ1"); // writes the outer guide's half height, replaced by the radius

        // The program uses 3.14 and not a more exact pi, so the test does too: 1600 * 3.14 * 1.3 =
        // 6531.2, whereas full pi would give about 6534.5.
        const double stripWidth = (radius * 3.14) * 1.3;
        QCOMPARE(f->Text2->text(), QString::number(radius));
        QCOMPARE(f->state.TextStripWidth, stripWidth);
        QCOMPARE(f->Picture2->Width(), float(stripWidth));
        QCOMPARE(f->Image[7]->Width(), float(stripWidth));
        // A literal number beside the formula, so that a mistake shared by the test and the
        // program would still be caught.
        if (radius == 1600.0)
            QCOMPARE(f->Picture2->Width(), 6531.2f);

        // Typing can't alter the radius, so the strip and the guides must keep their sizes too.
        f.type(f->Text2, "77");
        QCOMPARE(f->Text2->text(), QString::number(radius));
        QCOMPARE(f->state.TextStripWidth, stripWidth);
        QCOMPARE(f->Shape[40]->Width(), float(outer.width()));
        QCOMPARE(f->Shape[41]->Height(), float(inner.height()));
    }

    // The change handler of Text2 writes the computed radius into Text2 itself. If that write ran
    // the handler again, it would call itself from within.
    void radiusWriteBackRunsNoSecondChange()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::CircularText);
        int changes = 0;
        const Handler change = f->Text2->onChange;
        // Wraps the form's own handler: the call is counted and then passed on, so the behaviour
        // stays the same.
        f->Text2->onChange = [&] {
            ++changes;
            change();
        };
        f->Text2->setText("5");
        // Two texts were set, "5" and then the radius, but just the first counts as a change.
        QCOMPARE(changes, 1);
        QCOMPARE(f->Text2->text(), QStringLiteral("367.5"));
        QTest::keyClick(f->Text2, Qt::Key_1);
        // A further key press is counted again, so the handler is not left switched off after the
        // write-back.
        QCOMPARE(changes, 2);
    }

    // The buttons come in pairs, plus then minus. 11 and 12 act on Text2, 13 and 14 on Text1, both
    // in steps of 10; 15 and 16 act on Text4, 17 and 18 on Text5, both in steps of 20.
    void nudge_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("result");
        QTest::addRow("Command11 +10") << 11 << "Text2" << "100" << "110";
        QTest::addRow("Command12 -10") << 12 << "Text2" << "100" << "90";
        QTest::addRow("Command13 +10") << 13 << "Text1" << "100" << "110";
        QTest::addRow("Command14 -10") << 14 << "Text1" << "5" << "-5";
        QTest::addRow("Command15 +20") << 15 << "Text4" << "100" << "120";
        QTest::addRow("Command16 -20, fraction") << 16 << "Text4" << "95.5" << "75.5";
        // Signs and fractions survive the step: -0.25 + 20 = 19.75.
        QTest::addRow("Command17 +20") << 17 << "Text5" << "-0.25" << "19.75";
        QTest::addRow("Command18 -20") << 18 << "Text5" << "100" << "80";
        // Text that is no number is not taken as 0, otherwise the empty editor would show 10.
        QTest::addRow("empty left alone") << 13 << "Text1" << "" << "";
        QTest::addRow("not a number left alone") << 15 << "Text4" << "abc" << "abc";
    }

    // With nothing selected the nudge still changes its editor's text.
    void nudge()
    {
        QFETCH(int, button);
        QFETCH(QString, editor);
        QFETCH(QString, start);
        QFETCH(QString, result);

        FormFixture f;
        QWidget* box = editorNamed(f.form(), editor);
        f.type(box, start);
        f.click(f->Command[static_cast<size_t>(button)]);
        QCOMPARE(editorText(box), result);
    }

    // A nudge must reach the element as well as the text, as if the new number had been typed.
    void nudgeRunsTheChange()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Rectangle);
        ShapeControl* shape = f->state.cur.CurShape;
        const float left = shape->Left();
        const float width = shape->Width();
        f.click(f->Command[13]);
        QCOMPARE(shape->Width(), width + 10);
        // The rectangle stays centred, so half of the added 10 goes to the left: a width of 495
        // becomes 505 and Left goes from 2252.5 to 2247.5.
        QCOMPARE(shape->Left(), left - 5);

        f.createAndSelect(ElementKind::Picture);
        ImageControl* image = f->state.cur.CurImage;
        const float height = image->Height();
        f.click(f->Command[18]);
        QCOMPARE(image->Height(), height - 20);
    }

    void text2ClickWarning_data()
    {
        // Held as a plain int, because the enum has no value for an empty selection.
        QTest::addColumn<int>("kind"); // -1: nothing selected
        QTest::addColumn<bool>("warns");
        QTest::addRow("circle") << int(ElementKind::Circle) << true;
        QTest::addRow("triangle") << int(ElementKind::Triangle) << true;
        QTest::addRow("circular text") << int(ElementKind::CircularText) << false;
        // The warning is tied to circles and triangles themselves; their text counterparts give
        // none.
        QTest::addRow("triangular text") << int(ElementKind::TriangularText) << false;
        QTest::addRow("rectangle") << int(ElementKind::Rectangle) << false;
        QTest::addRow("nothing selected") << -1 << false;
    }

    void text2ClickWarning()
    {
        QFETCH(int, kind);
        QFETCH(bool, warns);

        FormFixture f;
        if (kind >= 0)
            f.createAndSelect(static_cast<ElementKind>(kind));
        // Clicked twice to show that the warning comes with every click and not just the first,
        // hence the expected count of 2.
        f.click(f->Text2);
        f.click(f->Text2);
        QCOMPARE(f.prompter.count("message"), warns ? 2 : 0);
        if (!warns)
            return;
        const Shown& shown = f.prompter.last();
        QCOMPARE(shown.text, QStringLiteral("Для фигур,круга или треугольника,ввод значения радиус,вручную невозможен! "));
        QCOMPARE(shown.title, QStringLiteral("Lorvane"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.icon, MessageIcon::None);
    }

    // The kinds with an outline take the number, the two kinds of text along a path, plain text
    // and pictures ignore it.
    void thickness_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Values>("changes");

        QTest::addRow("circle") << ElementKind::Circle << "3" << Values{{"shape.BorderWidth", 3}};
        QTest::addRow("rectangle") << ElementKind::Rectangle << "3" << Values{{"shape.BorderWidth", 3}};
        QTest::addRow("line") << ElementKind::Line << "3" << Values{{"line.BorderWidth", 3}};
        // A fraction is rounded and not cut off, so 2.6 gives 3 and not 2.
        QTest::addRow("line, fraction rounds") << ElementKind::Line << "2.6" << Values{{"line.BorderWidth", 3}};
        QTest::addRow("line, largest") << ElementKind::Line << "8192" << Values{{"line.BorderWidth", 8192}};
        // A triangle is drawn as three separate lines, and the thickness has to reach all of them.
        QTest::addRow("triangle") << ElementKind::Triangle << "3"
                                  << Values{{"path1.BorderWidth", 3}, {"path2.BorderWidth", 3}, {"path3.BorderWidth", 3}};
        QTest::addRow("text") << ElementKind::Text << "3" << Values{};
        QTest::addRow("picture") << ElementKind::Picture << "3" << Values{};
        QTest::addRow("circular text") << ElementKind::CircularText << "3" << Values{};
        QTest::addRow("triangular text") << ElementKind::TriangularText << "3" << Values{};
    }

    void thickness()
    {
        QFETCH(ElementKind, kind);
        QFETCH(QString, typed);
        QFETCH(Values, changes);

        FormFixture f;
        f.createAndSelect(kind);
        const Values before = elementValues(f.form());
        f.enter(f->Combo1, typed);
        QCOMPARE(elementValues(f.form()), changed(before, changes));
    }

    // Picking an entry reaches the box by another way than typing, and it has to have the same
    // effect.
    void thicknessPickedFromTheList()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Triangle);
        f.pick(f->Combo1, "3");
        QCOMPARE(f->Combo1->currentText(), QStringLiteral("3"));
        for (int side = 1; side <= 3; ++side)
            QCOMPARE(f->state.cur.pathLine(side)->BorderWidth, 3);
    }

    void thicknessTypedKeyByKey()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Line);
        QStringList seen;
        const Handler change = f->Combo1->onChange;
        f->Combo1->onChange = [&] {
            seen << f->Combo1->currentText();
            change();
        };
        f.type(f->Combo1, "12");
        // The box is cleared first, so an empty text is seen before the digits; it is ignored as a
        // bad value and the line ends at 12. The extra parentheses keep the commas in the list
        // from splitting the macro's arguments.
        QCOMPARE(seen, (QStringList{"", "1", "12"}));
        QCOMPARE(f->state.cur.CurLine->BorderWidth, 12);
    }

    void loaderDialogSettings()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Picture);
        // Values left over from another dialog, to show that the loader sets its own title and
        // turns the cancel flag off.
        f->dlgCommonDialog.CancelError = true; // as a page setup leaves it
        f->dlgCommonDialog.DialogTitle = "Page Setup";
        // The answer has to be queued before the click, because the dialog is answered while the
        // click is being handled.
        f.prompter.fileAnswers.push_back(redFile_);
        f.click(f->Command[10]);
        const Shown& shown = f.prompter.last();
        QCOMPARE(shown.kind, QStringLiteral("open"));
        QCOMPARE(shown.title, QStringLiteral("Open"));
        QCOMPARE(shown.filter, QStringLiteral("All Files (*.*)|*.*"));
        QVERIFY(!f->dlgCommonDialog.CancelError);
        QCOMPARE(f->dlgCommonDialog.FileName, redFile_);

        ImageControl* image = f->Image[1];
        QVERIFY(showsPicture(image, Qt::red));
        QCOMPARE(image->Width(), 2745.0f); // stretched into its box, not resized
        QCOMPARE(image->Height(), 1320.0f);
    }

    void loaderUsesThePictureSelectedLast()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Picture);
        f.createAndSelect(ElementKind::Picture);
        // The line is now the selected element, yet the loader must still aim at the picture
        // selected before it, which is in slot 2.
        f.createAndSelect(ElementKind::Line);
        const QImage first = f->Image[1]->Picture();
        f.prompter.fileAnswers.push_back(blueFile_);
        // This menu item opens the same loader as Command[10].
        f.trigger("ww");
        QVERIFY(showsPicture(f->Image[2], Qt::blue));
        QCOMPARE(f->Image[1]->Picture(), first);
    }

    void loaderWithNoPictureEverSelected()
    {
        FormFixture f;
        // Created but not selected, so the loader has no picture to aim at although one exists.
        f.click(creationButton(f.form(), ElementKind::Picture));
        f.createAndSelect(ElementKind::Line);
        QList<QImage> before;
        for (int n = 1; n <= 5; ++n)
            before << f->Image[static_cast<size_t>(n)]->Picture();
        // A good file is offered, so slots that stay unchanged can't be explained by a file that
        // failed to load.
        f.prompter.fileAnswers.push_back(redFile_);
        f.trigger("ww");
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(f->Image[static_cast<size_t>(n)]->Picture(), before[n - 1]);
        QCOMPARE(f.prompter.count("message"), 0);
    }

    void loaderLeavesThePictureAlone_data()
    {
        QTest::addColumn<QString>("answer"); // empty: cancelled
        // The red file's bytes are read so that a row can offer the first half of a genuine
        // picture.
        QFile png(redFile_);
        QVERIFY(png.open(QIODevice::ReadOnly));
        const QByteArray whole = png.readAll();
        QTest::addRow("cancelled") << QString();
        QTest::addRow("not a picture") << writeFile("notes.txt", "not a picture at all\n");
        QTest::addRow("empty file") << writeFile("empty.png", QByteArray());
        QTest::addRow("truncated") << writeFile("truncated.png", whole.left(whole.size() / 2));
        QTest::addRow("missing") << files_.filePath("missing.png");
        QTest::addRow("folder") << files_.path();
        const QString pipe = files_.filePath("pipe.png");
        // Nobody writes to this pipe, so a loader that simply opens it would wait without end.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        QTest::addRow("named pipe") << pipe;
        // A device that never reaches an end, so reading it whole would not finish. The next row
        // has the same content in a regular file of limited size.
        QTest::addRow("endless zeros") << "/dev/zero";
        QTest::addRow("file of zeros") << writeFile("zeros.png", QByteArray(100000, '\0'));
        // The declared screen is 20000 by 20 while the frame in it is smaller; such a file must be
        // turned down like the damaged ones.
        QTest::addRow("gif screen larger than its frame") << writeFile("screen.gif", gifWithScreen(20000, 20));
    }

    void loaderLeavesThePictureAlone()
    {
        QFETCH(QString, answer);

        FormFixture f;
        f.createAndSelect(ElementKind::Picture);
        // A known picture is loaded first, so "left alone" can be checked as red still being
        // there.
        f.prompter.fileAnswers.push_back(redFile_);
        f.click(f->Command[10]);
        if (answer.isEmpty())
            f.prompter.fileAnswers.push_back(std::nullopt);
        else
            f.prompter.fileAnswers.push_back(answer);
        // Has to start before the click: if the loader blocks, this thread gets no further. For
        // the rows without a pipe it does nothing.
        PipeWatch watch(answer);
        f.click(f->Command[10]);
        // This ends the watch and waits for its thread. On a pipe it reports a loader that
        // returned merely because the watch opened the other end after a minute.
        QVERIFY2(!watch.hadToOpen(), "the loader waited for a writer on the pipe");
        QVERIFY(showsPicture(f->Image[1], Qt::red));
        QCOMPARE(f.prompter.count("message"), 0);
    }

    void loadedPictureStaysWithTheSlot()
    {
        FormFixture f;
        f.createAndSelect(ElementKind::Picture);
        f.prompter.fileAnswers.push_back(blueFile_);
        f.click(f->Command[10]);
        // Deleting the element hides its control but does not empty it.
        f.click(f->Command[20]);
        QVERIFY(!f->Image[1]->Visible());
        // The freed slot is used again under the same name, and the picture loaded before the
        // deletion appears in it without a new load.
        QCOMPARE(f.createAndSelect(ElementKind::Picture), QStringLiteral("РИСУНОК1"));
        QVERIFY(f->Image[1]->Visible());
        QVERIFY(showsPicture(f->Image[1], Qt::blue));
    }
};

// The generated main sets up the application object first, which the widgets and the clipboard
// used by paste() depend on.
QTEST_MAIN(GeometryEditorsTest)
#include "test_geometry_editors.moc"
