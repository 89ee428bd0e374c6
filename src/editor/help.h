/*
 * Declares what the Help menu's contents and about items run.
 */
#pragma once

namespace lorvane {

class FrmMain;

void ShowHelpContents(FrmMain& form);
void ShowAbout(FrmMain& form);

} // namespace lorvane
