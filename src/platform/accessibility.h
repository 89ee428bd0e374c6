// How the controls present themselves to screen readers through Qt's
// accessibility layer (AT-SPI on Linux).
#pragma once

#include <QString>

class QWidget;

namespace lorvane {

// Describes the controls Qt cannot describe by itself: labels, which paint
// their captions, and combo boxes, which Qt on Linux names by their text.
// Must run before the first control is made: Qt keeps the first description
// it gives an object.
void installAccessibility();

// A text as a screen reader's name: trailing blanks dropped.
QString spokenName(const QString& text);

// Names the widget by its tooltip, trailing blanks dropped; for a button that
// shows only a picture the tooltip is all it can say.
void nameByToolTip(QWidget* widget);

} // namespace lorvane
