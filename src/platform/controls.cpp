#include "platform/controls.h"

#include "platform/units.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace lorvane {

void placeInTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(toPixelRect(left, top, width, height));
}

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent)
{
    setObjectName(name);
    connect(this, &QLineEdit::textEdited, this, [this] { change(); });
}

void TextBox::setText(const QString& text)
{
    setTextQuiet(text);
    change();
}

void TextBox::setTextQuiet(const QString& text)
{
    const QSignalBlocker blocker(this);
    QLineEdit::setText(text);
}

void TextBox::change()
{
    if (onChange)
        onChange();
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // completion would rewrite what the person typed
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (onChange)
            onChange();
    });
    connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        if (onClick)
            onClick();
    });
}

void ComboBox::setText(const QString& text)
{
    {
        const QSignalBlocker blocker(this);
        const QSignalBlocker editBlocker(lineEdit());
        setEditText(text);
    }
    if (onChange)
        onChange();
}

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (onClick)
            onClick();
    });
}

void ListBox::AddItem(const QString& text)
{
    const QSignalBlocker blocker(this);
    addItem(text);
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return;
    const QSignalBlocker blocker(this);
    delete takeItem(index);
    clearSelection();
    setCurrentRow(-1);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // A click beside the items or a Ctrl-click on the selected one leaves the
    // selection as it is: a person cannot empty the list's selection.
    if (!index.isValid() || (event && event->type() == QEvent::MouseButtonRelease))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

int ListBox::ListIndex() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

QString ListBox::Text() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::selectItem(int index)
{
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

CommandButton::CommandButton(QWidget* parent, const QString& name) : QToolButton(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(false);
    connect(this, &QToolButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

} // namespace lorvane
