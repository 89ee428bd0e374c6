// Pressing, dragging and releasing on the canvas: the geometry each kind takes
// from the pointer and the editor texts the drag writes.
#include "form_fixture.h"
#include "test_helpers.h"

#include <QMap>
#include <QPair>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <variant>

using namespace lorvane;
using namespace lorvane::test;

namespace {

std::optional<ElementKind> kindNamed(const QString& name)
{
    static const QMap<QString, ElementKind> kinds{
        {"circle", ElementKind::Circle},       {"rectangle", ElementKind::Rectangle},
        {"line", ElementKind::Line},           {"triangle", ElementKind::Triangle},
        {"text", ElementKind::Text},           {"picture", ElementKind::Picture},
        {"circular text", ElementKind::CircularText}, {"triangular text", ElementKind::TriangularText},
    };
    // An empty name, which the tables use for "nothing selected", ends here. Without the check,
    // value() would return a default kind that looks like a real one.
    if (!kinds.contains(name))
        return std::nullopt;
    return kinds.value(name);
}

// Left, top, width, height: the order in which the "shape" and "inner" checks list their numbers.
QList<double> box(const BoxControl* control)
{
    return {control->Left(), control->Top(), control->Width(), control->Height()};
}

QList<double> ends(const LineControl* line) { return {line->X1(), line->Y1(), line->X2(), line->Y2()}; }

// The visibility of every object the kind's drag may show, in binding order.
QList<double> shown(FrmMain& f, ElementKind kind)
{
    const CurrentElement& cur = f.state.cur;
    switch (kind) {
    case ElementKind::Circle:
    case ElementKind::Rectangle: return {double(cur.CurShape->Visible())};
    case ElementKind::CircularText: return {double(cur.CurShape->Visible()), double(cur.CurInnerShape->Visible())};
    case ElementKind::Line: return {double(cur.CurLine->Visible())};
    case ElementKind::Triangle:
    case ElementKind::TriangularText: {
        QList<double> flags;
        for (int n = 1; n <= (kind == ElementKind::Triangle ? 3 : 6); ++n)
            flags << double(cur.pathLine(n)->Visible());
        return flags;
    }
    case ElementKind::Text: return {double(cur.CurLabel->Visible())};
    case ElementKind::Picture: return {double(cur.CurImage->Visible())};
    }
    return {};
}

// What one check names, read from the form: numbers, or an editor's text.
std::variant<QList<double>, QString> probe(FrmMain& f, std::optional<ElementKind> kind, const QString& key)
{
    const EditorState& s = f.state;
    const CurrentElement& cur = s.cur;
    if (key == "Text1") return f.Text1->text();
    if (key == "Text2") return f.Text2->text();
    if (key == "Text4") return f.Text4->text();
    if (key == "Text5") return f.Text5->text();
    // The control checks from here on follow the references bound by the selection without testing
    // them, so a row may name just those that its kind binds.
    if (key == "shape") return box(cur.CurShape);
    if (key == "inner") return box(cur.CurInnerShape);
    if (key == "line") return ends(cur.CurLine);
    if (key == "base") return ends(cur.pathLine(1));
    if (key == "left") return ends(cur.pathLine(2));
    if (key == "right") return ends(cur.pathLine(3));
    if (key == "tri") return QList<double>{s.TriX1, s.TriY1, s.TriX2, s.TriY2, s.TriX3, s.TriY3};
    if (key == "outer") { // W1 and W2 from the outer base, W3 from the outer right side
        const LineControl* base = cur.pathLine(4);
        const LineControl* right = cur.pathLine(6);
        return QList<double>{base->X1(), base->Y1(), base->X2(), base->Y2(), right->X2(), right->Y2()};
    }
    if (key == "outerLeft") return ends(cur.pathLine(5));
    // The width is read from the frame and from the image in it, so a check lists the value twice
    // and fails if the two part.
    if (key == "strip") return QList<double>{f.Picture2->Width(), f.Image[7]->Width()};
    // In the circular text rows this is 4.082 times the radius in Text2: 1332 gives 5437.224 and
    // 716 gives 2922.712.
    if (key == "stripWidth") return QList<double>{s.TextStripWidth};
    if (key == "place") {
        // The cast gives both branches one pointer type. Any kind other than Text reads the image,
        // so this check suits texts and pictures.
        const BoxControl* element = kind == ElementKind::Text ? static_cast<BoxControl*>(cur.CurLabel) : cur.CurImage;
        return QList<double>{element->Left(), element->Top()};
    }
    if (key == "shown") return shown(f, *kind);
    if (key == "dragging") return QList<double>{double(s.CanvasDragging)};
    if (key == "size") {
        // The size is unset until a first move, and an empty list then matches the check "size="
        // with nothing after it.
        if (!s.CanvasSizeX || !s.CanvasSizeY)
            return QList<double>{};
        return QList<double>{*s.CanvasSizeX, *s.CanvasSizeY};
    }
    // Stops the run on a misspelt key instead of letting the check pass. It does not return, so no
    // value is needed after it.
    qFatal("no probe %s", qPrintable(key));
}

QList<double> numbers(const QString& text)
{
    // An empty text gives an empty list, and a word that is not a number counts as 0.
    QList<double> values;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        values << word.toDouble();
    return values;
}

// Each check is "key=expected"; numbers match to 0.01 twip, texts exactly.
void verify(FrmMain& f, std::optional<ElementKind> kind, const QStringList& checks)
{
    for (const QString& check : checks) {
        const QString key = check.section('=', 0, 0);
        // Takes everything after the first equals sign, so "Text4=" expects an empty text.
        const QString expected = check.section('=', 1);
        const auto actual = probe(f, kind, key);
        // The type that probe returned decides the comparison: editor texts must match exactly,
        // numbers within the tolerance.
        if (const QString* text = std::get_if<QString>(&actual)) {
            QVERIFY2(*text == expected, qPrintable(QString("%1: got \"%2\"").arg(check, *text)));
            continue;
        }
        const QList<double>& got = std::get<QList<double>>(actual);
        const QList<double> want = numbers(expected);
        QStringList gotText;
        for (double v : got)
            gotText << QString::number(v, 'f', 3);
        // Lengths are compared first, so the loop cannot read past the shorter list. The tolerance
        // is needed because the tables give rounded values.
        bool same = got.size() == want.size();
        for (qsizetype i = 0; same && i < got.size(); ++i)
            same = std::abs(got[i] - want[i]) <= 0.01;
        // A failure returns from verify alone: the remaining checks are skipped, but the calling
        // test goes on.
        QVERIFY2(same, qPrintable(QString("%1: got %2").arg(check, gotText.join(' '))));
    }
}

// A script of pointer events in canvas twips, "p x y; m x y; r" (press, move, release).
using Events = std::function<void(char action, double x, double y)>;

// "p 1000 1200; m 3000 4000; r" sends p at (1000, 1200), m at (3000, 4000) and r at (0, 0), as
// missing coordinates read as 0. Blanks around a step are dropped, and just the first letter of
// its first word counts.
void play(const QString& script, const Events& send)
{
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(' ', Qt::SkipEmptyParts);
        const double x = words.size() > 1 ? words[1].toDouble() : 0;
        const double y = words.size() > 2 ? words[2].toDouble() : 0;
        send(words[0].at(0).toLatin1(), x, y);
    }
}

