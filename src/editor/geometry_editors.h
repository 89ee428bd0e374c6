#pragma once

namespace lorvane {

class FrmMain;
class TextBox;

// The Changes of the numeric editors apply their value to the selected element.
void Text1Change(FrmMain& form);
void Text2Change(FrmMain& form);
void Text4Change(FrmMain& form);
void Text5Change(FrmMain& form);
// Warns that a circle's or triangle's radius cannot be typed.
void Text2Click(FrmMain& form);

void Combo1Change(FrmMain& form);
void Combo1Click(FrmMain& form);
void ApplyLineThickness(FrmMain& form);

void NudgeEditor(TextBox& editor, double step);

// Loads a picture file into the picture element selected last.
void LoadElementPicture(FrmMain& form);

} // namespace lorvane
