#include "bench_processes.h"

#include "app/wiring.h"
#include "bench_design.h"
#include "editor/frm_main.h"
#include "plain_window.h"
#include "platform/translations.h"
#include "platform/units.h"
#include "render/preview.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QPaintEvent>
#include <QProcess>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lorvane::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kRoleOption[] = "--role=";

// The steady clock is the system's monotonic clock, shared by every process,
// so a time taken in the child subtracts from one taken in the parent.
double now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// Prints the figure and leaves at once: tearing the window down is no part of
// what is measured.
[[noreturn]] void report(double value)
{
    std::printf("%.9f\n", value);
    std::fflush(stdout);
    std::_Exit(0);
}

// Shows the window and waits until it has painted for the first time.
void showAndWaitForPaint(QDialog& dialog)
{
    struct FirstPaint : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } firstPaint;
    dialog.installEventFilter(&firstPaint);
    dialog.show();
    const QDeadlineTimer deadline(5000);
    while (!firstPaint.painted && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!firstPaint.painted)
        std::_Exit(2);
}

// As the program starts: the main window built and loaded, up to its notice shown.
[[noreturn]] void startMainWindow()
{
    QApplication::setApplicationName(QStringLiteral("Lorvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    installQtTranslations(QLocale());
    Design design(false, [](QDialog& notice) {
        showAndWaitForPaint(notice);
        report(now());
    });
    std::_Exit(3);
}

// The least a Qt program does to show a window: a dialog of the notice's size.
[[noreturn]] void startBareDialog()
{
    QDialog dialog;
    dialog.resize(toPixelLength(7590), toPixelLength(3705));
    showAndWaitForPaint(dialog);
    report(now());
}

// What a user would compare with: a plain Qt window of as many widgets,
// built, and on top a dialog of the notice's size and text.
[[noreturn]] void startPlainWindow()
{
    const std::unique_ptr<QMainWindow> window = makePlainWindow();
    const std::unique_ptr<QDialog> notice = makePlainNotice(window.get());
    showAndWaitForPaint(*notice);
    report(now());
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The loaded window with the design, previewed once.
[[noreturn]] void holdDesign(bool full)
{
    Design design(full);
    ComposePreview(design.form());
    report(residentMegabytes());
}

} // namespace

std::optional<int> runRole(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!argument.startsWith(kRoleOption))
            continue;
        const QByteArray role = argument.mid(sizeof kRoleOption - 1);
        if (role == "start-main-window")
            startMainWindow();
        if (role == "start-bare-dialog")
            startBareDialog();
        if (role == "start-plain-window")
            startPlainWindow();
        if (role == "full-design")
            holdDesign(true);
        if (role == "empty-design")
            holdDesign(false);
        std::fprintf(stderr, "unknown role %s\n", role.constData());
        return 1;
    }
    return std::nullopt;
}

double measureInRole(const QString& role)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double started = now();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kRoleOption) + role});
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double value = child.readAllStandardOutput().trimmed().toDouble(&ok);
    if (!ok)
        return -1;
    return role.startsWith(QLatin1String("start-")) ? value - started : value;
}

} // namespace lorvane::bench
