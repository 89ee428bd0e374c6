#include "app/wiring.h"
#include "editor/frm_main.h"
#include "platform/translations.h"

#include <QApplication>
#include <QLocale>
#include <csignal>

int main(int argc, char* argv[])
{
    // A save or print past the file-size limit must fail with a message, not
    // end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lorvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    lorvane::installQtTranslations(QLocale());

    lorvane::FrmMain window;
    lorvane::wireOutputCommands(window);
    window.Load();
    window.show();
    return QApplication::exec();
}
