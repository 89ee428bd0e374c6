/*
 * Shows each dialog through prompter(), passing the current properties as its starting values and
 * the owner as its parent. A confirmed answer is copied back into those properties, while a
 * cancelled one leaves them untouched and takes its result from cancelled().
 */
#include "platform/common_dialog.h"

#include "platform/prompter.h"

namespace lorvane {

DialogResult CommonDialog::cancelled() const
{
    return CancelError ? DialogResult::Failed : DialogResult::Cancelled;
}

DialogResult CommonDialog::ShowOpen()
{
    const auto chosen = prompter().openFile(owner_, {DialogTitle, Filter, FileName});
    if (!chosen)
        return cancelled();
    // ShowSave starts from the same property, so a file opened here is the one it proposes next.
    FileName = *chosen;
    return DialogResult::Confirmed;
}

DialogResult CommonDialog::ShowSave()
{
    const auto chosen = prompter().saveFile(owner_, {DialogTitle, Filter, FileName});
    if (!chosen)
        return cancelled();
    FileName = *chosen;
    return DialogResult::Confirmed;
}

DialogResult CommonDialog::ShowColor()
{
    const auto chosen = prompter().chooseColor(owner_, Color);
    if (!chosen)
        return cancelled();
    Color = *chosen;
    return DialogResult::Confirmed;
}

DialogResult CommonDialog::ShowFont()
{
    FontChoice initial;
    initial.name = FontName;
    initial.size = FontSize;
    initial.bold = FontBold;
    initial.italic = FontItalic;
    initial.strikethrough = FontStrikethru;
    initial.underline = FontUnderline;
    // Color is shared with ShowColor: a colour confirmed in either dialog is where the other
    // starts.
    initial.color = Color;
    const auto chosen = prompter().chooseFont(owner_, initial, Flags);
    if (!chosen)
        return cancelled();
    FontName = chosen->name;
    FontSize = chosen->size;
    FontBold = chosen->bold;
    FontItalic = chosen->italic;
    FontStrikethru = chosen->strikethrough;
    FontUnderline = chosen->underline;
    Color = chosen->color;
    return DialogResult::Confirmed;
}

DialogResult CommonDialog::ShowPrinter(QPrinter& printer)
{
    // The choices go into the caller's printer; no property here records them.
    if (!prompter().setUpPrinter(owner_, printer, DialogTitle))
        return cancelled();
    return DialogResult::Confirmed;
}

} // namespace lorvane
