#pragma once

namespace lorvane {

class FrmMain;

// Composes every visible element and every path-text dot into the composed
// image, shows it over the canvas and re-inks it in the seal colour.
void ComposePreview(FrmMain& form);
void DrawElementsIntoPreview(FrmMain& form);
void RecolorPreview(FrmMain& form);
void HidePreview(FrmMain& form);

} // namespace lorvane
