/*
 * Shows a fixed text in a modal window and closes it on a left click. The constructor lays one
 * label over nearly the whole window and makes it transparent to the mouse, so the window's own
 * handlers receive the clicks. A press goes to closingClick_, and the release or double-click that
 * completes the click passes through closeOnClick.
 */
#include "editor/frm_about.h"

#include "platform/canvas_controls.h"
#include "platform/units.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace lorvane {

namespace {

const char16_t* const kNotice[] = {
    u"Эта версия программы выпущена досрочно, чтобы ею можно было пользоваться уже сейчас.",
    u"В ней работают основные функции: построение оттиска печати из кругов, прямоугольников, линий, "
    u"треугольников, надписей и рисунков, текст по кругу и по треугольнику, просмотр, печать и сохранение.",
    u"Работа над программой продолжается: следующие версии дополнят её тем, чего в ней пока нет.",
    u"Чтобы закрыть это окно, щёлкните по нему мышью.",
};

QString noticeText()
{
    // join puts the line break between paragraphs only, so the text does not end in an empty line.
    QStringList paragraphs;
    for (const char16_t* paragraph : kNotice)
        paragraphs << QString(11, u' ') + QString::fromUtf16(paragraph);
    return paragraphs.join(u'\n');
}

} // namespace

FrmAbout::FrmAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О Программе"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    resize(toPixelLength(7590), toPixelLength(3705));

    Label1 = new LabelControl(this, QStringLiteral("Label1"), noticeText());
    Label1->move(0, 0, 7575, 3495);
    FontSpec font;
    font.size = 9.75;
    font.bold = true;
    Label1->setFont(font);
    // The window takes the label's clicks itself, so every part of it answers alike.
    Label1->setMouseTransparent(true);
}

void FrmAbout::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    closingClick_.pressed(*event);
}

void FrmAbout::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A press dragged off the window and released outside leaves it open, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        closeOnClick(*event);
}

void FrmAbout::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        closeOnClick(*event);
}

void FrmAbout::closeOnClick(const QMouseEvent& event)
{
    // closingClick_ gets the event first, before close() hides the window.
    closingClick_.closes(event);
    close();
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    // A dialog closes on Escape; the notice stays until it is clicked.
    if (event->matches(QKeySequence::Cancel)) {
        // Accepting the key without calling the base class keeps QDialog from rejecting the dialog
        // and the key from reaching the owner.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace lorvane
