#pragma once
// Things that put pictures in the world: meshes with materials, skinned
// meshes (drawn rigid) and sprites. Each knows its world bounds and whether a
// camera drew it in the last visibility pass.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"

namespace engine {

class Renderer : public Component {
public:
    // Materials by sub-mesh, shared with every renderer that holds the same ones.
    std::vector<MaterialPtr> materials;

    MaterialPtr material() const { return materials.empty() ? nullptr : materials.front(); }
    void setMaterial(MaterialPtr m);

    // Whether an enabled camera that counts for visibility drew this renderer
    // in the last visibility pass (run once a frame after the updates).
    bool isVisible() const { return visible_; }

    // The box around what it draws, in its own space; empty boxes draw nothing.
    virtual bool localBounds(Bounds& out) const = 0;
    // The same in world space, from the current pose.
    bool worldBounds(Bounds& out) const;
    Bounds bounds() const;

    // The mesh drawn, for mesh-like renderers.
    virtual const MeshPtr* drawnMesh() const { return nullptr; }

    void awake() override;
    void onDestroy() override;

private:
    friend class Visibility;
    bool visible_ = false;
    std::size_t registryIndex_ = SIZE_MAX;
};

// Local bounds of a mesh, recomputed only when the mesh or its revision changes.
class MeshBoundsCache {
public:
    bool get(const MeshPtr& mesh, Bounds& out) const;

private:
    mutable std::weak_ptr<Mesh> mesh_;
    mutable std::uint64_t revision_ = 0;
    mutable Bounds bounds_;
    mutable bool empty_ = true;
};

class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    bool localBounds(Bounds& out) const override { return cache_.get(mesh, out); }
    const MeshPtr* drawnMesh() const override { return &mesh; }

private:
    MeshBoundsCache cache_;
};

// A character's body. Drawn in its bind pose: the engine has no skinning.
class SkinnedMeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    bool localBounds(Bounds& out) const override { return cache_.get(mesh, out); }
    const MeshPtr* drawnMesh() const override { return &mesh; }

private:
    MeshBoundsCache cache_;
};

// A flat picture in the world (decals, icons, lamps' glows): the sprite's
// rectangle at pixelsPerUnit around its pivot, in the object's x-y plane,
// seen from both sides.
class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Sprites draw after opaque meshes, lower orders first, then far to near.
    int sortingOrder = 0;

    bool localBounds(Bounds& out) const override;
};

}  // namespace engine
