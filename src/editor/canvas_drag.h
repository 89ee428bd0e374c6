#pragma once

namespace lorvane {

class FrmMain;
class LineControl;

struct Vertex {
    double x;
    double y;
};

// The press, move and release of the canvas, the pointer in canvas twips.
void CanvasMouseDown(FrmMain& form, float x, float y);
void CanvasMouseMove(FrmMain& form, float x, float y);
void CanvasMouseUp(FrmMain& form);

float FoldIntoQuadrant(float v);
// Vertex 1 lower left, vertex 2 lower right, vertex 3 the apex.
void TriangleVertices(double r, Vertex vertices[3]);
void SetTriangleSides(LineControl* base, LineControl* left, LineControl* right, const Vertex vertices[3]);

} // namespace lorvane
