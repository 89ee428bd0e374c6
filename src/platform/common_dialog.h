// The one common dialog object that every dialog command shares. No showing
// resets a property it does not set, so what one showing leaves is what the
// next one finds.
#pragma once

#include <QString>
#include <cstdint>

class QPrinter;
class QWidget;

namespace lorvane {

// Failed: cancelled while CancelError is on; the command must stop there.
enum class DialogResult { Confirmed, Cancelled, Failed };

class CommonDialog {
public:
    QString DialogTitle;
    QString Filter;
    QString FileName;
    int Flags = 0;
    bool CancelError = false;
    uint32_t Color = 0;
    QString FontName;
    double FontSize = 8;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    bool FontUnderline = false;

    explicit CommonDialog(QWidget* owner) : owner_(owner) {}

    DialogResult ShowOpen();
    DialogResult ShowSave();
    DialogResult ShowColor();
    DialogResult ShowFont();
    DialogResult ShowPrinter(QPrinter& printer);

private:
    DialogResult cancelled() const;
    QWidget* owner_;
};

} // namespace lorvane
