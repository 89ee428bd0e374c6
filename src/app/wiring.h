#pragma once

namespace lorvane {

class FrmMain;

// Connects the rendering and output commands to their buttons and menu items.
void wireOutputCommands(FrmMain& form);

} // namespace lorvane
