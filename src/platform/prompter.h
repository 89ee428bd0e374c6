// Everything that waits for a person goes through one Prompter: the notice
// window, message boxes and every showing of a common dialog. The program uses
// QtPrompter (real Qt windows); tests install a scripted one that records what
// was shown and answers.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace lorvane {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

struct FileRequest {
    QString title;
    QString filter;   // in the "Description|pattern|Description|pattern" form
    QString fileName; // the name offered at first
};

// The font values of the shared dialog; colour is the dialog's one colour value.
struct FontChoice {
    QString name;
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    uint32_t color = 0; // &H00BBGGRR
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows a window modally and returns when it has been closed.
    virtual void runModal(QDialog& dialog) = 0;
    virtual MessageAnswer message(QWidget* owner, const MessageRequest& request) = 0;

    // Each returns the confirmed value, or nothing when the person cancelled.
    virtual std::optional<QString> openFile(QWidget* owner, const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(QWidget* owner, const FileRequest& request) = 0;
    virtual std::optional<uint32_t> chooseColor(QWidget* owner, uint32_t initial) = 0;
    virtual std::optional<FontChoice> chooseFont(QWidget* owner, const FontChoice& initial,
                                                 int flags) = 0;
    // Printer setup over the printer that printing uses; false when cancelled.
    virtual bool setUpPrinter(QWidget* owner, QPrinter& printer, const QString& title) = 0;
};

// The prompter every window uses; QtPrompter unless a test installed another.
Prompter& prompter();
void installPrompter(Prompter* prompter); // nullptr restores the Qt one

} // namespace lorvane
