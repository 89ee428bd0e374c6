/*
 * Scans a kind's slots from 1 upwards and lists the first unused one, so with 1 and 3 taken, 2
 * comes next.
 */
#include "editor/creation.h"

#include "editor/frm_main.h"

namespace lorvane {

void CreateElement(FrmMain& form, ElementKind kind)
{
    for (int n = 1; n <= kindInfo(kind).slotCount; ++n) {
        if (!form.state.slotUsed(kind, n)) {
            form.List1->AddItem(itemText(form.state.kindName(kind), n));
            form.state.slotUsed(kind, n) = true;
            return;
        }
    }
}

} // namespace lorvane
