#include "platform/accessibility.h"

#include "platform/canvas_controls.h"
#include "platform/controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace lorvane {

namespace {

// A label is static text named by the caption it paints.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelControl* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const LabelControl*>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }
};

// Qt's own combo box description on Linux takes the text as the name and
// expects a label beside the box; ours have only a tooltip, so the name is
// the widget's accessible name and the text is the value. The children are
// the drop-down list and the line edit, as in Qt's.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(ComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }

    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->lineEdit() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    // The line edit never has the focus itself (the box is its focus proxy),
    // yet it is what a person types into.
    QAccessibleInterface* focusChild() const override { return combo()->lineEdit() ? child(1) : nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

private:
    ComboBox* combo() const { return static_cast<ComboBox*>(widget()); }
};

QAccessibleInterface* describe(const QString& className, QObject* object)
{
    if (className == QLatin1String(LabelControl::staticMetaObject.className()))
        return new LabelAccessible(static_cast<LabelControl*>(object));
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        return new ComboAccessible(static_cast<ComboBox*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(describe); // Qt installs a factory once however often asked
}

QString spokenName(const QString& text)
{
    QString name = text;
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    return name;
}

void nameByToolTip(QWidget* widget)
{
    widget->setAccessibleName(spokenName(widget->toolTip()));
}

} // namespace lorvane
