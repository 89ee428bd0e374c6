#include "output/seal_color.h"

#include "editor/frm_main.h"

namespace lorvane {

void ChooseSealColor(FrmMain& f)
{
    // A Cancel returns normally too, and the swatch takes the colour the dialog holds.
    if (f.dlgCommonDialog.ShowColor() == DialogResult::Failed)
        return;
    f.Picture5->setBackColor(f.dlgCommonDialog.Color);
}

void MiniatureMouseDown(FrmMain& f, float x, float y)
{
    // 180, not half the marker: the press point lies 180 twips into the marker.
    f.state.SealPosX = x - 180;
    f.state.SealPosY = y - 180;
    f.Image[13]->setLeft(*f.state.SealPosX);
    f.Image[13]->setTop(*f.state.SealPosY);
}

} // namespace lorvane
