#pragma once

namespace lorvane {

class FrmMain;

// Clears the canvas drawing and plots every dot the path-text slots hold.
void RedrawPathTexts(FrmMain& form);

} // namespace lorvane
