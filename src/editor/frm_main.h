// The main window: it owns every control, every pooled element object and all
// editor state for the whole run.
#pragma once

#include "model/editor_state.h"
#include "platform/canvas_controls.h"
#include "platform/common_dialog.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/pictures.h"
#include "platform/printer.h"

#include <QMainWindow>
#include <QSizeF>
#include <array>
#include <optional>

class QAction;
class QMenu;

namespace lorvane {

// A button of the layout: its number, place in twips, picture and tooltip.
struct ButtonRow {
    int number;
    double left, top, width, height;
    pictures::ButtonPicture picture;
    const char16_t* tooltip;
};

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    // The window's load: the notice, the editor state, the stored placement.
    void Load();

    // The window's outer placement in twips.
    double outerLeft() const;
    double outerTop() const;
    double outerWidth() const;
    double outerHeight() const;
    // The outer sizes in twips that a screen can show the window at: from its
    // frame around a menu bar that still offers the menus to four times the
    // largest screen.
    QSizeF smallestOuterSize() const;
    QSizeF largestOuterSize() const;
    // Whether some screen's available area shows at least 100 x 20 pixels of
    // the top of the window placed at left, top (twips) with the given outer
    // width (none: the layout's), enough of its title bar to drag it by.
    bool titleBarShown(double left, double top, std::optional<double> width) const;
    // No width or height: the outer size that shows the whole layout. The
    // frame may not be known before the window is shown; the size is made
    // right once it is.
    void setOuterPlacement(double left, double top, std::optional<double> width, std::optional<double> height);

    // Toolbar, nudge and panel buttons, by number (Command1 to Command30).
    std::array<CommandButton*, 31> Command{};
    TextBox* Text1 = nullptr;
    TextBox* Text2 = nullptr;
    TextBox* Text4 = nullptr;
    TextBox* Text5 = nullptr;
    TextBox* Text6 = nullptr;
    ComboBox* Combo1 = nullptr;
    ComboBox* Combo2 = nullptr;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr; // the installed fonts

    PictureBox* Picture1 = nullptr; // the canvas
    PictureBox* Picture2 = nullptr; // the text strip box
    PictureBox* Picture3 = nullptr; // the composed image, over the canvas
    PictureBox* Picture4 = nullptr; // the A4 miniature
    PictureBox* Picture5 = nullptr; // the seal colour swatch

    // Pooled and other objects, by number; unused numbers are null.
    std::array<ShapeControl*, 50> Shape{};
    std::array<LineControl*, 71> Line{};
    std::array<LabelControl*, 31> Label{};
    std::array<ImageControl*, 14> Image{};

    CommonDialog dlgCommonDialog{this};
    Printer printer;
    EditorState state;

    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* create = nullptr;
    QMenu* mnuHelp = nullptr;
    // Every menu item, by its name.
    QAction* menuItem(const QString& name) const;

    // Subsystem 2 fills these; the menu items that run them call them too.
    Handler onFileOpen;
    Handler onFileSave;
    Handler onFilePageSetup;
    Handler onFilePrintPreview;
    Handler onFilePrint;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildToolbar(QWidget* client);
    void addButton(QWidget* client, const ButtonRow& row);
    void buildPanel(QWidget* client);
    void buildCanvas(QWidget* client);
    void buildStrip(QWidget* client);
    void buildMenus();
    void connectEvents();
    void Unload();
    void applyWantedPlacement();
    void waitForFrame(int triesLeft);

    // The outer placement asked for, in pixels, until the frame is known.
    struct WantedPlacement {
        QPoint position;
        std::optional<int> width, height; // none: the layout's
    };
    std::optional<WantedPlacement> wanted_;
};

} // namespace lorvane
