/*
 * Repaints the canvas from the stored dots, triangular texts first, so circular ones land on top
 * where they meet.
 */
#include "editor/replot.h"

#include "editor/frm_main.h"

namespace lorvane {

void RedrawPathTexts(FrmMain& form)
{
    PictureBox& canvas = *form.Picture1;
    canvas.Cls();
    for (const DotStore& store : form.state.triangular.slotStores)
        canvas.PSetAll(store.dots());
    for (const DotStore& store : form.state.circular.slotStores)
        canvas.PSetAll(store.dots());
}

} // namespace lorvane
