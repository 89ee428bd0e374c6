#include "output/files.h"

#include "editor/frm_main.h"
#include "platform/picture_file.h"
#include "platform/prompter.h"

namespace lorvane {

namespace {

// The bitmap carries the seal's printed size.
constexpr double kSealSizeMm = 60;

} // namespace

void SaveSeal(FrmMain& f)
{
    CommonDialog& dialog = f.dlgCommonDialog;
    dialog.DialogTitle = QStringLiteral("assddddd");
    if (dialog.ShowSave() != DialogResult::Confirmed)
        return;
    const SaveResult result = savePicture(f.Picture3->Image(), dialog.FileName, kSealSizeMm, kSealSizeMm);
    if (result.ok)
        return;
    // A save that fails silently would look like a saved seal.
    MessageRequest request;
    request.title = QStringLiteral("Lorvane");
    request.text = QStringLiteral("Печать не сохранена в файл %1: %2").arg(dialog.FileName, result.error);
    request.icon = MessageIcon::Warning;
    prompter().message(&f, request);
}

void OpenFile(FrmMain& f)
{
    CommonDialog& dialog = f.dlgCommonDialog;
    dialog.DialogTitle = QStringLiteral("Open");
    dialog.CancelError = false;
    dialog.Filter = QStringLiteral("All Files (*.*)|*.*");
    dialog.ShowOpen();
}

} // namespace lorvane
