// The notice window: the state of the program's development. A click or a
// double-click with the left button anywhere on it closes it, as does its
// close box; no key does. The rest of a double-click that closed it reaches
// nothing.
#pragma once

#include "platform/closing_click.h"

#include <QDialog>

namespace lorvane {

class LabelControl;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner);

    LabelControl* Label1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void closeOnClick(const QMouseEvent& event);
    ClosingClick closingClick_;
};

} // namespace lorvane
