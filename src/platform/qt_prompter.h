// The prompter of the running program: every request opens a real Qt window.
#pragma once

#include "platform/prompter.h"

namespace lorvane {

class QtPrompter : public Prompter {
public:
    void runModal(QDialog& dialog) override;
    MessageAnswer message(QWidget* owner, const MessageRequest& request) override;
    std::optional<QString> openFile(QWidget* owner, const FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* owner, const FileRequest& request) override;
    std::optional<uint32_t> chooseColor(QWidget* owner, uint32_t initial) override;
    std::optional<FontChoice> chooseFont(QWidget* owner, const FontChoice& initial,
                                         int flags) override;
    bool setUpPrinter(QWidget* owner, QPrinter& printer, const QString& title) override;
};

} // namespace lorvane
