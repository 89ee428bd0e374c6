#pragma once

namespace lorvane {

class FrmMain;

// Takes the selected element out of the design: frees its slot, removes its
// item, hides its objects; a path text's dots go too.
void DeleteElement(FrmMain& form);

} // namespace lorvane
