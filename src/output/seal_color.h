#pragma once

namespace lorvane {

class FrmMain;

// The colour dialog of the shared dialog; the swatch takes its colour.
void ChooseSealColor(FrmMain& form);
// A press on the A4 miniature sets where the seal prints.
void MiniatureMouseDown(FrmMain& form, float x, float y);

} // namespace lorvane
