// The main window's state: everything the editor and the output commands
// keep between events. It lives as long as the window; nothing of it is saved.
#pragma once

#include "model/dot_store.h"
#include "model/element_kind.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace lorvane {

class ShapeControl;
class LineControl;
class LabelControl;
class ImageControl;

// The canvas is 5000 twips square; every centred element is centred here.
constexpr double kCanvasCenter = 2500;
constexpr double kCanvasExtent = 5000;

// The objects of the element last selected, per kind. Bound by selection and
// never cleared.
struct CurrentElement {
    ShapeControl* CurShape = nullptr;
    ShapeControl* CurInnerShape = nullptr;
    LineControl* CurLine = nullptr;
    std::array<LineControl*, 6> CurPathLine{}; // CurPathLine1 to CurPathLine6
    LabelControl* CurLabel = nullptr;
    ImageControl* CurImage = nullptr;
    LineControl* pathLine(int n) const { return CurPathLine[static_cast<size_t>(n - 1)]; }
};

// The preview's ink flags, one per lattice sample (twip 1 + 15k in each axis).
constexpr int kPreviewScanStep = 15;
constexpr int kPreviewScanLimit = 5000;
constexpr int kPreviewLattice = (kPreviewScanLimit - 1) / kPreviewScanStep + 1; // 334

struct EditorState {
    // One flag per slot, True while the slot's element exists.
    std::array<std::array<bool, kMaxSlots + 1>, kKindCount> SlotUsed{}; // [kind][1..slot count]
    bool& slotUsed(ElementKind kind, int n) { return SlotUsed[static_cast<size_t>(kind)][static_cast<size_t>(n)]; }

    // The kind names, empty until the window's load sets them.
    std::array<QString, kKindCount> KindName;
    QString& kindName(ElementKind kind) { return KindName[static_cast<size_t>(kind)]; }

    CurrentElement cur;

    PathTextStores circular;   // CircularTextBuildDots, CircularTextLastDots, CircularTextDots1..5
    PathTextStores triangular; // the same for triangular texts

    double TextStripWidth = 0;
    double TriX1 = 0, TriY1 = 0, TriX2 = 0, TriY2 = 0, TriX3 = 0, TriY3 = 0;

    bool CanvasDragging = false;
    std::optional<float> CanvasSizeX, CanvasSizeY;

    std::optional<float> SealPosX, SealPosY;
    bool PrintPreviewShown = false;

    std::vector<unsigned char> PreviewMask = std::vector<unsigned char>(kPreviewLattice * kPreviewLattice, 0);
};

} // namespace lorvane
