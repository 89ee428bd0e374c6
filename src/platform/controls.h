// Form controls with the event rules the editor relies on: a write into an
// editor runs its Change at once (even when the text does not change), a
// handler can write back quietly, a person's edit runs Change once per edit,
// every pick of a list item runs Click once, also of the item already
// selected, and adding or removing list items runs no Click.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <functional>

namespace lorvane {

using Handler = std::function<void()>;

// Places a widget in its container by twips.
void placeInTwips(QWidget* widget, double left, double top, double width, double height);

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name);

    void setText(const QString& text);      // runs onChange
    void setTextQuiet(const QString& text); // a handler's own write-back

    Handler onChange;
    Handler onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void change();
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name);

    QString text() const { return currentText(); }
    void setText(const QString& text); // runs onChange

    Handler onChange; // the person typed, or code wrote the text
    Handler onClick;  // the person picked an item of the list

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stepFromShown(int rows);
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name);

    void AddItem(const QString& text);
    void RemoveItem(int index);
    int ListIndex() const; // -1 when no item is selected
    QString Text() const;  // the selected item's text, empty when none
    QString List(int index) const;
    int ListCount() const { return count(); }
    void selectItem(int index); // as a person would, so Click runs

    // Runs at every pick by a person, also of the item already selected.
    Handler onClick;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void click();
    void beginPress(const QMouseEvent& event);
    bool pressing_ = false; // a mouse button is down in the list
    bool picked_ = false;   // and the pointer has been on an item meanwhile
};

class CommandButton : public QToolButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name);

    Handler onClick;
};

} // namespace lorvane