// Passes positions on with their fractions, so a script can test points between pixels, such as
// 4999.99 or -0.5. The returned function holds a reference to the fixture and must not outlive it;
// the same goes for the two below.
Events handlerEvents(FormFixture& f)
{
    return [&f](char action, double x, double y) {
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        if (action == 'p')
            f.press(fx, fy);
        else if (action == 'm')
            f.move(fx, fy);
        else
            f.release(fx, fy);
    };
}

// Sends the events straight to the canvas, whatever lies over it, and names the button on moves as
// well.
Events canvasEvents(FormFixture& f, Qt::MouseButton button)
{
    return [&f, button](char action, double x, double y) {
        if (action == 'p')
            f.pressCanvas(x, y, button);
        else if (action == 'm')
            f.moveCanvas(x, y, button);
        else
            f.releaseCanvas(x, y, button);
    };
}

// Through the window, so the event goes to whatever widget lies at the point,
// as a real pointer's would.
Events windowEvents(FormFixture& f, Qt::MouseButton button)
{
    // Positions go through pixelOf, so scripts for this sender use whole pixels; 1005 twips, for
    // instance, is pixel 67.
    return [&f, button](char action, double x, double y) {
        QWidget* canvas = f->Picture1->client();
        if (action == 'p')
            f.pressThroughWindow(canvas, pixelOf(x, y), button);
        else if (action == 'm')
            f.moveThroughWindow(canvas, pixelOf(x, y));
        else
            f.releaseThroughWindow(canvas, pixelOf(x, y), button);
    };
}

