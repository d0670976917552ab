// A slot under the pointer: the press brings it to the front, the click uses
// its item, and a drag moves the slot, to be placed by the drop search when it
// is let go.
#include <cmath>

#include "engine/core/world.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_world.hpp"

namespace items {

namespace {

float flatDistance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float distanceBetween(const CellScript& a, const CellScript& b) {
    return engine::distance(a.transform().position(), b.transform().position());
}

// The first of the slots nearest to `to` (3-D), in their order.
CellScript* nearest(const std::vector<CellScript*>& slots, const CellScript& to) {
    CellScript* best = nullptr;
    float bestDistance = 0;
    for (CellScript* slot : slots) {
        const float d = distanceBetween(*slot, to);
        if (!best || d < bestDistance) best = slot, bestDistance = d;
    }
    return best;
}

}  // namespace

void CellScript::onPointerDown(const engine::ui::PointerEventData&) {
    if (engine::Transform* parent = transform().parent()) transform().setSiblingIndex(parent->childCount() - 1);
}

void CellScript::onPointerClick(const engine::ui::PointerEventData& e) {
    if (dragged) {
        dragged = false;  // the click that ends a drag is no use of the item
        return;
    }
    if (e.button == engine::ui::PointerButton::Left) UseItem();
}

void CellScript::onBeginDrag(const engine::ui::PointerEventData&) {
    dragged = true;
    originalPos = position2();
}

void CellScript::onDrag(const engine::ui::PointerEventData& e) { transform().setPosition({e.position.x, e.position.y, 0}); }

void CellScript::returnToStart() { transform().setPosition({originalPos.x, originalPos.y, 0}); }

// The candidates are always the main grid's slots, also for a clipboard-view
// slot; the snap radius is half the grid's spacing, measured anew each time.
void CellScript::onEndDrag(const engine::ui::PointerEventData&) {
    auto* inventory = world().findObjectOfType<Inventory>();
    std::vector<CellScript*> grid;
    if (inventory)
        for (const auto& slot : inventory->ics)
            if (slot) grid.push_back(slot.get());
    std::vector<CellScript*> others;
    for (CellScript* slot : grid)
        if (slot != this) others.push_back(slot);
    if (others.empty()) {
        returnToStart();
        return;
    }
    CellScript* first = others.front();
    std::vector<CellScript*> besideFirst;
    for (CellScript* slot : grid)
        if (slot != this && slot != first) besideFirst.push_back(slot);
    CellScript* neighbour = nearest(besideFirst, *first);
    const float radius = neighbour ? 0.5f * flatDistance(first->position2(), neighbour->position2()) : 0.0f;
    CellScript* target = nearest(others, *this);
    const engine::Vec2 released = position2();
    if (flatDistance(released, target->position2()) < radius) {
        dropOnto(*target);
        return;
    }
    returnToStart();
    if (flatDistance(released, originalPos) >= radius) RemoveItem();
}

void CellScript::dropOnto(CellScript& target) {
    if (!target.used) {
        if (clipBoard) {
            // A clipboard entry moves into the empty grid slot; the two sets of
            // slots never trade places or numbers.
            moveEntryInto(target);
            returnToStart();
            return;
        }
        const engine::Vec3 there = target.transform().position();
        transform().setPosition({there.x, there.y, 0});
        target.transform().setPosition({originalPos.x, originalPos.y, 0});
        std::swap(cell, target.cell);
        return;
    }
    if (target.name == "clipboard") {
        if (target.AddToClipboard(name)) {
            // An entry filed elsewhere leaves the clipboard it came from.
            freeViewedEntry();
            DeleteItem();
        }
    } else {
        showText(world(), kCannotCombine);
    }
    returnToStart();
}

void CellScript::moveEntryInto(CellScript& target) {
    if (!used) return;
    target.img = img;
    target.name = name;
    target.s = s;
    target.itInt = itInt;
    target.used = true;
    target.UpdateState();
    freeViewedEntry();
    DeleteItem();
}

}  // namespace items
