#pragma once

namespace lorvane {

class FrmMain;

// Lays the strip's pure-black pixels along the selected path text's circle or
// triangle, then commits the dots to its slot.
void RenderPathText(FrmMain& form);
void CommitPathText(FrmMain& form);

} // namespace lorvane