// Counts the moves and resizes that each watched widget receives.
class GeometryChanges : public QObject {
public:
    explicit GeometryChanges(const QList<QWidget*>& widgets)
    {
        // The filter sees the events of these widgets before they do.
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    // The most moves or resizes that any one widget received.
    int most() const
    {
        // Moves and resizes are counted apart, so one of each on the same widget still gives 1.
        int n = 0;
        for (int count : std::as_const(counts_))
            n = std::max(n, count);
        return n;
    }
    void clear() { counts_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            ++counts_[{watched, event->type()}];
        // Returning false lets the event go on to its widget, so counting does not disturb the
        // layout.
        return false;
    }

private:
    QMap<QPair<QObject*, int>, int> counts_;
};

// What a drag of the kind may reshape: its bound objects and the text strip.
QList<QWidget*> reshaped(FrmMain& f, ElementKind kind)
{
    const CurrentElement& cur = f.state.cur;
    // The strip is watched for every kind, since the editors can change its width during a drag.
    QList<QWidget*> widgets{f.Picture2, f.Picture2->client(), f.Image[7]};
    switch (kind) {
    // A circular text has two guides: the inner one is added here, the outer one by the shared
    // case below.
    case ElementKind::CircularText: widgets << cur.CurInnerShape; [[fallthrough]];
    case ElementKind::Circle:
    case ElementKind::Rectangle: return widgets << cur.CurShape;
    case ElementKind::Line: return widgets << cur.CurLine;
    case ElementKind::Triangle:
    case ElementKind::TriangularText:
        for (int n = 1; n <= (kind == ElementKind::Triangle ? 3 : 6); ++n)
            widgets << cur.pathLine(n);
        return widgets;
    case ElementKind::Text: return widgets << cur.CurLabel;
    case ElementKind::Picture: return widgets << cur.CurImage;
    }
    return widgets;
}

} // namespace

// Each test runs on a fresh form. Handler events give exact twips, while realPointer and
// eachMoveReshapesAnObjectOnce send pointer events to the canvas or the window.
class CanvasDragTest : public QObject {
    Q_OBJECT
private slots:
    void pointerPositions_data();
    void pointerPositions();
    void verticesAreSharedByKindsAndSlots();
    void renderedDotsStayWhileGuidesMove();
    void realPointer_data();
    void realPointer();
    void eachMoveReshapesAnObjectOnce_data();
    void eachMoveReshapesAnObjectOnce();
};

