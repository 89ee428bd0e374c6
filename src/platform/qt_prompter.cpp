/*
 * Turns the program's requests into modal Qt dialogs and their results back into its own values.
 * File requests to open and to save share one helper, which first rewrites the filter string into
 * Qt's form; a cancelled file, colour or font dialog comes back as an empty optional. Callers
 * reach all this through one global access function, which hands out the installed prompter or
 * else a built-in one.
 */
#include "platform/qt_prompter.h"

#include "platform/colors.h"
#include "platform/font_color_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>

namespace lorvane {

namespace {

// None, like any unlisted value, ends in NoIcon.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// "Description|pattern|..." pairs become Qt's "Description (patterns)" filters.
// Qt matches only what stands in the parentheses, so they hold the given
// patterns: ';' separates them where Qt wants a blank, and "*.*" has to be "*"
// to take names without a dot too.
QStringList nameFilters(const QString& filter)
{
    // Matches a bracketed group at the end of a description, so that patterns are not shown twice:
    // "Images (*.bmp)" with "*.bmp;*.dib" becomes "Images (*.bmp *.dib)".
    static const QRegularExpression ownPatterns(QStringLiteral(R"(\s*\([^()]*\)\s*$)"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // A last part without a partner is dropped. An empty filter splits into one empty part and so
    // yields no filters at all.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
        }
        QString description = parts[i];
        description.remove(ownPatterns);
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    return filters;
}

std::optional<QString> askForFile(QWidget* owner, const FileRequest& request,
                                  QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, request.title);
    // Set before the other properties, as Qt asks for this option.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists, while saving must also take a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // value(0) gives an empty string instead of failing if the list is empty.
    return dialog.selectedFiles().value(0);
}

} // namespace

void QtPrompter::runModal(QDialog& dialog)
{
    dialog.exec();
}

MessageAnswer QtPrompter::message(QWidget* owner, const MessageRequest& request)
{
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(qtIcon(request.icon), request.title, request.text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    // With a single button, every way of closing the box counts as Ok, and the request's default
    // answer is not looked at.
    if (!yesNo) {
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    // Anything but No makes Yes the default, including the Ok that a request carries when nothing
    // was set.
    box.setDefaultButton(request.defaultAnswer == MessageAnswer::No ? QMessageBox::No
                                                                    : QMessageBox::Yes);
    // Escape or closing the window therefore answers No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<QString> QtPrompter::openFile(QWidget* owner, const FileRequest& request)
{
    return askForFile(owner, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPrompter::saveFile(QWidget* owner, const FileRequest& request)
{
    return askForFile(owner, request, QFileDialog::AcceptSave);
}

std::optional<uint32_t> QtPrompter::chooseColor(QWidget* owner, uint32_t initial)
{
    QColorDialog dialog(toQColor(initial), owner);
    // Cancelling must stay distinct from a colour, since 0 is a valid colour value.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

// The one font dialog always offers effects and colour, so the flags change nothing.
std::optional<FontChoice> QtPrompter::chooseFont(QWidget* owner, const FontChoice& initial,
                                                 int /*flags*/)
{
    FontColorDialog dialog(initial, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

bool QtPrompter::setUpPrinter(QWidget* owner, QPrinter& printer, const QString& title)
{
    // The dialog works on the caller's printer itself, so accepted settings are found there and
    // only the outcome is returned.
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

namespace {
// Not owned: nothing here deletes it, so whoever installs a prompter must keep it alive until
// another or nullptr replaces it.
Prompter* installed = nullptr;
} // namespace

Prompter& prompter()
{
    // Built at the first call, even when another prompter is installed, and kept so that nullptr
    // can bring it back.
    static QtPrompter qtPrompter;
    return installed ? *installed : qtPrompter;
}

void installPrompter(Prompter* prompter)
{
    installed = prompter;
}

} // namespace lorvane
