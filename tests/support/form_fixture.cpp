/*
 * Runs the real main window under test and feeds it input at three depths. Widget-level calls send
 * events straight to a known control, window-level calls let Qt find the widget under a point, and
 * the plain canvas calls skip events and invoke the handlers with exact twips. The constructor
 * sets up settings, prompter, window and wiring in that order, and the destructor undoes the last
 * parts in reverse. A menu item or list row that cannot be found ends the process through qFatal,
 * so a mistyped name cannot pass unnoticed.
 */
#include "form_fixture.h"
#include "test_helpers.h"

#include "app/wiring.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace lorvane::test {

void useTemporarySettings()
{
    // Created on the first call and kept until the process ends, so every fixture in one process
    // shares this folder.
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

FormFixture::FormFixture(bool loadNow)
{
    // The settings path and the prompter are in place before any code of the window runs, its
    // constructor included.
    useTemporarySettings();
    installPrompter(&prompter);
    form_ = std::make_unique<FrmMain>();
    wireOutputCommands(*form_);
    if (loadNow)
        load();
}

FormFixture::~FormFixture()
{
    // The window goes while the prompter is still installed, so nothing it does on the way out
    // meets a null one.
    form_.reset();
    installPrompter(nullptr);
}

void FormFixture::load()
{
    form_->Load();
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        qWarning("the main window was not exposed");
}

void FormFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void FormFixture::trigger(const QString& menuItemName)
{
    QAction* action = form_->menuItem(menuItemName);
    if (!action)
        qFatal("no menu item %s", qPrintable(menuItemName));
    action->trigger();
}

void FormFixture::select(const QString& itemText)
{
    ListBox* list = form_->List1;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == itemText) {
            // The item rectangle is in viewport coordinates, so a row scrolled out of view would
            // be clicked outside the viewport without this scroll. With duplicate texts the first
            // row wins.
            list->scrollToItem(list->item(row));
            const QPoint centre = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            return;
        }
    }
    qFatal("no list item %s", qPrintable(itemText));
}

namespace {

// Where the keys for an editor go: a combo box's own line.
QWidget* keyTarget(QWidget* editor)
{
    // A combo box has a line of its own only when it is editable, so callers must pass an editable
    // one.
    auto* combo = qobject_cast<QComboBox*>(editor);
    return combo ? combo->lineEdit() : editor;
}

} // namespace

void FormFixture::type(QWidget* editor, const QString& text)
{
    QWidget* target = keyTarget(editor);
    target->setFocus();
    auto* line = qobject_cast<QLineEdit*>(target);
    // Only a line edit is emptied first. Replacing "7" with "12" takes it through "", "1" and
    // "12", and change handlers run for each.
    if (line && !line->text().isEmpty()) {
        line->selectAll();
        QTest::keyClick(target, Qt::Key_Backspace);
    }
    typeAtCursor(editor, text);
}

void FormFixture::typeAtCursor(QWidget* editor, const QString& text)
{
    QWidget* target = keyTarget(editor);
    // QTest types only Latin-1 keys; other characters go as key events
    // carrying their text, as an input method would send them.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // The key code says nothing here; a line edit inserts the text that the event carries.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &release);
        }
    }
}

void FormFixture::enter(QWidget* editor, const QString& text)
{
    // A disabled editor must be a TextBox or a ComboBox, since the last cast is used unchecked.
    if (editor->isEnabled())
        type(editor, text);
    else if (auto* box = qobject_cast<TextBox*>(editor))
        box->setText(text);
    else
        qobject_cast<ComboBox*>(editor)->setText(text);
}

void FormFixture::pick(QComboBox* combo, const QString& text)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The text must match an item exactly, case included. The popup is opened first so that the
    // view has a layout to take the click position from.
    const QModelIndex index = view->model()->index(combo->findText(text), 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

QStringList FormFixture::items() const
{
    QStringList texts;
    for (int row = 0; row < form_->List1->count(); ++row)
        texts << form_->List1->item(row)->text();
    return texts;
}

void FormFixture::pressCanvas(double x, double y, Qt::MouseButton button)
{
    QTest::mousePress(form_->Picture1->client(), button, {}, pixelOf(x, y));
}

void FormFixture::moveCanvas(double x, double y, Qt::MouseButtons buttons)
{
    // QTest::mouseMove does not carry buttons, so the event is sent directly.
    QWidget* canvas = form_->Picture1->client();
    // A move is caused by no button, so the held ones travel only in the buttons argument.
    const QPointF local = pixelOf(x, y);
    QMouseEvent event(QEvent::MouseMove, local, canvas->mapToGlobal(local), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

void FormFixture::releaseCanvas(double x, double y, Qt::MouseButton button)
{
    QTest::mouseRelease(form_->Picture1->client(), button, {}, pixelOf(x, y));
}

void FormFixture::pressThroughWindow(QWidget* widget, QPoint pixel, Qt::MouseButton button)
{
    // The window handle exists only once the window has been shown, so a fixture built without
    // loading needs load() first.
    QTest::mousePress(form_->windowHandle(), button, {}, widget->mapTo(form_.get(), pixel));
}

void FormFixture::moveThroughWindow(QWidget* widget, QPoint pixel)
{
    QTest::mouseMove(form_->windowHandle(), widget->mapTo(form_.get(), pixel));
}

void FormFixture::releaseThroughWindow(QWidget* widget, QPoint pixel, Qt::MouseButton button)
{
    QTest::mouseRelease(form_->windowHandle(), button, {}, widget->mapTo(form_.get(), pixel));
}

void FormFixture::press(float x, float y)
{
    // Exact twips matter because events carry pixels: 1007 twips falls on pixel 67, which starts
    // at 1005.
    form_->Picture1->onMouseDown(LeftButtonBit, 0, x, y);
}

void FormFixture::move(float x, float y)
{
    form_->Picture1->onMouseMove(LeftButtonBit, 0, x, y);
}

void FormFixture::release(float x, float y)
{
    form_->Picture1->onMouseUp(LeftButtonBit, 0, x, y);
}

CommandButton* creationButton(FrmMain& form, ElementKind kind)
{
    // Without a default case the compiler can warn when a new kind is left out.
    switch (kind) {
    case ElementKind::Circle: return form.Command[1];
    case ElementKind::Rectangle: return form.Command[2];
    case ElementKind::Line: return form.Command[3];
    case ElementKind::Triangle: return form.Command[6];
    case ElementKind::Text: return form.Command[7];
    case ElementKind::Picture: return form.Command[9];
    case ElementKind::CircularText: return form.Command[28];
    case ElementKind::TriangularText: return form.Command[30];
    }
    return nullptr;
}

QString FormFixture::createAndSelect(ElementKind kind)
{
    click(creationButton(*form_, kind));
    // Relies on a new element's item being appended last, and on its text being unique, as
    // select() searches by text.
    const QString item = form_->List1->item(form_->List1->count() - 1)->text();
    select(item);
    return item;
}

} // namespace lorvane::test
