#include "platform/controls.h"

#include "platform/units.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <utility>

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
    setFocusPolicy(Qt::StrongFocus); // a wheel turn over the box must not take the focus
    setCursor(Qt::IBeamCursor);      // over the drop-down button too
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (onChange)
            onChange();
    });
    // Qt takes leaving an edited text that names an item, or Enter in it, for
    // a pick of that item; a person picks from the list, by the arrow keys or
    // by the wheel only.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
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

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // Turned over a box the person is not using, the wheel scrolls what lies under it.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    const int turn = event->angleDelta().y();
    if (turn != 0)
        stepFromShown(turn < 0 ? 1 : -1);
}

// Qt steps from the item picked last, which is not what shows once the person
// has typed; the keys with which Qt steps through the list go the wheel's way.
void ComboBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    int rows = 0;
    switch (event->key()) {
    case Qt::Key_Up: rows = modifiers & Qt::ControlModifier ? 0 : -1; break;
    case Qt::Key_PageUp: rows = -1; break;
    case Qt::Key_Down: rows = modifiers & (Qt::AltModifier | Qt::ControlModifier) ? 0 : 1; break;
    case Qt::Key_PageDown: rows = 1; break;
    default: break;
    }
    if (rows == 0) {
        QComboBox::keyPressEvent(event); // Alt+Down opens the list, Ctrl goes to the line
        return;
    }
    event->accept();
    stepFromShown(rows);
}

// The next or previous item from the one shown, as a pick; a text that is no
// item counts as standing before the first, and nothing lies past either end.
void ComboBox::stepFromShown(int rows)
{
    const int row = findText(text()) + rows;
    if (row < 0 || row >= count())
        return;
    setCurrentIndex(row);
    if (onClick)
        onClick();
}

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (pressing_)
            picked_ = true;
        else
            click();
    });
}

void ListBox::click()
{
    if (onClick)
        onClick();
}

// As a list box of the system does, a press that drags across the items is one
// pick, of the item where it ends, and a click on the selected item picks it again.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    beginPress(*event);
    QListWidget::mousePressEvent(event);
}

// The second press of a double-click is a click of its own.
void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    beginPress(*event);
    QListWidget::mouseDoubleClickEvent(event);
}

void ListBox::beginPress(const QMouseEvent& event)
{
    pressing_ = true;
    picked_ = indexAt(event.position().toPoint()).isValid();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->buttons() != Qt::NoButton)
        return;
    pressing_ = false;
    if (std::exchange(picked_, false))
        click();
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
    if (index < 0 || index >= count())
        return;
    {
        const QSignalBlocker blocker(this);
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    click();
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
