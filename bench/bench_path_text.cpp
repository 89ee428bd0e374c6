// Text on a path at its largest: a circular text on the widest strip and a
// triangular text on the largest triangle, both at the biggest font size.
#include "editor/frm_main.h"
#include "editor/settings.h"
#include "render/path_text.h"

#include <benchmark/benchmark.h>

using namespace lorvane;

namespace {

// Enough words to run past the end of the strip.
const QString kWords = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ ЛОРВАНЕ");

// Creates the path text with its button, selects it, gives the strip font
// size 56, drags its guide out to the canvas's edge and fills the strip.
void setUpLargest(FrmMain& f, int creationButton)
{
    initialiseEditorState(f);
    f.Command[static_cast<size_t>(creationButton)]->onClick();
    f.List1->selectItem(0);
    f.Combo2->setText(QStringLiteral("56"));
    f.Picture1->onMouseDown(LeftButtonBit, 0, 1, 1);
    f.Picture1->onMouseMove(LeftButtonBit, 0, 1, 1);
    f.Picture1->onMouseUp(LeftButtonBit, 0, 1, 1);
    f.Text6->setText(kWords);
}

void renderLargest(benchmark::State& state, int creationButton, const PathTextStores& (*stores)(const FrmMain&))
{
    FrmMain f;
    setUpLargest(f, creationButton);
    for (auto _ : state)
        RenderPathText(f);
    state.counters["dots"] = stores(f).build.count() - 1;
    state.counters["stripWidth"] = f.Picture2->Width();
}

void BM_PathTextCircularLargest(benchmark::State& state)
{
    renderLargest(state, 28, [](const FrmMain& f) -> const PathTextStores& { return f.state.circular; });
}

void BM_PathTextTriangularLargest(benchmark::State& state)
{
    renderLargest(state, 30, [](const FrmMain& f) -> const PathTextStores& { return f.state.triangular; });
}

} // namespace

BENCHMARK(BM_PathTextCircularLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathTextTriangularLargest)->Unit(benchmark::kMillisecond);
