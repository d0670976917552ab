/*
 * Registers renderers with the world's visibility system for as long as they live, and works out
 * their boxes. A subclass gives a local box, which the current transform carries into world space;
 * mesh boxes come through a cache.
 */
#include "engine/render/renderers.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/visibility.hpp"

namespace engine {

void Renderer::setMaterial(MaterialPtr m) {
    if (materials.empty()) materials.push_back(std::move(m));
    else materials.front() = std::move(m);
}

bool Renderer::worldBounds(Bounds& out) const {
    Bounds local;
    if (!localBounds(local)) return false;
    out = local.transformed(transform().localToWorld());
    return true;
}

Bounds Renderer::bounds() const {
    // worldBounds leaves b untouched when nothing is drawn, so the answer is then a box of no size
    // at the object's position.
    Bounds b{transform().position(), Vec3::zero()};
    worldBounds(b);
    return b;
}

void Renderer::awake() {
    if (auto* v = world().system<Visibility>()) v->addRenderer(*this);
}

void Renderer::onDestroy() {
    if (auto* v = world().system<Visibility>()) v->removeRenderer(*this);
}

bool MeshBoundsCache::get(const MeshPtr& mesh, Bounds& out) const {
    if (!mesh) return false;
    // Compares ownership, not addresses, so a new mesh placed where a freed one stood isn't taken
    // for it.
    bool same = !mesh_.owner_before(mesh) && !mesh.owner_before(mesh_) && !mesh_.expired();
    if (!same || mesh->revision != revision_) {
        mesh_ = mesh;
        revision_ = mesh->revision;
        empty_ = mesh->positions.empty();
        if (!empty_) bounds_ = mesh->bounds();
    }
    out = bounds_;
    return !empty_;
}

bool SpriteRenderer::localBounds(Bounds& out) const {
    if (!sprite || sprite->pixelsPerUnit <= 0 || sprite->width <= 0 || sprite->height <= 0) return false;
    float w = sprite->width / sprite->pixelsPerUnit;
    float h = sprite->height / sprite->pixelsPerUnit;
    // A 200 by 100 sprite at 100 pixels per unit with pivot (0.5, 0.5) runs from (-1, -0.5) to (1,
    // 0.5).
    Vec3 lo{-sprite->pivot.x * w, -sprite->pivot.y * h, 0.0f};
    out = Bounds::fromMinMax(lo, lo + Vec3{w, h, 0.0f});
    return true;
}

}  // namespace engine
