// Qt's own texts (standard buttons, the file, colour, font and printer
// dialogs) in the language of a locale.
#pragma once

class QLocale;
class QTranslator;

namespace lorvane {

// Installs Qt's translation for the locale into the application, which owns
// it. Gives nothing when Qt has none for the locale: its texts stay English.
QTranslator* installQtTranslations(const QLocale& locale);

} // namespace lorvane
