// The pooled objects that back each slot of each kind.
#pragma once

#include "editor/frm_main.h"
#include "model/design_places.h"

namespace lorvane {

inline ShapeControl* circleShape(const FrmMain& f, int n) { return f.Shape[static_cast<size_t>(n)]; }
inline ShapeControl* rectangleShape(const FrmMain& f, int n) { return f.Shape[static_cast<size_t>(9 + n)]; }
inline LineControl* lineObject(const FrmMain& f, int n) { return f.Line[static_cast<size_t>(n)]; }
// Side 1 is the base, 2 the left side, 3 the right side.
inline LineControl* triangleSide(const FrmMain& f, int n, int side) { return f.Line[static_cast<size_t>(6 + 3 * n + side)]; }
inline LabelControl* textLabel(const FrmMain& f, int n) { return f.Label[static_cast<size_t>(kTextLabelNumbers[static_cast<size_t>(n - 1)])]; }
inline ImageControl* pictureImage(const FrmMain& f, int n) { return f.Image[static_cast<size_t>(n)]; }
inline ShapeControl* outerGuide(const FrmMain& f, int n) { return f.Shape[static_cast<size_t>(38 + 2 * n)]; }
inline ShapeControl* innerGuide(const FrmMain& f, int n) { return f.Shape[static_cast<size_t>(39 + 2 * n)]; }
// Lines 1 to 3 are the text path (base, left, right), 4 to 6 the outer guide.
inline LineControl* triangularTextLine(const FrmMain& f, int n, int line) { return f.Line[static_cast<size_t>(34 + 6 * n + line)]; }

} // namespace lorvane