void CanvasDragTest::pointerPositions_data()
{
    QTest::addColumn<QString>("kind");     // the element selected, "" for none
    QTest::addColumn<QString>("fontSize"); // typed into Combo2 first, "" for none
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("checks");

    // Circles: the box is centred, the radius the smaller half side.
    QTest::addRow("circle at (4000,1000)") << "circle" << "" << "p 4000 1000; m 4000 1000"
        << QStringList{"shown=1", "shape=1000 1000 3000 3000", "Text1=3000", "Text2=1500", "size=5000 5000"};
    // The centre is (2500, 2500), so the half sides are 1500 and 100: the box is 3000 x 200 and
    // the radius 100.
    QTest::addRow("circle at (4000,2600)") << "circle" << "" << "p 0 0; m 4000 2600"
        << QStringList{"shape=1000 2400 3000 200", "Text1=3000", "Text2=100"};
    // All four points lie 1500 from the centre both ways, so the last one, in the opposite
    // quadrant, gives the same box as the first.
    QTest::addRow("fold: four quadrants, one box") << "circle" << ""
        << "p 1000 1000; m 1000 1000; m 4000 1000; m 1000 4000; m 4000 4000"
        << QStringList{"shape=1000 1000 3000 3000", "Text2=1500"};
    // On the centre line the half width is 0, which leaves a box without width and a radius of 0,
    // though the height is 3000.
    QTest::addRow("circle at X=2500") << "circle" << "" << "p 0 0; m 2500 1000"
        << QStringList{"shape=2500 1000 0 3000", "Text1=0", "Text2=0"};
    // The circle stays hidden at its design place, and 187.5 is half of its design side of 375.
    QTest::addRow("press and release alone show nothing") << "circle" << "" << "p 4000 1000; r 4000 1000"
        << QStringList{"shown=0", "shape=120 120 375 375", "Text2=187.5", "dragging=0"};

    // Rectangles: the editors show the size from before each move.
    QTest::addRow("rectangle lags one move") << "rectangle" << "" << "p 1000 2000; m 1000 2000; m 1500 2000"
        << QStringList{"shown=1", "shape=1500 2000 2000 1000", "Text1=3000", "Text2=1000"};
    // The box is already 3000 x 1000, while the editors still show the design size of 495 x 255.
    QTest::addRow("rectangle, first move") << "rectangle" << "" << "p 1000 2000; m 1000 2000"
        << QStringList{"shape=1000 2000 3000 1000", "Text1=495", "Text2=255"};

    // Circular texts: the inner guide half a strip height inside the outer one.
    QTest::addRow("circular text, 336 strip at (1000,1000)") << "circular text" << "12" << "p 0 0; m 1000 1000"
        << QStringList{"shown=1 1", "shape=1000 1000 3000 3000", "inner=1168 1168 2664 2664", "Text1=615",
                       "Text2=1332", "stripWidth=5437.224", "strip=5437.224 5437.224"};
    // The inner left edge shows a half strip of 397.5, so the top is 1515 + 397.5 = 1912.5,
    // rounded to the even 1912. The height follows from the rounded top, 2 * (2500 - 1912) = 1176;
    // the left edge keeps its fraction.
    QTest::addRow("inner top 1912.5 to even") << "circular text" << "" << "p 0 0; m 1000 1515"
        << QStringList{"inner=1397.5 1912 2205 1176"};
    // Y = 3500 folds to 1500, and 1500 + 397.5 = 1897.5 rounds up this time, to the even 1898. The
    // height is 2 * (2500 - 1898) = 1204.
    QTest::addRow("inner top 1897.5 to even") << "circular text" << "" << "p 0 0; m 1000 3500"
        << QStringList{"inner=1397.5 1898 2205 1204"};
    // At X = 2300 the inner guide would start at 2468 and be 64 wide. It keeps the box of the
    // first move instead, and Text2 keeps that box's radius.
    QTest::addRow("inner guide alone near the centre") << "circular text" << "12"
        << "p 0 0; m 1000 1000; m 2300 1000"
        << QStringList{"shape=2300 1000 400 3000", "inner=1168 1168 2664 2664", "Text1=3000", "Text2=1332"};
    // The outer guide appears, but the inner one stays hidden at its design place; 367.5 is half
    // of its design height of 735.
    QTest::addRow("inner guide alone, first move") << "circular text" << "" << "p 0 0; m 1000 2000"
        << QStringList{"shown=1 0", "shape=1000 2000 3000 1000", "inner=4080 1320 615 735", "Text2=367.5"};
    // A 1568 strip leaves no band near the threshold: the inner guide stays put.
    QTest::addRow("strip higher than the band") << "circular text" << "56"
        << "p 0 0; m 1000 1000; m 1800 1800"
        << QStringList{"shape=1800 1800 1400 1400", "inner=1784 1784 1432 1432", "Text2=716",
                       "stripWidth=2922.712"};
    // Here the inner guide is shown but still not reshaped: it appears at its design place, with
    // the radius that belongs to it.
    QTest::addRow("strip higher than the band, first move") << "circular text" << "56" << "p 0 0; m 1999 1900"
        << QStringList{"shown=1 1", "shape=1999 1900 1002 1200", "inner=4080 1320 615 735", "Text2=367.5"};

    // Triangles: only the horizontal distance to the centre counts.
    const QString vertices = "tri=1202.46 3252.59 3799.49 3249.22 2496.42 1000.00";
    // The left side is drawn slightly off the vertices: it starts 10 above the first, 3252.59 to
    // 3242.59, and ends 5 right of and 3 above the third, (2496.42, 1000) to (2501.42, 997).
    const QString leftSide = "left=1202.46 3242.59 2501.42 997.00";
    // The pointer is 1500 from the centre, so the top vertex lies at 2500 - 1500 = 1000. Text2 is
    // the horizontal extent of the base, 3799.49 - 1202.46, to more decimals.
    QTest::addRow("triangle at X=1000") << "triangle" << "" << "p 0 0; m 1000 2000"
        << QStringList{"shown=1 1 1", vertices, "base=1202.46 3252.59 3799.49 3249.22", leftSide,
                       "right=3799.49 3249.22 2496.42 1000.00", "Text2=2597.027"};
    // X = 4000 is just as far from the centre as X = 1000, so the triangle is the same and Y =
    // 4999 has no part in it.
    QTest::addRow("triangle at X=4000") << "triangle" << "" << "p 0 0; m 4000 4999"
        << QStringList{vertices, leftSide, "Text2=2597.027"};
    QTest::addRow("triangle moved only vertically") << "triangle" << "" << "p 0 0; m 1000 10; m 1000 4990"
        << QStringList{vertices, leftSide, "Text2=2597.027", "strip=9495 9495"};
    // At distance 0 the three vertices meet in the centre, yet the left side keeps its small
    // offsets and so is not a point.
    QTest::addRow("triangle at X=2500") << "triangle" << "" << "p 0 0; m 2500 1000"
        << QStringList{"tri=2500 2500 2500 2500 2500 2500", "left=2500 2490 2505 2497", "Text2=0"};
    // The outer triangle reaches about 943.5 further than the inner: its top is at 2500 - 2443.5,
    // near 56.5. The strip is three sides long, 3 * 2597.027 = 7791.08.
    QTest::addRow("triangular text at X=1000") << "triangular text" << "" << "p 0 0; m 1000 300"
        << QStringList{"shown=1 1 1 1 1 1", vertices, leftSide,
                       "outer=386.31 3725.97 4616.86 3720.48 2494.16 56.51",
                       "outerLeft=386.31 3715.97 2499.16 53.51", "strip=7791.08 7791.08", "Text2=2597.027"};
    // The inner triangle shrinks to a point, but the outer one keeps its extra 943.5, with its top
    // at 1556.5. The strip is three times a side of 0.
    QTest::addRow("triangular text at X=2500") << "triangular text" << "" << "p 0 0; m 2500 300"
        << QStringList{"tri=2500 2500 2500 2500 2500 2500", "left=2500 2490 2505 2497",
                       "outer=1683.85 2973.38 3317.38 2971.26 2497.75 1556.50", "strip=0 0", "Text2=0"};

    // Lines: end point 1 at the press, end point 2 at each move, never folded.
    QTest::addRow("line") << "line" << "" << "p 1000 1200; m 3000 4000"
        << QStringList{"shown=1", "line=1000 1200 3000 4000", "Text1=1200", "Text2=1000", "Text4=3000",
                       "Text5=4000"};
    // The press shows the line and sets end point 1. End point 2 is still the design one, and its
    // two editors stay empty until a move.
    QTest::addRow("line pressed only") << "line" << "" << "p 1000 1200; r 1000 1200"
        << QStringList{"shown=1", "line=1000 1200 1680 1560", "Text1=1200", "Text2=1000", "Text4=", "Text5="};
    // The second press moves end point 1 and leaves end point 2 at (3000, 4000). After the release
    // the last move draws nothing.
    QTest::addRow("second press restarts, first release ends")
        << "line" << "" << "p 1000 1200; m 3000 4000; p 2000 500; r 2000 500; m 4500 4500"
        << QStringList{"line=2000 500 3000 4000", "Text1=500", "Text2=2000", "Text4=3000", "Text5=4000",
                       "dragging=0", "size=5000 5000"};

    // Texts and pictures: the top-left corner at the pointer, even past the edge.
    QTest::addRow("text label at (4900,4900)") << "text" << "" << "p 0 0; m 4900 4900"
        << QStringList{"shown=1", "place=4900 4900", "Text1=4900", "Text2=4900"};
    // With a width of 2745 the picture reaches to 7645, well past the edge at 5000, and is not
    // pushed back. Its size stays in Text4 and Text5.
    QTest::addRow("picture at (4900,4900)") << "picture" << "" << "p 0 0; m 4900 4900"
        << QStringList{"shown=1", "place=4900 4900", "Text1=4900", "Text2=4900", "Text4=2745", "Text5=1320"};

    // Moves on or beyond the canvas edge change nothing, not even the editors.
    const QString drawn = "p 1000 1200; m 3000 4000; ";
    const QStringList unchanged{"line=1000 1200 3000 4000", "Text4=3000", "Text5=4000", "size=5000 5000"};
    // The edges themselves count as outside: 0 and 5000 are refused on either axis. In the last
    // point X is still inside, and Y alone, 0.01 too far, rejects the move.
    for (const char* edge : {"0 2000", "5000 2000", "2000 0", "2000 5000", "-10 2000", "2000 -0.5", "6000 2000",
                             "2000 6000", "4999.99 5000.01"})
        QTest::addRow("line moved to (%s)", edge) << "line" << "" << drawn + "m " + edge << unchanged;
    // The last move is refused, so the editors also keep what the first one wrote and do not catch
    // up with the box.
    QTest::addRow("rectangle moved off the canvas") << "rectangle" << "" << "p 1000 2000; m 1000 2000; m 1500 5000"
        << QStringList{"shape=1000 2000 3000 1000", "Text1=495", "Text2=255"};

    // Without a press, or with nothing selected, only the drag state changes.
    QTest::addRow("moves with no press") << "circle" << "" << "m 4000 1000; p 0 0; r 0 0; m 1000 1000"
        << QStringList{"shown=0", "shape=120 120 375 375", "Text1=", "Text2=187.5", "dragging=0",
                       "size=5000 5000"};
    // A press alone starts the drag state but records no canvas size; that comes with the move in
    // the next row.
    QTest::addRow("nothing selected, press") << "" << "" << "p 1000 1000"
        << QStringList{"dragging=1", "size=", "Text1=", "Text2=", "Text4=", "Text5="};
    QTest::addRow("nothing selected, drag") << "" << "" << "p 1000 1000; m 4000 1000"
        << QStringList{"dragging=1", "size=5000 5000", "Text1=", "Text2=", "Text4=", "Text5="};
}

