// One pointer move of a canvas drag per kind, with the repaint it leaves,
// against the same move with nothing selected, timed in turn in one loop.
#include "bench_design.h"

#include "platform/units.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace lorvane;
using namespace lorvane::bench;

namespace {

using Clock = std::chrono::steady_clock;

// A shown main window with a drag begun on its canvas.
class Dragging {
public:
    // creationButton 0: nothing is created or selected.
    explicit Dragging(int creationButton) : design_(false)
    {
        FrmMain& f = design_.form();
        if (creationButton != 0) {
            design_.create(creationButton, 1);
            f.List1->selectItem(0);
        }
        f.show();
        QApplication::processEvents();
        send(QEvent::MouseButtonPress, Qt::LeftButton, 1000, 1000);
        QApplication::processEvents();
    }

    // A move to the point, its handler run; then the repaint it left.
    void moveTo(double x, double y) { send(QEvent::MouseMove, Qt::NoButton, x, y); }
    static void repaint() { QApplication::processEvents(); }

private:
    void send(QEvent::Type type, Qt::MouseButton button, double x, double y)
    {
        QWidget* canvas = design_.form().Picture1->client();
        const QPointF local(toPixels(x) + 0.5, toPixels(y) + 0.5);
        QMouseEvent event(type, local, canvas->mapToGlobal(local), button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }

    Design design_;
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each round moves the kind's element and the empty window alike, between two
// points so that every move changes the geometry.
void dragMove(benchmark::State& state, int creationButton)
{
    Dragging element(creationButton);
    Dragging nothing(0);
    double handler = 0, repaint = 0, reference = 0;
    bool there = false;
    for (auto _ : state) {
        there = !there;
        const double x = there ? 1200 : 1000;
        const double y = there ? 1300 : 1100;
        const Clock::time_point t0 = Clock::now();
        nothing.moveTo(x, y);
        Dragging::repaint();
        const Clock::time_point t1 = Clock::now();
        element.moveTo(x, y);
        const Clock::time_point t2 = Clock::now();
        Dragging::repaint();
        const Clock::time_point t3 = Clock::now();
        reference += seconds(t1 - t0);
        handler += seconds(t2 - t1);
        repaint += seconds(t3 - t2);
        state.SetIterationTime(seconds(t3 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["handler_us"] = 1e6 * handler / n;
    state.counters["repaint_us"] = 1e6 * repaint / n;
    state.counters["nothing_selected_us"] = 1e6 * reference / n;
    state.counters["ratio"] = (handler + repaint) / reference;
}

void BM_DragMoveCircle(benchmark::State& state) { dragMove(state, 1); }
void BM_DragMoveLine(benchmark::State& state) { dragMove(state, 3); }
void BM_DragMoveCircularText(benchmark::State& state) { dragMove(state, 28); }
void BM_DragMoveTriangularText(benchmark::State& state) { dragMove(state, 30); }

} // namespace

BENCHMARK(BM_DragMoveCircle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveLine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveCircularText)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveTriangularText)->UseManualTime()->Unit(benchmark::kMicrosecond);
