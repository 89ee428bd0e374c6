// The main window's placement kept in the settings store between runs, and
// the editor state the window's load sets up.
#pragma once

namespace lorvane {

class FrmMain;

void initialiseEditorState(FrmMain& form);
void restorePlacement(FrmMain& form);
void savePlacement(FrmMain& form);

} // namespace lorvane
