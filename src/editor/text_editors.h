#pragma once

namespace lorvane {

class FrmMain;

enum class FontStyle { Bold, Italic, Underline };

// The words and font of a text label, or of the text strip for a path text.
void Text6Change(FrmMain& form);
void Combo2Change(FrmMain& form);
void SetStrongStyle(FrmMain& form, FontStyle style); // switches a style on
void ResetFontStyles(FrmMain& form);
void ChooseFont(FrmMain& form);
void FontPicked(FrmMain& form);

} // namespace lorvane
