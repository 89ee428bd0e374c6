// Which handler each control and menu item of the main window runs.
#include "editor/canvas_drag.h"
#include "editor/creation.h"
#include "editor/deletion.h"
#include "editor/frm_main.h"
#include "editor/geometry_editors.h"
#include "editor/help.h"
#include "editor/selection.h"
#include "editor/text_editors.h"

#include <QAction>
#include <cstdlib>

namespace lorvane {

namespace {

// The handler is looked up when the menu item fires, not when it is connected, so a click handler
// assigned after connectEvents still runs. An unset handler makes the item do nothing.
void runClick(CommandButton* button)
{
    if (button->onClick)
        button->onClick();
}

} // namespace

// Runs once the controls and menus exist: it dereferences the Command entries, the editors and the
// captions, and looks each menu item up by name.
void FrmMain::connectEvents()
{
    struct Creation {
        int button;
        const char* menuItem;
        ElementKind kind;
    };
    // Each row ties a toolbar button and a menu item to one element kind. The names are plain
    // ASCII, so fromLatin1 reads them correctly.
    const Creation creations[] = {
        {1, "q4", ElementKind::Circle},        {2, "q2", ElementKind::Rectangle},
        {3, "q6", ElementKind::Line},          {6, "q3", ElementKind::Triangle},
        {7, "q7", ElementKind::Text},          {9, "q10", ElementKind::Picture},
        {28, "q8", ElementKind::CircularText}, {30, "q9", ElementKind::TriangularText},
    };
    for (const Creation& c : creations) {
        CommandButton* button = Command[static_cast<size_t>(c.button)];
        // The kind is copied into the lambda, because the table and the loop variable are gone
        // when the click comes.
        button->onClick = [this, kind = c.kind] { CreateElement(*this, kind); };
        connect(menuItem(QString::fromLatin1(c.menuItem)), &QAction::triggered, this, [button] { runClick(button); });
    }

    List1->onClick = [this] { List1Click(*this); };
    Command[20]->onClick = [this] { DeleteElement(*this); };

    Text1->onChange = [this] { Text1Change(*this); };
    Text2->onChange = [this] { Text2Change(*this); };
    Text4->onChange = [this] { Text4Change(*this); };
    Text5->onChange = [this] { Text5Change(*this); };
    Text2->onClick = [this] { Text2Click(*this); };
    Combo1->onChange = [this] { Combo1Change(*this); };
    Combo1->onClick = [this] { Combo1Click(*this); };
    // Screen readers name each nudge button by the caption over its editor
    // and its step.
    struct Nudge {
        int button;
        TextBox* editor;
        LabelControl* caption;
        int step;
    };
    // Buttons come in pairs, up then down: Command11 adds 10 to Text2 and Command12 takes 10 away.
    // The captions over Text1, Text2, Text4 and Text5 are Label 1, 2, 6 and 7.
    const Nudge nudges[] = {
        {11, Text2, Label[2], 10}, {12, Text2, Label[2], -10}, {13, Text1, Label[1], 10}, {14, Text1, Label[1], -10},
        {15, Text4, Label[6], 20}, {16, Text4, Label[6], -20}, {17, Text5, Label[7], 20}, {18, Text5, Label[7], -20},
    };
    for (const Nudge& nudge : nudges) {
        CommandButton* button = Command[static_cast<size_t>(nudge.button)];
        // The click changes just the editor's text; the editor's own Change then carries the new
        // value to the element.
        button->onClick = [editor = nudge.editor, step = nudge.step] { NudgeEditor(*editor, step); };
        // The sign is split from the size so that the name has a space between them: a step of -20
        // reads "- 20".
        const QChar sign = nudge.step < 0 ? u'-' : u'+';
        nudge.caption->nameAfterCaption(button, QStringLiteral("%1 %2").arg(sign).arg(std::abs(nudge.step)));
    }
    Command[10]->onClick = [this] { LoadElementPicture(*this); };

    Text6->onChange = [this] { Text6Change(*this); };
    // Typing and picking share one handler here, unlike Combo1, whose Change first ignores an
    // empty text.
    Combo2->onChange = [this] { Combo2Change(*this); };
    Combo2->onClick = [this] { Combo2Change(*this); };
    Command[24]->onClick = [this] { SetStrongStyle(*this, FontStyle::Bold); };
    Command[25]->onClick = [this] { SetStrongStyle(*this, FontStyle::Italic); };
    Command[26]->onClick = [this] { SetStrongStyle(*this, FontStyle::Underline); };
    Command[27]->onClick = [this] { ResetFontStyles(*this); };
    Command[8]->onClick = [this] { ChooseFont(*this); };
    List2->onClick = [this] { FontPicked(*this); };

    // The two int arguments are dropped, so the drag handlers receive the position alone, and on
    // release not even that.
    Picture1->onMouseDown = [this](int, int, float x, float y) { CanvasMouseDown(*this, x, y); };
    Picture1->onMouseMove = [this](int, int, float x, float y) { CanvasMouseMove(*this, x, y); };
    Picture1->onMouseUp = [this](int, int, float, float) { CanvasMouseUp(*this); };

    // These items repeat a button's click. Buttons 5 and 29 get no handler in this function, which
    // works because runClick reads it at the time of the click. Some names are Cyrillic, hence
    // fromUtf8 below.
    const std::pair<const char*, int> menuButtons[] = {
        {"ww", 10},          {"mnuEditCut", 20},   {"mnuEditCopy", 8}, {"mnuEditPaste", 27},
        {"mnuEditPasteSpecial", 24}, {"фффф", 25}, {"фф1", 26},        {"mnuEditUndo", 5},
        {"фы", 29},
    };
    for (const auto& [item, number] : menuButtons) {
        CommandButton* button = Command[static_cast<size_t>(number)];
        connect(menuItem(QString::fromUtf8(item)), &QAction::triggered, this, [button] { runClick(button); });
    }
    connect(menuItem(QStringLiteral("йй")), &QAction::triggered, this, [this] {
        if (Picture5->onClick)
            Picture5->onClick();
    });

    // Pointers to members rather than the handlers themselves: the member is read when the item
    // fires, so a handler filled in later is the one that runs.
    const std::pair<const char*, Handler FrmMain::*> ownHandlers[] = {
        {"mnuFileOpen", &FrmMain::onFileOpen},
        {"mnuFileSave", &FrmMain::onFileSave},
        {"mnuFilePageSetup", &FrmMain::onFilePageSetup},
        {"mnuFilePrintPreview", &FrmMain::onFilePrintPreview},
        {"mnuFilePrint", &FrmMain::onFilePrint},
    };
    // The init-capture copies the member pointer, since C++17 does not let a lambda capture a
    // structured binding by its plain name.
    for (const auto& [item, handler] : ownHandlers)
        connect(menuItem(QString::fromLatin1(item)), &QAction::triggered, this, [this, handler = handler] {
            if (this->*handler)
                (this->*handler)();
        });
    // Leaving through close() sends the window a close event, so this item takes the same path
    // through closeEvent as the title bar's button.
    connect(menuItem(QStringLiteral("mnuFileExit")), &QAction::triggered, this, [this] { close(); });
    connect(menuItem(QStringLiteral("mnuHelpContents")), &QAction::triggered, this, [this] { ShowHelpContents(*this); });
    connect(menuItem(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this, [this] { ShowAbout(*this); });
}

} // namespace lorvane
