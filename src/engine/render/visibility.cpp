#include "engine/render/visibility.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"

namespace engine {

void Visibility::addRenderer(Renderer& r) {
    if (r.registryIndex_ != SIZE_MAX) return;
    r.registryIndex_ = renderers_.size();
    renderers_.push_back(&r);
}

void Visibility::removeRenderer(Renderer& r) {
    std::size_t i = r.registryIndex_;
    if (i >= renderers_.size() || renderers_[i] != &r) return;
    // Swap-remove: scene unloads drop thousands at once.
    renderers_[i] = renderers_.back();
    renderers_[i]->registryIndex_ = i;
    renderers_.pop_back();
    r.registryIndex_ = SIZE_MAX;
    r.visible_ = false;
}

namespace {
// Only components that have woken get their destruction call, so only those may be listed.
bool hasWoken(const Component& c) { return c.gameObject().activeInHierarchy() || c.started(); }

template <class T>
void adopt(World& world, Roster<T>& roster) {
    for (T* item : world.findObjectsOfType<T>(true))
        if (hasWoken(*item)) roster.add(*item);
}
}  // namespace

void Visibility::adoptExisting(World& world) {
    // Objects made before this system was added woke without it.
    adopted_ = true;
    for (Renderer* r : world.findObjectsOfType<Renderer>(true))
        if (hasWoken(*r)) addRenderer(*r);
    adopt(world, cameras_);
    adopt(world, lights_);
    adopt(world, flares_);
    adopt(world, emitters_);
}

void Visibility::onLateFrame(World& world) {
    if (!adopted_) adoptExisting(world);

    struct Eye {
        Frustum frustum;
        std::uint32_t mask;
    };
    std::vector<Eye> eyes;
    for (Camera* c : cameras_.items())
        if (c->countsForVisibility && c->isActiveAndEnabled()) eyes.push_back({c->frustum(), c->cullingMask});

    for (Renderer* r : renderers_) {
        bool seen = false;
        Bounds box;
        if (!eyes.empty() && r->isActiveAndEnabled() && r->worldBounds(box)) {
            int layer = r->gameObject().layer();
            std::uint32_t bit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
            for (const Eye& e : eyes)
                if ((e.mask & bit) != 0 && e.frustum.intersects(box)) {
                    seen = true;
                    break;
                }
        }
        r->visible_ = seen;
    }
}

void Visibility::onEndOfFrame(World&) {
    // A request to draw a camera lasts one drawing pass, drawn or not.
    for (Camera* c : cameras_.items()) c->clearRenderRequest();
}

}  // namespace engine
