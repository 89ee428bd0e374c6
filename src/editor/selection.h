#pragma once

#include <QString>

namespace lorvane {

class FrmMain;

// The Click of the element list: the four steps of a selection, always all four.
void List1Click(FrmMain& form);

void ResetSelectionHighlight(FrmMain& form);
void BindSelectedSlot(FrmMain& form, const QString& item);
void ShowEditorsForKind(FrmMain& form, const QString& item);

} // namespace lorvane
