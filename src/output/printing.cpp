#include "output/printing.h"

#include "editor/frm_main.h"
#include "platform/print_system.h"
#include "platform/prompter.h"

namespace lorvane {

namespace {

constexpr float kSealSizeMm = 60;
constexpr float kMmPerMiniatureTwip = 0.2f;

const QString kPrinterFailed = QStringLiteral("Печать не удалась: принтер недоступен или не принял задание.");
const QString kPrintServerSilent = QStringLiteral("Печать не удалась: сервер печати не отвечает.");

void reportPrintFailure(FrmMain& f, const QString& text)
{
    MessageRequest request;
    request.title = QStringLiteral("Lorvane");
    request.text = text;
    request.icon = MessageIcon::Warning;
    prompter().message(&f, request);
}

} // namespace

void PrintPreviewFromMenu(FrmMain& f)
{
    f.state.PrintPreviewShown = true;
    f.Command[4]->onClick();
}

void PrintSeal(FrmMain& f)
{
    if (!f.state.PrintPreviewShown) {
        MessageRequest question;
        question.text = QStringLiteral("Для начала печати необходимо войти в режим просмотра, перейти ?");
        question.buttons = MessageButtons::YesNo;
        question.defaultAnswer = MessageAnswer::Yes;
        if (prompter().message(&f, question) == MessageAnswer::Yes)
            PrintPreviewFromMenu(f);
        return;
    }
    Printer& printer = f.printer;
    if (printer.pageAsksPrintSystem() && !printSystemAnswers()) {
        reportPrintFailure(f, kPrintServerSilent);
        return;
    }
    printer.FillColor = f.Picture5->BackColor();
    const float x = kMmPerMiniatureTwip * f.state.SealPosX.value_or(0);
    const float y = kMmPerMiniatureTwip * f.state.SealPosY.value_or(0);
    // A printer that cannot take the page must not look like a printed seal.
    if (printer.PaintPicture(f.Picture3->Image(), x, y, kSealSizeMm, kSealSizeMm) && printer.EndDoc())
        return;
    // A page to a file names the file's own cause, as a save does.
    if (!printer.failure().isEmpty())
        reportPrintFailure(f, QStringLiteral("Печать в файл %1 не удалась: %2")
                                  .arg(printer.device().outputFileName(), printer.failure()));
    else
        reportPrintFailure(f, kPrinterFailed);
}

void PageSetup(FrmMain& f)
{
    CommonDialog& dialog = f.dlgCommonDialog;
    dialog.DialogTitle = QStringLiteral("Page Setup");
    dialog.CancelError = true;
    // The dialog lists the print system's printers.
    if (!printSystemAnswers()) {
        reportPrintFailure(f, kPrintServerSilent);
        return;
    }
    // Whatever the person chose stays with the printer; a Cancel just ends here.
    dialog.ShowPrinter(f.printer.device());
}

} // namespace lorvane