void CanvasDragTest::pointerPositions()
{
    QFETCH(QString, kind);
    QFETCH(QString, fontSize);
    QFETCH(QString, events);
    QFETCH(QStringList, checks);

    FormFixture f;
    const std::optional<ElementKind> selected = kindNamed(kind);
    if (selected)
        f.createAndSelect(*selected);
    // Typed after the selection and before the events, so the first move already works with the
    // strip height of this font.
    if (!fontSize.isEmpty())
        f.type(f->Combo2, fontSize);
    play(events, handlerEvents(f));
    verify(f.form(), selected, checks);
}

void CanvasDragTest::verticesAreSharedByKindsAndSlots()
{
    FormFixture f;
    const QString text = f.createAndSelect(ElementKind::TriangularText);
    f.createAndSelect(ElementKind::Triangle);
    const QString second = f.createAndSelect(ElementKind::Triangle);
    // Makes sure that the second triangle did take slot 2, which the rest of the test is about.
    QCOMPARE(second, QStringLiteral("ТРЕУГ.2"));

    f.select(text);
    play("p 0 0; m 1000 1000; r 0 0", handlerEvents(f));
    verify(f.form(), ElementKind::TriangularText, {"tri=1202.46 3252.59 3799.49 3249.22 2496.42 1000.00"});

    // The triangle of slot 2 moved last: the vertices are its own now, the
    // triangular text's lines stay where they were.
    f.select(second);
    // The pointer is 500 from the centre, a third of the distance before, so the side is a third
    // as well: 865.6758 against 2597.027. The release ends the drag before the selection changes.
    play("p 0 0; m 2000 1000; r 0 0", handlerEvents(f));
    verify(f.form(), ElementKind::Triangle,
           {"tri=2067.49 2750.86 2933.16 2749.74 2498.81 2000.00", "Text2=865.6758"});
    f.select(text);
    verify(f.form(), ElementKind::TriangularText,
           {"base=1202.46 3252.59 3799.49 3249.22", "tri=2067.49 2750.86 2933.16 2749.74 2498.81 2000.00"});
}

