/*
 * Binds the window's controls and menu hooks to free functions for rendering, files, printing and
 * seal colour. The handlers capture the window by reference, so none may run after it is gone.
 */
#include "app/wiring.h"

#include "editor/frm_main.h"
#include "output/files.h"
#include "output/printing.h"
#include "output/seal_color.h"
#include "render/path_text.h"
#include "render/preview.h"

namespace lorvane {

void wireOutputCommands(FrmMain& f)
{
    f.Command[29]->onClick = [&f] { RenderPathText(f); };
    f.Command[4]->onClick = [&f] { ComposePreview(f); };
    f.Command[5]->onClick = [&f] { HidePreview(f); };
    f.Picture5->onClick = [&f] { ChooseSealColor(f); };
    f.Label[22]->onClick = [&f] { ChooseSealColor(f); };
    // The button argument is dropped, so a left and a right press act alike.
    f.Picture4->onMouseDown = [&f](int, int, float x, float y) { MiniatureMouseDown(f, x, y); };
    f.onFileOpen = [&f] { OpenFile(f); };
    f.onFileSave = [&f] { SaveSeal(f); };
    f.onFilePageSetup = [&f] { PageSetup(f); };
    f.onFilePrintPreview = [&f] { PrintPreviewFromMenu(f); };
    f.onFilePrint = [&f] { PrintSeal(f); };
}

} // namespace lorvane
