/*
 * Turns the selected list text back into a kind and a slot number, and takes that element out of
 * the slots, the list and the canvas. Nothing changes unless both parts are valid. The objects to
 * hide come from the current element in the editor state, not from the slot number, so that state
 * must describe the selected item.
 */
#include "editor/deletion.h"

#include "editor/frm_main.h"
#include "editor/replot.h"

namespace lorvane {

namespace {

struct DeletionTest {
    ElementKind kind;
    // A final dot tells a path text from a figure: "КР." against "КРУГ", "ТР." against "ТРЕ".
    const char16_t* test;
};

// The first test that holds names the kind.
constexpr DeletionTest kDeletionTests[] = {
    {ElementKind::Circle, u"КРУГ"},       {ElementKind::Rectangle, u"ПРЯМОУГ."},
    {ElementKind::Line, u"ЛИНИЯ"},        {ElementKind::Triangle, u"ТРЕ"},
    {ElementKind::Text, u"ТЕК"},          {ElementKind::Picture, u"РИС"},
    {ElementKind::CircularText, u"КР."},  {ElementKind::TriangularText, u"ТР."},
};

template <typename Object> void hide(Object* object)
{
    // A pointer of the current element may be null; it is passed over.
    if (object)
        object->setVisible(false);
}

void hideObjects(FrmMain& f, ElementKind kind)
{
    const CurrentElement& cur = f.state.cur;
    switch (kind) {
    case ElementKind::Circle:
    case ElementKind::Rectangle:
        hide(cur.CurShape);
        break;
    case ElementKind::Line:
        hide(cur.CurLine);
        break;
    case ElementKind::Triangle:
        for (int side = 1; side <= 3; ++side)
            hide(cur.pathLine(side));
        break;
    case ElementKind::Text:
        hide(cur.CurLabel);
        break;
    case ElementKind::Picture:
        hide(cur.CurImage);
        break;
    case ElementKind::CircularText:
        hide(cur.CurShape);
        hide(cur.CurInnerShape);
        break;
    case ElementKind::TriangularText:
        for (int line = 1; line <= 6; ++line)
            hide(cur.pathLine(line));
        break;
    }
}

} // namespace

void DeleteElement(FrmMain& form)
{
    const QString item = form.List1->Text();
    const DeletionTest* match = nullptr;
    for (const DeletionTest& t : kDeletionTests) {
        if (itemBeginsWith(item, t.test)) {
            match = &t;
            break;
        }
    }
    if (!match)
        return;
    const int n = slotOfItem(item);
    // Slots count from 1; an item without a usable number leaves slot, list and canvas as they
    // were.
    if (n < 1 || n > kindInfo(match->kind).slotCount)
        return;

    const bool pathText = match->kind == ElementKind::CircularText || match->kind == ElementKind::TriangularText;
    if (pathText) {
        PathTextStores& stores =
            match->kind == ElementKind::CircularText ? form.state.circular : form.state.triangular;
        stores.slot(n).clear();
        stores.last.clear();
    }
    form.state.slotUsed(match->kind, n) = false;
    form.List1->RemoveItem(form.List1->ListIndex());
    hideObjects(form, match->kind);
    // Runs after the stores are cleared, so the redraw no longer finds this element's dots.
    if (pathText)
        RedrawPathTexts(form);
}

} // namespace lorvane