void CanvasDragTest::renderedDotsStayWhileGuidesMove()
{
    FormFixture f;
    f.createAndSelect(ElementKind::CircularText);
    // Gives the guides a size before the text is rendered along them.
    play("p 0 0; m 500 500; r 0 0", handlerEvents(f));
    f.type(f->Text6, "SEAL");
    f.click(f->Command[29]);
    const int dots = f->state.circular.slot(1).count();
    // More than 1, because a store can count 1 while it holds no dot.
    QVERIFY(dots > 1);
    // A deep copy, so later painting on the canvas cannot reach the picture kept for comparison.
    const QImage canvas = f->Picture1->Image().copy();

    play("p 0 0; m 1000 1000; m 1500 1200; r 0 0", handlerEvents(f));
    // Shows that the guide did move; without this, unchanged dots would prove nothing.
    verify(f.form(), ElementKind::CircularText, {"shape=1500 1200 2000 2600"});
    QCOMPARE(f->state.circular.slot(1).count(), dots);
    QVERIFY(f->Picture1->Image() == canvas);
}

void CanvasDragTest::realPointer_data()
{
    QTest::addColumn<QString>("cover");  // what lies under the press: an element kind, "preview" or ""
    QTest::addColumn<QString>("kind");   // the element dragged
    QTest::addColumn<bool>("viaWindow"); // through the window, else straight to the canvas
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPointF>("pressAt"); // whole pixels, multiples of 15 twips
    QTest::addColumn<QString>("events");  // after the press
    QTest::addColumn<QStringList>("checks");

    // X = 4005 folds to 995, so the half sides are 1505 and 1510 and the radius is the smaller,
    // 1505.
    QTest::addRow("circle, pixels to twips") << "" << "circle" << false << Qt::LeftButton << QPointF(4005, 990)
        << "m 4005 990; r 4005 990"
        << QStringList{"shape=995 990 3010 3020", "Text1=3010", "Text2=1505", "dragging=0"};
    // The right button drags just as the left one does.
    QTest::addRow("line with the right button") << "" << "line" << false << Qt::RightButton << QPointF(1500, 300)
        << "m 2985 4500"
        << QStringList{"line=1500 300 2985 4500", "Text1=300", "Text2=1500", "Text4=2985", "Text5=4500"};
    // The press lands on a picture lying on the canvas and must still start the line, at the same
    // twips as on bare canvas.
    QTest::addRow("press over a picture") << "picture" << "line" << true << Qt::LeftButton << QPointF(990, 4005)
        << "m 3000 3990; r 3000 3990"
        << QStringList{"line=990 4005 3000 3990", "Text1=4005", "Text2=990", "dragging=0"};
    QTest::addRow("press over a text label") << "text" << "line" << true << Qt::LeftButton << QPointF(1095, 1215)
        << "m 3000 3990" << QStringList{"line=1095 1215 3000 3990", "Text1=1215", "Text2=1095"};
    // The box is 2 * (2500 - 1005) = 2990 by 2000, while the editors show the rectangle's design
    // size.
    QTest::addRow("press over a circle") << "circle" << "rectangle" << true << Qt::LeftButton
        << QPointF(1005, 1005) << "m 1005 1500"
        << QStringList{"shape=1005 1500 2990 2000", "Text1=495", "Text2=255"};
    // The press hits the preview, so no drag starts: the rectangle stays hidden at its design
    // size, centred on (2500, 2500), and no canvas size is recorded.
    QTest::addRow("preview shown, through the window") << "preview" << "rectangle" << true << Qt::LeftButton
        << QPointF(1005, 1005) << "m 1005 1500; r 1005 1500"
        << QStringList{"shown=0", "shape=2252.5 2372.5 495 255", "Text1=495", "Text2=255", "dragging=0", "size="};
    // Sent past the preview straight to the canvas, the press still starts nothing, so it is not
    // just the covering widget that stops the drag.
    QTest::addRow("preview shown, on the canvas") << "preview" << "line" << false << Qt::LeftButton
        << QPointF(1005, 1005) << "m 3000 3000"
        << QStringList{"shown=0", "line=0 3600 1680 1560", "Text1=", "Text2=", "Text4=", "dragging=0", "size="};
}

