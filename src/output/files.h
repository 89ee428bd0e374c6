#pragma once

namespace lorvane {

class FrmMain;

// Writes the composed image as a bitmap under the name chosen.
void SaveSeal(FrmMain& form);
// The open dialog; the program has no design file, so nothing is loaded.
void OpenFile(FrmMain& form);

} // namespace lorvane
