#include "editor/help.h"

#include "editor/frm_about.h"
#include "editor/frm_main.h"
#include "platform/prompter.h"

namespace lorvane {

// No help file is configured, so there is only the message that there is none.
void ShowHelpContents(FrmMain& form)
{
    MessageRequest request;
    request.title = form.windowTitle();
    request.text = QStringLiteral("Unable to display Help Contents. There is no Help associated with this project.");
    request.icon = MessageIcon::Information;
    prompter().message(&form, request);
}

void ShowAbout(FrmMain& form)
{
    FrmAbout about(&form);
    prompter().runModal(about);
}

} // namespace lorvane
