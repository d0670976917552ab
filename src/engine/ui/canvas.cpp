#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

// A world's enabled canvases, in the order they were switched on.
struct EnabledCanvases {
    std::vector<Handle<Canvas>> list;
};

}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

std::vector<Canvas*> Canvas::rootCanvases(const World& world) {
    std::vector<Canvas*> out;
    EnabledCanvases* enabled = world.find<EnabledCanvases>();
    if (!enabled) return out;
    std::erase_if(enabled->list, [](const Handle<Canvas>& h) { return !h; });
    for (auto& h : enabled->list)
        if (h->isRootCanvas()) out.push_back(h.get());
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::onEnable() { world().findOrProvide<EnabledCanvases>().list.push_back(Handle<Canvas>(this)); }

void Canvas::onDisable() {
    if (EnabledCanvases* enabled = world().find<EnabledCanvases>())
        std::erase_if(enabled->list, [this](const Handle<Canvas>& h) { return !h || h.get() == this; });
}

}  // namespace engine::ui
