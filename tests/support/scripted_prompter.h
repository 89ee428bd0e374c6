// A Prompter for tests: records every window and dialog the program shows and
// answers from a queue per kind of dialog (an empty queue cancels, or answers
// No / OK).
#pragma once

#include "platform/prompter.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace lorvane::test {

struct Shown {
    QString kind;  // "modal", "message", "open", "save", "color", "font", "printer"
    QString title; // window title (modal), message title, dialog title
    QString text;  // message text
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    QString filter;
    QString fileName; // the name offered at first
    uint32_t color = 0;
    FontChoice font;
    int flags = 0;
};

class ScriptedPrompter : public Prompter {
public:
    std::vector<Shown> shown;
    std::deque<MessageAnswer> messageAnswers;
    std::deque<std::optional<QString>> fileAnswers; // open and save dialogs
    std::deque<std::optional<uint32_t>> colorAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<bool> printerAnswers;
    // Runs while a modal window is open; by default the window is closed.
    std::function<void(QDialog&)> onModal;

    const Shown& last() const { return shown.back(); }
    int count(const QString& kind) const;

    void runModal(QDialog& dialog) override;
    MessageAnswer message(QWidget* owner, const MessageRequest& request) override;
    std::optional<QString> openFile(QWidget* owner, const FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* owner, const FileRequest& request) override;
    std::optional<uint32_t> chooseColor(QWidget* owner, uint32_t initial) override;
    std::optional<FontChoice> chooseFont(QWidget* owner, const FontChoice& initial, int flags) override;
    bool setUpPrinter(QWidget* owner, QPrinter& printer, const QString& title) override;

private:
    // Records an open or save dialog and gives the next file answer.
    std::optional<QString> fileDialog(const QString& kind, const FileRequest& request);
};

} // namespace lorvane::test
