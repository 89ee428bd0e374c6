#include "editor/settings.h"

#include "editor/frm_main.h"
#include "platform/number_format.h"
#include "platform/settings_store.h"

#include <limits>

namespace lorvane {

namespace {

// Placements are filed under these two names; changing either makes the stored ones unreachable.
const QString kApp = QStringLiteral("Lorvane");
const QString kSection = QStringLiteral("Settings");

// A position is judged by how much of the window's title bar a screen shows.
constexpr double kAnyPosition = std::numeric_limits<double>::infinity();

// A key that is missing, holds no number or a size that no screen can show
// counts as not stored.
std::optional<double> readPlacement(const QString& key, double least, double most)
{
    const std::optional<double> value = parseNumber(getSetting(kApp, kSection, key, QString()));
    // Both limits are themselves accepted.
    if (value && *value >= least && *value <= most)
        return value;
    return std::nullopt;
}

} // namespace

void initialiseEditorState(FrmMain& form)
{
    EditorState& s = form.state;
    form.Picture1->AutoRedraw = true;
    s.circular.build.clear();
    for (DotStore& slot : s.circular.slotStores)
        slot.clear();
    form.Label[3]->setFontSize(24);
    // Each name starts with the characters that the panel rows test for its kind, so a new
    // spelling has to keep them.
    s.kindName(ElementKind::Line) = QStringLiteral("ЛИНИЯ");
    s.kindName(ElementKind::Rectangle) = QStringLiteral("ПРЯМОУГ.");
    s.kindName(ElementKind::Circle) = QStringLiteral("КРУГ");
    s.kindName(ElementKind::Triangle) = QStringLiteral("ТРЕУГ.");
    s.kindName(ElementKind::Text) = QStringLiteral("ТЕКСТ");
    s.kindName(ElementKind::Picture) = QStringLiteral("РИСУНОК");
    s.kindName(ElementKind::CircularText) = QStringLiteral("КР.ТЕКСТ");
    s.kindName(ElementKind::TriangularText) = QStringLiteral("ТР.ТЕКСТ");
    s.TriX1 = s.TriY1 = s.TriX2 = s.TriY2 = s.TriX3 = s.TriY3 = 1;
    // Holds until a circular text is selected, which works the width out from its radius.
    s.TextStripWidth = 5000;
}

void restorePlacement(FrmMain& form)
{
    const QSizeF smallest = form.smallestOuterSize();
    const QSizeF largest = form.largestOuterSize();
    double left = readPlacement(QStringLiteral("MainLeft"), -kAnyPosition, kAnyPosition).value_or(1000);
    double top = readPlacement(QStringLiteral("MainTop"), -kAnyPosition, kAnyPosition).value_or(1000);
    const std::optional<double> width = readPlacement(QStringLiteral("MainWidth"), smallest.width(), largest.width());
    const std::optional<double> height =
        readPlacement(QStringLiteral("MainHeight"), smallest.height(), largest.height());
    // A window that no screen shows enough of to be dragged back (its
    // monitor unplugged, say) would be lost on every start.
    if (!form.titleBarShown(left, top, width))
        left = top = 1000;
    form.setOuterPlacement(left, top, width, height);
}

void savePlacement(FrmMain& form)
{
    // A minimised window has no useful placement, so the one stored earlier is kept.
    if (form.isMinimized())
        return;
    saveSetting(kApp, kSection, QStringLiteral("MainLeft"), formatNumber(form.outerLeft()));
    saveSetting(kApp, kSection, QStringLiteral("MainTop"), formatNumber(form.outerTop()));
    saveSetting(kApp, kSection, QStringLiteral("MainWidth"), formatNumber(form.outerWidth()));
    saveSetting(kApp, kSection, QStringLiteral("MainHeight"), formatNumber(form.outerHeight()));
}

} // namespace lorvane
