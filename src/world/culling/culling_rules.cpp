/*
 * Decides from names, tags and parents how far from the player a component stays switched on.
 * Enable_Disable hands these functions to its passes, which compare the distance of the
 * component's own transform with the returned reach and skip the component on nullopt. Exemptions
 * are tested before a reach is chosen. Names are matched whole, so renaming an object or moving it
 * under another parent can change how it is culled.
 */
#include "world/culling/culling_rules.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"

namespace world::culling {
namespace {
bool oneOf(std::string_view s, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), s) != names.end();
}

const engine::GameObject* parentOf(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// Large rooms and dimensions seen from afar keep their meshes over a longer reach.
bool seenFromAfar(const engine::GameObject& object, const engine::GameObject& parent) {
    // The parent decides in every case but ZEV1499Object, which is known by its own name. At 100
    // units a mesh under room2tunnel2 is still on (reach 150), while an ordinary one is already
    // off (reach 60).
    return parent.compareTag("room049") || object.name() == "ZEV1499Object" || parent.name() == "173new2dark" ||
           parent.compareTag("room3storage") || parent.name() == "room2tunnel2";
}
}  // namespace

std::optional<float> meshRendererReach(const engine::GameObject& object) {
    if (oneOf(object.name(), {"ZEV1499Plane", "ZEV895Mesh", "ForestMesh"})) return std::nullopt;
    const engine::GameObject* parent = parentOf(object);
    // A mesh without a parent is left alone, unlike skinned meshes and mesh colliders, which get
    // the ordinary reach at the scene root.
    if (!parent || oneOf(parent->name(), {"Button", "LockDownMonitor"})) return std::nullopt;
    return seenFromAfar(object, *parent) ? kFarScenery : kSceneryReach;
}

std::optional<float> skinnedMeshReach(const engine::GameObject& object) {
    const engine::GameObject* parent = parentOf(object);
    if (parent && parent->compareTag("966")) return std::nullopt;
    if (parent && oneOf(parent->name(), {"096", "apacherotor", "guard", "apache", "106", "173"})) return kCreatureReach;
    return kSceneryReach;
}

std::optional<float> meshColliderReach(const engine::GameObject& object) {
    if (oneOf(object.name(), {"ForestMesh", "ZEV1499Plane"})) return std::nullopt;
    const engine::GameObject* parent = parentOf(object);
    // The && binds tighter than the ?:, so a collider without a parent falls to kSceneryReach.
    return parent && seenFromAfar(object, *parent) ? kFarScenery : kSceneryReach;
}

std::optional<float> boxColliderReach(const engine::BoxCollider& collider) {
    const engine::GameObject* parent = parentOf(collider.gameObject());
    // Triggers are exempt, so this pass does not switch off a volume that waits for something to
    // enter.
    if (!parent || parent->name() == "ZEV1499Dimension" || collider.isTrigger()) return std::nullopt;
    return kSceneryReach;
}

std::optional<float> audioSourceReach(const engine::GameObject& object) {
    // Here the object's own name counts, not its parent's.
    if (oneOf(object.name(), {"RadioObj", "096", "ZEVLoading", "ZEV008Script", "Inventory", "ZEV1499Dimension", "room106",
                              "NTF_Announc", "Templates", "room079", "StartBreachSounds", "AmbienceManager", "apache"}))
        return std::nullopt;
    if (object.compareTag("zev106") || object.compareTag("zev173") || object.compareTag("start")) return std::nullopt;
    return kSceneryReach;
}

std::optional<float> rigidbodyReach(const engine::GameObject& object) {
    // The pass uses this reach to wake a body or put it to sleep, not to disable it.
    if (object.compareTag("MTF1")) return std::nullopt;
    return kNear;
}

std::optional<float> animatorReach(const engine::Animator& animator) {
    // Elevator doors keep moving at any distance, so a far elevator never freezes half open.
    if (animator.controllerName() == "ElevatorDoorPrefab") return std::nullopt;
    return kSceneryReach;
}

}  // namespace world::culling
