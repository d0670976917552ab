#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

// Enabled canvases of every world, in the order they were switched on.
std::vector<Handle<Canvas>>& enabledCanvases() {
    static std::vector<Handle<Canvas>> list;
    return list;
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

std::vector<Canvas*> Canvas::rootCanvases(const World& world) {
    auto& list = enabledCanvases();
    std::erase_if(list, [](const Handle<Canvas>& h) { return !h; });
    std::vector<Canvas*> out;
    for (auto& h : list)
        if (&h->world() == &world && h->isRootCanvas()) out.push_back(h.get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::onEnable() { enabledCanvases().push_back(Handle<Canvas>(this)); }

void Canvas::onDisable() {
    std::erase_if(enabledCanvases(), [this](const Handle<Canvas>& h) { return !h || h.get() == this; });
}

}  // namespace engine::ui