void CanvasDragTest::realPointer()
{
    QFETCH(QString, cover);
    QFETCH(QString, kind);
    QFETCH(bool, viaWindow);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPointF, pressAt);
    QFETCH(QString, events);
    QFETCH(QStringList, checks);

    FormFixture f;
    QWidget* covering = nullptr;
    if (cover == "circle") {
        f.createAndSelect(ElementKind::Circle);
        // Spreads the circle from 500 to 4500 both ways, so that it covers the press at (1005,
        // 1005).
        play("p 0 0; m 500 500; r 0 0", handlerEvents(f));
        covering = f->Shape[1];
    } else if (cover == "picture") {
        f.createAndSelect(ElementKind::Picture); // shown at its design place
        covering = f->Image[1];
    } else if (cover == "text") {
        f.createAndSelect(ElementKind::Text);
        covering = f->Label[4];
    }
    const ElementKind dragged = *kindNamed(kind);
    // Created after the covering element, so this one is the selection that the drag works on.
    const QString item = f.createAndSelect(dragged);
    if (cover == "preview") {
        f->Picture3->setVisible(true);
        covering = f->Picture3;
    }
    // Checks the setup: if nothing visible lay at the press, the row would pass without testing
    // what it is named for.
    if (covering) {
        QVERIFY(covering->isVisible());
        QVERIFY(covering->geometry().contains(pixelOf(pressAt.x(), pressAt.y())));
    }

    const Events send = viaWindow ? windowEvents(f, button) : canvasEvents(f, button);
    // Sent apart from the script, so the point pressed is the very one checked against the
    // covering widget.
    send('p', pressAt.x(), pressAt.y());
    play(events, send);
    // The press must not select the element it landed on.
    QCOMPARE(f->List1->Text(), item);
    verify(f.form(), dragged, checks);
}

