// The notice window: the state of the program's development. A click or a
// double-click with the left button anywhere on it closes it, as does its
// close box; no key does.
#pragma once

#include <QDialog>

namespace lorvane {

class LabelControl;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner);

    LabelControl* Label1 = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lorvane
