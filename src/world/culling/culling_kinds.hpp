#pragma once
// Which pass of the distance culling a component goes with. The culling sorts
// the engine's types and the world's own by itself; a later subsystem's type is
// culled once the composition root lists it here, on the world
// (world.findOrProvide<CullingKinds>()), by the interface its owner publishes,
// so the culling never names it.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/named_registry.hpp"

namespace world {

enum class CullingKind {
    Other,
    Mesh,
    SkinnedMesh,
    MeshCollider,
    BoxCollider,
    Door,
    Particles,
    Audio,
    Animator,
    Testhand,
    Lever,
    LeverRay,
    Rigidbody,
    Sprite,
    Flare,
    RoomHold,  // keeps the room above it active: a room the player stands in, an event that runs
    Count
};

struct CulledType {
    CullingKind kind = CullingKind::Other;
    std::function<bool(const engine::Component&)> matches;
    // RoomHold only: whether the component holds its room now.
    std::function<bool(const engine::Component&)> holdsRoom;
};

// By a name of the composition root's choosing, for its log lines.
using CullingKinds = engine::NamedRegistry<CulledType>;

// Components of type T (an owner's interface, as a rule) are switched with the
// kind's pass: enabled near the player, disabled far from it.
template <class T>
CulledType culledAs(CullingKind kind) {
    return {kind, [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, nullptr};
}

// Components of type T keep the room above them active while `holds` says so.
template <class T>
CulledType holdsItsRoom(bool (T::*holds)() const) {
    return {CullingKind::RoomHold, [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [holds](const engine::Component& c) { return (dynamic_cast<const T&>(c).*holds)(); }};
}

}  // namespace world