void CanvasDragTest::eachMoveReshapesAnObjectOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("moves"); // after a press at (1000, 1000) and a first move to (1100, 1200)
    // The half sides go from 1000 x 800 to 800 x 1000, 200 x 1500 and 1500 x 1500, so the box
    // turns between wide and tall. Circular text has rows of its own below.
    const QString around = "1500 1700; 1700 1500; 2300 1000; 1000 4000";
    for (const char* kind : {"circle", "rectangle", "line", "triangle", "text", "picture", "triangular text"})
        QTest::addRow("%s", kind) << kind << around;
    // Across the diagonal the outer guide turns from tall to wide, and the
    // editors give the strip two widths in one move.
    QTest::addRow("circular text across the diagonal") << "circular text" << "1500 1700; 1700 1500; 1600 1400; 1400 1600";
    // The outer guide is at no point taller than wide here: its half sides are 1000 x 800, 200 x
    // 100, 1500 x 1500 and 600 x 550.
    QTest::addRow("circular text on one side") << "circular text" << "1500 1700; 2300 2400; 1000 4000; 1900 1950";
}

void CanvasDragTest::eachMoveReshapesAnObjectOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, moves);
    FormFixture f;
    const ElementKind dragged = *kindNamed(kind);
    f.createAndSelect(dragged);
    f.pressCanvas(1000, 1000);
    // This move shows the objects, which can itself send move and resize events, so counting
    // starts after it.
    f.moveCanvas(1100, 1200);
    GeometryChanges changes(reshaped(f.form(), dragged));
    for (const QString& move : moves.split(';')) {
        const QList<double> point = numbers(move);
        // Cleared for each step, so the limit holds for a single move and not for the whole drag.
        changes.clear();
        f.moveCanvas(point[0], point[1]);
        // At most one and not exactly one, since a move may leave some of the watched widgets as
        // they were.
        QVERIFY2(changes.most() <= 1, qPrintable(QString("%1: %2 moves or resizes").arg(move).arg(changes.most())));
    }
}

QTEST_MAIN(CanvasDragTest)
#include "test_canvas_drag.moc"
