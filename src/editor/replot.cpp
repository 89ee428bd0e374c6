#include "editor/replot.h"

#include "editor/frm_main.h"

namespace lorvane {

namespace {

void plot(PictureBox& canvas, const DotStore& store)
{
    for (const Dot& dot : store.dots())
        canvas.PSet(static_cast<float>(dot.x), static_cast<float>(dot.y));
}

} // namespace

void RedrawPathTexts(FrmMain& form)
{
    PictureBox& canvas = *form.Picture1;
    canvas.Cls();
    for (const DotStore& store : form.state.triangular.slotStores)
        plot(canvas, store);
    for (const DotStore& store : form.state.circular.slotStores)
        plot(canvas, store);
}

} // namespace lorvane
