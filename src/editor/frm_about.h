// The notice window: the state of the program's development. Any click on it
// closes it.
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
};

} // namespace lorvane
