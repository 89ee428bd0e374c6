// Builds the real main window on the offscreen platform, with a scripted
// prompter and the settings store in a folder of the test's own, and drives
// it as a person would.
#pragma once

#include "editor/frm_main.h"
#include "scripted_prompter.h"

#include <QString>
#include <memory>

class QTemporaryDir;

namespace lorvane::test {

// Points the settings store at a fresh temporary folder for this process.
void useTemporarySettings();

class FormFixture {
public:
    // load: run the window's load (notice, state, placement) and show it.
    explicit FormFixture(bool load = true);
    ~FormFixture();

    FrmMain& form() { return *form_; }
    FrmMain* operator->() { return form_.get(); }
    ScriptedPrompter prompter;

    void load();

    // As a person would: a mouse click on a button, a menu item chosen, an
    // item clicked in the element list, a text typed into an emptied editor.
    void click(QWidget* widget);
    void trigger(const QString& menuItemName);
    void select(const QString& itemText);
    void type(QWidget* editor, const QString& text);
    // Types at the editor's cursor, keeping what it holds.
    void typeAtCursor(QWidget* editor, const QString& text);
    // Types into an enabled editor; a disabled one, which no person can reach,
    // is written in code as a selection, drag or nudge would, running the same Change.
    void enter(QWidget* editor, const QString& text);
    // Opens the drop-down list and clicks the item.
    void pick(QComboBox* combo, const QString& text);
    QStringList items() const;

    // Real mouse events on the canvas, the point in twips (converted to pixels).
    void pressCanvas(double x, double y, Qt::MouseButton button = Qt::LeftButton);
    void moveCanvas(double x, double y, Qt::MouseButtons buttons = Qt::LeftButton);
    void releaseCanvas(double x, double y, Qt::MouseButton button = Qt::LeftButton);
    // Real mouse events sent to the window at a pixel of the widget, so that
    // they reach whatever widget lies at the point, as a real pointer's would.
    void pressThroughWindow(QWidget* widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
    void moveThroughWindow(QWidget* widget, QPoint pixel);
    void releaseThroughWindow(QWidget* widget, QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
    // The canvas handlers with exact twips.
    void press(float x, float y);
    void move(float x, float y);
    void release(float x, float y);

    // Creates one element of the kind with its toolbar button and selects it.
    QString createAndSelect(ElementKind kind);

private:
    std::unique_ptr<FrmMain> form_;
};

CommandButton* creationButton(FrmMain& form, ElementKind kind);

} // namespace lorvane::test
