/*
 * Routes what is typed, picked or switched in the text controls to one of two labels, chosen by
 * the selected list item: the text label bound by the selection, or the strip in Label[3] for the
 * two path-text kinds. Handlers resolve the target afresh through targetOf() and do nothing when
 * there is none, so the list text and state.cur must be up to date before they run. Text6 also
 * mirrors some of the font choices.
 */
#include "editor/text_editors.h"

#include "editor/frm_main.h"
#include "platform/number_format.h"

namespace lorvane {

namespace {

// The largest font size taken: the canvas is 250 pt high, so a larger letter
// cannot be seen whole anywhere on it, and its path text's dots would only
// take memory.
constexpr double kMaxFontSize = 250;

enum class TextTarget { None, Label, Strip };

TextTarget targetOf(const FrmMain& f)
{
    // The full stop is part of the test: "КР." matches "КР.ТЕКСТ2" but not "КРУГ2", and "ТР." does
    // not match "ТРЕУГ.2".
    const QString item = f.List1->Text();
    if (itemBeginsWith(item, u"ТЕК"))
        return f.state.cur.CurLabel ? TextTarget::Label : TextTarget::None;
    if (itemBeginsWith(item, u"КР.") || itemBeginsWith(item, u"ТР."))
        return TextTarget::Strip;
    return TextTarget::None;
}

// Callers rule out None first, since None would yield the strip here. For Label, targetOf() has
// already checked that CurLabel is not null.
LabelControl* targetLabel(const FrmMain& f, TextTarget target)
{
    return target == TextTarget::Label ? f.state.cur.CurLabel : f.Label[3];
}

void setStyle(LabelControl& label, FontStyle style, bool on)
{
    switch (style) {
    case FontStyle::Bold: label.setFontBold(on); break;
    case FontStyle::Italic: label.setFontItalic(on); break;
    case FontStyle::Underline: label.setFontUnderline(on); break;
    }
}

void setEntryStyle(FrmMain& f, FontStyle style, bool on)
{
    // Changing a copy of the entry's present font keeps its family, size and other styles.
    QFont font = f.Text6->font();
    switch (style) {
    case FontStyle::Bold: font.setBold(on); break;
    case FontStyle::Italic: font.setItalic(on); break;
    case FontStyle::Underline: font.setUnderline(on); break;
    }
    f.Text6->setFont(font);
}

} // namespace

void Text6Change(FrmMain& f)
{
    const TextTarget target = targetOf(f);
    if (target != TextTarget::None)
        targetLabel(f, target)->setCaption(f.Text6->text());
}

void Combo2Change(FrmMain& f)
{
    const QString text = f.Combo2->text();
    if (text.isEmpty())
        return;
    const TextTarget target = targetOf(f);
    if (target == TextTarget::None)
        return;
    // Half-typed or out-of-range input leaves the font as it was: 250 is taken, while 0 and 250.5
    // are not.
    const std::optional<double> v = parseUserNumber(text);
    if (!v || *v <= 0 || *v > kMaxFontSize)
        return;
    LabelControl* strip = f.Label[3];
    if (target == TextTarget::Label) {
        f.state.cur.CurLabel->setFontSize(*v);
        strip->setFontSize(*v);
    } else {
        // The strip is 1.4 times as high as the font: 28 twips per point.
        strip->setHeight(static_cast<float>(28 * *v));
        // Picture2 is kept as high as the strip: at 24 points both become 28 * 24 = 672 twips.
        f.Picture2->setHeight(static_cast<float>(28 * *v));
        strip->setFontSize(*v);
    }
}

void SetStrongStyle(FrmMain& f, FontStyle style)
{
    const TextTarget target = targetOf(f);
    if (target == TextTarget::None)
        return;
    setStyle(*targetLabel(f, target), style, true);
    setEntryStyle(f, style, true);
}

void ResetFontStyles(FrmMain& f)
{
    const TextTarget target = targetOf(f);
    if (target == TextTarget::None)
        return;
    LabelControl& label = *targetLabel(f, target);
    for (FontStyle style : {FontStyle::Underline, FontStyle::Italic, FontStyle::Bold}) {
        setStyle(label, style, false);
        setEntryStyle(f, style, false);
    }
}

void ChooseFont(FrmMain& f)
{
    const TextTarget target = targetOf(f);
    if (target == TextTarget::None)
        return;
    CommonDialog& dialog = f.dlgCommonDialog;
    // Screen and printer fonts, effects (strikethrough, underline, colour), an Apply button.
    dialog.Flags = 771;
    if (dialog.ShowFont() == DialogResult::Failed)
        return;
    // A Cancel applies what the dialog holds, as a confirmation would.
    LabelControl& label = *targetLabel(f, target);
    label.setFontBold(dialog.FontBold);
    label.setFontItalic(dialog.FontItalic);
    // An empty name keeps the label's present family, while the other attributes are still
    // applied.
    if (!dialog.FontName.isEmpty())
        label.setFontName(dialog.FontName);
    label.setFontSize(dialog.FontSize);
    label.setFontStrikethru(dialog.FontStrikethru);
    label.setFontUnderline(dialog.FontUnderline);
    label.setForeColor(dialog.Color);
}

void FontPicked(FrmMain& f)
{
    const QString name = f.List2->Text();
    const TextTarget target = targetOf(f);
    if (target == TextTarget::None || name.isEmpty())
        return;
    targetLabel(f, target)->setFontName(name);
    // The entry follows the family only for path texts; for a text label it keeps its own.
    if (target == TextTarget::Strip) {
        QFont font = f.Text6->font();
        font.setFamily(name);
        f.Text6->setFont(font);
    }
}

} // namespace lorvane
