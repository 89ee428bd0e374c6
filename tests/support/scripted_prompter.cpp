/*
 * Stands in for the real dialogs: each request is logged in shown and answered at once from a
 * queue for its type, without opening a window. Opening and saving a file share one queue, so
 * their answers must be queued in the order the requests will come. Modal dialogs have no queue;
 * onModal handles them.
 */
#include "scripted_prompter.h"

#include <QDialog>

namespace lorvane::test {

int ScriptedPrompter::count(const QString& kind) const
{
    int n = 0;
    for (const Shown& s : shown)
        n += s.kind == kind ? 1 : 0;
    return n;
}

namespace {

// Answers are used up in order, and an empty queue yields the fallback, so a test scripts only the
// answers it cares about.
template <typename T> T next(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}

} // namespace

void ScriptedPrompter::runModal(QDialog& dialog)
{
    Shown s;
    s.kind = QStringLiteral("modal");
    s.title = dialog.windowTitle();
    // Logged before the handler runs, so requests made from inside onModal come after this entry.
    shown.push_back(s);
    if (onModal)
        onModal(dialog);
    else
        dialog.close();
}

MessageAnswer ScriptedPrompter::message(QWidget*, const MessageRequest& request)
{
    Shown s;
    s.kind = QStringLiteral("message");
    s.title = request.title;
    s.text = request.text;
    s.icon = request.icon;
    s.buttons = request.buttons;
    s.defaultAnswer = request.defaultAnswer;
    shown.push_back(s);
    // With nothing queued, a yes/no question gets No and other messages get Ok.
    return next(messageAnswers, request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok);
}

std::optional<QString> ScriptedPrompter::fileDialog(const QString& kind, const FileRequest& request)
{
    Shown s;
    s.kind = kind;
    s.title = request.title;
    s.filter = request.filter;
    s.fileName = request.fileName;
    shown.push_back(s);
    // The fallback is an empty optional: no file chosen.
    return next(fileAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedPrompter::openFile(QWidget*, const FileRequest& request)
{
    return fileDialog(QStringLiteral("open"), request);
}

std::optional<QString> ScriptedPrompter::saveFile(QWidget*, const FileRequest& request)
{
    return fileDialog(QStringLiteral("save"), request);
}

std::optional<uint32_t> ScriptedPrompter::chooseColor(QWidget*, uint32_t initial)
{
    Shown s;
    s.kind = QStringLiteral("color");
    s.color = initial;
    shown.push_back(s);
    return next(colorAnswers, std::optional<uint32_t>());
}

std::optional<FontChoice> ScriptedPrompter::chooseFont(QWidget*, const FontChoice& initial, int flags)
{
    Shown s;
    s.kind = QStringLiteral("font");
    s.font = initial;
    s.flags = flags;
    shown.push_back(s);
    return next(fontAnswers, std::optional<FontChoice>());
}

bool ScriptedPrompter::setUpPrinter(QWidget*, QPrinter&, const QString& title)
{
    Shown s;
    s.kind = QStringLiteral("printer");
    s.title = title;
    shown.push_back(s);
    return next(printerAnswers, false);
}

} // namespace lorvane::test
