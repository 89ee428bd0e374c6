#pragma once

#include <QImage>

namespace lorvane {

class FrmMain;

// Lays the strip's pure-black pixels along the selected path text's circle or
// triangle, then commits the dots to its slot.
void RenderPathText(FrmMain& form);
void CommitPathText(FrmMain& form);

// The strip box as the strip label paints it, sampled off the screen so that a
// covered or hidden strip renders all the same.
QImage paintStrip(const FrmMain& form);

} // namespace lorvane
