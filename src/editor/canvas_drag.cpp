#include "editor/canvas_drag.h"

#include "editor/frm_main.h"
#include "platform/number_format.h"

#include <cmath>

namespace lorvane {

namespace {

QString number(double value) { return formatUserNumber(value); }

bool begins(const QString& item, const char16_t* literal) { return itemBeginsWith(item, literal); }

// A move places each object once: its values are written together, and
// nothing reads them in between.
void centredBox(const EditorState& s, ShapeControl& shape, float left, float top)
{
    shape.move(left, top, *s.CanvasSizeX - 2 * left, *s.CanvasSizeY - 2 * top);
}

void dragCircle(FrmMain& f, float x, float y)
{
    ShapeControl* shape = f.state.cur.CurShape;
    shape->setVisible(true);
    centredBox(f.state, *shape, x, y);
    f.Text1->setText(number(shape->Width()));
    f.Text2->setText(number(shape->Height()));
}

// The editors take the size from before the move, so they lag one move behind.
void dragRectangle(FrmMain& f, float x, float y)
{
    ShapeControl* shape = f.state.cur.CurShape;
    f.Text1->setText(number(shape->Width()));
    f.Text2->setText(number(shape->Height()));
    shape->setVisible(true);
    centredBox(f.state, *shape, x, y);
}

void dragCircularText(FrmMain& f, float x, float y)
{
    EditorState& s = f.state;
    ShapeControl* outer = s.cur.CurShape;
    ShapeControl* inner = s.cur.CurInnerShape;
    f.Text1->setText(number(outer->Width()));
    f.Text2->setText(number(outer->Height()));
    if (x < 2000 && y < 2000) {
        inner->setVisible(true);
        const double halfStrip = f.Label[3]->Height() / 2.0;
        const double innerGuideTop = std::nearbyint(halfStrip + y); // a tie goes to the even neighbour
        const float innerGuideLeft = static_cast<float>(halfStrip + x);
        const double width = *s.CanvasSizeX - 2.0 * innerGuideLeft;
        const double height = *s.CanvasSizeY - 2.0 * innerGuideTop;
        // A strip higher than the band leaves no room for an inner guide: it keeps its place.
        if (width >= 0 && height >= 0) {
            inner->move(innerGuideLeft, static_cast<float>(innerGuideTop), static_cast<float>(width),
                        static_cast<float>(height));
            f.Text2->setText(number(inner->Height() / 2));
        }
    } else {
        f.Text1->setText(number(outer->Width()));
        f.Text2->setText(number(outer->Height()));
    }
    outer->setVisible(true);
    centredBox(s, *outer, x, y);
}

void dragTriangle(FrmMain& f, float x, bool withGuide)
{
    EditorState& s = f.state;
    const float folded = FoldIntoQuadrant(x);
    const int lines = withGuide ? 6 : 3;
    for (int n = 1; n <= lines; ++n) {
        if (!s.cur.pathLine(n))
            return;
    }
    for (int n = 1; n <= lines; ++n)
        s.cur.pathLine(n)->setVisible(true);
    const double r = kCanvasCenter - folded;
    Vertex v[3];
    TriangleVertices(r, v);
    s.TriX1 = v[0].x;
    s.TriY1 = v[0].y;
    s.TriX2 = v[1].x;
    s.TriY2 = v[1].y;
    s.TriX3 = v[2].x;
    s.TriY3 = v[2].y;
    SetTriangleSides(s.cur.pathLine(1), s.cur.pathLine(2), s.cur.pathLine(3), v);
    if (withGuide) {
        // The outer guide stands off the text path by 1.7 strip heights.
        const double outerGuideOffset = 1.7 * f.Picture2->Height();
        Vertex w[3];
        TriangleVertices(r + outerGuideOffset, w);
        SetTriangleSides(s.cur.pathLine(4), s.cur.pathLine(5), s.cur.pathLine(6), w);
        f.Picture2->setWidth(static_cast<float>(3 * (s.TriX2 - s.TriX1)));
        f.Image[7]->setWidth(f.Picture2->Width());
    }
    LineControl* base = s.cur.pathLine(1);
    f.Text2->setText(number(base->X2() - base->X1()));
}

void dragLineEnd(FrmMain& f, float x, float y)
{
    LineControl* line = f.state.cur.CurLine;
    if (!line)
        return;
    line->setVisible(true);
    line->setEnds(line->X1(), line->Y1(), x, y);
    f.Text4->setText(number(x));
    f.Text5->setText(number(y));
}

template <typename Control> void place(FrmMain& f, Control* control, float x, float y)
{
    if (!control)
        return;
    control->move(x, y, control->Width(), control->Height());
    f.Text1->setText(number(x));
    f.Text2->setText(number(y));
}

// While the composed image is shown it covers the canvas, which then takes no
// press and no move. A release still ends a drag, so that none outlives the preview.
bool covered(const FrmMain& f) { return f.Picture3->Visible(); }

} // namespace

float FoldIntoQuadrant(float v)
{
    return v > 2500 ? 5000 - v : v;
}

void TriangleVertices(double r, Vertex vertices[3])
{
    // 2.616, 0.523 and 4.71, not the fractions of pi: the sides differ slightly.
    const double angles[3] = {2.616, 0.523, 4.71};
    for (int i = 0; i < 3; ++i)
        vertices[i] = {2500 + r * std::cos(angles[i]), 2500 + r * std::sin(angles[i])};
}

void SetTriangleSides(LineControl* base, LineControl* left, LineControl* right, const Vertex v[3])
{
    const auto set = [](LineControl* line, double x1, double y1, double x2, double y2) {
        line->setEnds(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
    };
    set(base, v[0].x, v[0].y, v[1].x, v[1].y);
    // The left side stands off its vertices: 10 above vertex 1, 5 right of and 3 above the apex.
    set(left, v[0].x, v[0].y - 10, v[2].x + 5, v[2].y - 3);
    set(right, v[1].x, v[1].y, v[2].x, v[2].y);
}

void CanvasMouseDown(FrmMain& f, float x, float y)
{
    if (covered(f))
        return;
    f.state.CanvasDragging = true;
    if (begins(f.List1->Text(), u"ЛИН") && f.state.cur.CurLine) {
        LineControl* line = f.state.cur.CurLine;
        line->setVisible(true);
        line->setX1(x);
        line->setY1(y);
        f.Text1->setText(number(y));
        f.Text2->setText(number(x));
    }
}

void CanvasMouseUp(FrmMain& f)
{
    f.state.CanvasDragging = false;
}

void CanvasMouseMove(FrmMain& f, float x, float y)
{
    if (covered(f))
        return;
    EditorState& s = f.state;
    s.CanvasSizeX = 5000;
    s.CanvasSizeY = 5000;
    if (!s.CanvasDragging)
        return;
    if (!(x > 0 && x < 5000 && y > 0 && y < 5000))
        return;
    // The editors' Changes reshape the strip too, sometimes twice in a move.
    const PlacementBatch batch;
    const QString item = f.List1->Text();
    if (begins(item, u"КР.") || begins(item, u"КРУГ") || begins(item, u"ПРЯМОУГ.")) {
        const float fx = FoldIntoQuadrant(x);
        const float fy = FoldIntoQuadrant(y);
        if (!s.cur.CurShape)
            return;
        if (begins(item, u"КРУГ"))
            dragCircle(f, fx, fy);
        else if (begins(item, u"ПРЯМОУГ."))
            dragRectangle(f, fx, fy);
        else if (s.cur.CurInnerShape)
            dragCircularText(f, fx, fy);
    } else if (begins(item, u"ТР.ТЕК")) {
        dragTriangle(f, x, true);
    } else if (begins(item, u"ТРЕУГ.")) {
        dragTriangle(f, x, false);
    } else if (begins(item, u"ЛИН")) {
        dragLineEnd(f, x, y);
    } else if (begins(item, u"ТЕК")) {
        place(f, s.cur.CurLabel, x, y);
    } else if (begins(item, u"РИС")) {
        place(f, s.cur.CurImage, x, y);
    }
}

} // namespace lorvane
