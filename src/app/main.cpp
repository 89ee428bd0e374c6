#include "app/wiring.h"
#include "editor/frm_main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lorvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    lorvane::FrmMain window;
    lorvane::wireOutputCommands(window);
    window.Load();
    window.show();
    return QApplication::exec();
}
