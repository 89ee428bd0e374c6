#pragma once

namespace lorvane {

class FrmMain;

// The preview entered from the File menu, which is what unlocks printing.
void PrintPreviewFromMenu(FrmMain& form);
// Prints the composed image 60 x 60 mm at the chosen place on the page.
void PrintSeal(FrmMain& form);
void PageSetup(FrmMain& form);

} // namespace lorvane
