#pragma once

#include "model/element_kind.h"

namespace lorvane {

class FrmMain;

// Adds the kind's lowest free slot to the end of the element list; with every
// slot taken, nothing happens.
void CreateElement(FrmMain& form, ElementKind kind);

} // namespace lorvane
