#include "world/culling/enable_disable.hpp"
#include "engine/core/providers.hpp"

#include <unordered_set>

#include "engine/audio/audio_source.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"
#include "mapgen/api/room_record.hpp"
#include "world/culling/culling_rules.hpp"
#include "world/room_templates.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "frontend/api/frontend_services.hpp"
#include "devices/api/devices_services.hpp"
#include "world/triggers/ambience_room.hpp"
#include "world/triggers/light_flares.hpp"

namespace world {
namespace {
using Kind = CullingKind;

const std::vector<engine::Component*>& bucket(const std::vector<std::vector<engine::Component*>>& b, Kind k) {
    return b[static_cast<std::size_t>(k)];
}

bool onActiveObject(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
bool always(const engine::Component&) { return true; }

// Whether a thing comes into the scene with the given objects: it lies in one of them, and every
// object above it is either switched on or one of them (a room lies in its generated cell, which
// comes back with it).
bool comesBackWith(const engine::Component& c, const std::unordered_set<const engine::GameObject*>& returning) {
    bool returns = false;
    for (const engine::Transform* t = &c.transform(); t; t = t->parent()) {
        const engine::GameObject& o = t->gameObject();
        if (returning.contains(&o)) returns = true;
        else if (!o.activeSelf()) return false;
    }
    return returns;
}

// Runs one pass: every thing of the kind that the pass visits is switched by its distance to the
// player; a thing whose reach is none is left as it is.
template <class T, class Visits, class Reach, class Switch>
void pass(const std::vector<engine::Component*>& things, engine::Vec3 player, const Visits& visits, Reach reach, Switch set) {
    for (engine::Component* c : things) {
        if (!visits(*c)) continue;
        auto& thing = static_cast<T&>(*c);
        const std::optional<float> limit = reach(thing);
        if (!limit) continue;
        set(thing, engine::distance(thing.transform().position(), player) < *limit);
    }
}

auto fixed(float reach) {
    return [reach](const engine::Component&) { return std::optional<float>(reach); };
}
auto byObject(std::optional<float> (*rule)(const engine::GameObject&)) {
    return [rule](const engine::Component& c) { return rule(c.gameObject()); };
}
void enable(engine::Component& c, bool on) { c.setEnabled(on); }

}  // namespace

void Enable_Disable::describeMethods(engine::MethodTable& m) const { m.add("Check", &Enable_Disable::Check); }

void Enable_Disable::start() {
    engine::World& w = world();
    if (!compareTag("Player")) {
        ended_ = true;
        w.destroy(*this);
        return;
    }
    invokeRepeating("Check", kFirstPass, kPassInterval);
    for (engine::GameObject* object : w.allObjects())
        if (object->activeInHierarchy() && !object->destroyPending() && mapgen::roomRecordOf(*object))
            RoomObjects.emplace_back(object);
    for (devices::DoorScriptService* door : w.findObjectsOfType<devices::DoorScriptService>())
        if (door->getDoorGeneration()) DoorObjects.emplace_back(&engine::componentOf(door)->gameObject());
}

const CulledType& Enable_Disable::sortOf(const engine::Component& c) {
    auto [it, isNew] = kinds_.try_emplace(std::type_index(typeid(c)));
    CulledType& sort = it->second;
    if (!isNew) return sort;
    const engine::Component* p = &c;
    if (dynamic_cast<const engine::MeshRenderer*>(p)) sort.kind = Kind::Mesh;
    else if (dynamic_cast<const engine::SkinnedMeshRenderer*>(p)) sort.kind = Kind::SkinnedMesh;
    else if (dynamic_cast<const engine::SpriteRenderer*>(p)) sort.kind = Kind::Sprite;
    else if (dynamic_cast<const engine::MeshCollider*>(p)) sort.kind = Kind::MeshCollider;
    else if (dynamic_cast<const engine::BoxCollider*>(p)) sort.kind = Kind::BoxCollider;
    else if (dynamic_cast<const engine::ParticleEmitter*>(p)) sort.kind = Kind::Particles;
    else if (dynamic_cast<const engine::AudioSource*>(p)) sort.kind = Kind::Audio;
    else if (dynamic_cast<const engine::Animator*>(p)) sort.kind = Kind::Animator;
    else if (dynamic_cast<const engine::Rigidbody*>(p)) sort.kind = Kind::Rigidbody;
    else if (dynamic_cast<const engine::LensFlare*>(p)) sort.kind = Kind::Flare;
    else if (dynamic_cast<const AmbienceRoom*>(p)) sort = holdsItsRoom(&AmbienceRoom::playerInside);
    else if (const CullingKinds* later = world().find<CullingKinds>())
        for (const auto& entry : *later)
            if (entry.value.matches(c)) {
                sort = entry.value;
                break;
            }
    return sort;
}

// One walk over the scene sorts every component by kind; the passes then read only their own kind,
// instead of each searching the whole scene again.
Enable_Disable::Buckets Enable_Disable::sortScene() {
    Buckets buckets(static_cast<std::size_t>(Kind::Count));
    for (engine::Component* c : world().findObjectsOfType<engine::Component>(true)) {
        const Kind k = sortOf(*c).kind;
        if (k != Kind::Other) buckets[static_cast<std::size_t>(k)].push_back(c);
    }
    return buckets;
}

void Enable_Disable::Check() {
    if (ended_) return;
    // A load that rebuilds rooms or doors leaves destroyed entries behind; they go from the lists.
    std::erase_if(RoomObjects, [](const auto& room) { return !room; });
    std::erase_if(DoorObjects, [](const auto& door) { return !door; });
    engine::World& w = world();
    const engine::Vec3 player = transform().position();
    const Buckets b = sortScene();
    using namespace culling;

    switchThings(b, player, onActiveObject);
    std::vector<Placement> placed;
    if (Rooms) placeRooms(b, placed);
    if (Doors)
        for (const auto& door : DoorObjects)
            placed.emplace_back(door.get(), engine::distance(door->transform().position(), player) < kGeneratedDoorReach);
    // What lies in a room or generated door that comes back was skipped while it was out of the
    // scene, with the state the pass before it left (a floor or a sound source switched off by a
    // far jump there). It is switched before its room comes back: the player jumping back would
    // fall through that floor, and what starts a sound as its room comes back (a fan's hum) would
    // find its source still off.
    std::unordered_set<const engine::GameObject*> returning;
    for (const auto& [object, stays] : placed)
        if (stays && !object->activeSelf()) returning.insert(object);
    if (!returning.empty())
        switchThings(b, player, [&returning](const engine::Component& c) { return comesBackWith(c, returning); });
    for (const auto& [object, stays] : placed) object->setActive(stays);

    // Activity changed with the rooms and doors, so the flares are filtered now, not when sorted.
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    if (settings && settings->getEnableLightFlares())
        pass<engine::LensFlare>(bucket(b, Kind::Flare), player, onActiveObject, fixed(kNear), [](engine::LensFlare& flare, bool near) {
            flare.setEnabled(near);
            if (auto* flicker = flare.gameObject().getComponent<LightFlares>()) flicker->setEnabled(near);
        });
}

void Enable_Disable::switchThings(const Buckets& b, engine::Vec3 player, const Visits& visits) {
    using namespace culling;
    if (MeshRenderer) {
        pass<engine::MeshRenderer>(bucket(b, Kind::Mesh), player, visits, byObject(meshRendererReach), enable);
        pass<engine::SkinnedMeshRenderer>(bucket(b, Kind::SkinnedMesh), player, visits, byObject(skinnedMeshReach), enable);
    }
    if (MeshCollider) pass<engine::MeshCollider>(bucket(b, Kind::MeshCollider), player, visits, byObject(meshColliderReach), enable);
    if (BoxColliders)
        pass<engine::BoxCollider>(bucket(b, Kind::BoxCollider), player, visits,
                                  [](const engine::BoxCollider& c) { return boxColliderReach(c); }, enable);
    if (DoorScript) pass<engine::Component>(bucket(b, Kind::Door), player, visits, fixed(kNear), enable);
    if (Particles)
        pass<engine::ParticleEmitter>(bucket(b, Kind::Particles), player, visits, fixed(kNear),
                                      [](engine::ParticleEmitter& e, bool near) { near ? e.play(true) : e.stop(true); });
    if (AudioSources) pass<engine::AudioSource>(bucket(b, Kind::Audio), player, visits, byObject(audioSourceReach), enable);
    if (Animators)
        pass<engine::Animator>(bucket(b, Kind::Animator), player, visits,
                               [](const engine::Animator& a) { return culling::animatorReach(a); }, enable);
    if (Testhands) pass<engine::Component>(bucket(b, Kind::Testhand), player, always, fixed(kNear), enable);
    if (Levers) pass<engine::Component>(bucket(b, Kind::Lever), player, visits, fixed(kNear), enable);
    if (LeverRays) pass<engine::Component>(bucket(b, Kind::LeverRay), player, visits, fixed(kNear), enable);
    if (Rigidbodys)
        pass<engine::Rigidbody>(bucket(b, Kind::Rigidbody), player, visits, byObject(rigidbodyReach),
                                [](engine::Rigidbody& r, bool near) { near ? r.wakeUp() : r.sleep(); });
    if (SpriteRenderers) pass<engine::SpriteRenderer>(bucket(b, Kind::Sprite), player, visits, fixed(kNear), enable);
}

void Enable_Disable::placeRooms(const Buckets& b, std::vector<Placement>& out) {
    // The room the player stands in, and a room whose event runs, stay: deactivating them would drop
    // the player through the floor or end the event's routines halfway.
    std::unordered_set<const engine::GameObject*> held;
    auto holdRoomsAbove = [&held](const engine::Component& c) {
        for (const engine::Transform* t = &c.transform(); t; t = t->parent()) held.insert(&t->gameObject());
    };
    for (engine::Component* c : bucket(b, Kind::RoomHold))
        if (sortOf(*c).holdsRoom(*c)) holdRoomsAbove(*c);

    auto* hub = world().findObjectOfType<RoomTemplates>();
    const std::string current = hub ? hub->roomName : std::string();
    const engine::Vec3 player = transform().position();
    for (const auto& room : RoomObjects) {
        auto* identity = room->getComponentInChildren<customrooms::LevelObjectService>(true);
        if (!identity) continue;
        const engine::GameObject& marked = engine::componentOf(identity)->gameObject();
        const bool keptByEvent = (marked.compareTag("room049") && current == "room049") ||
                                 (marked.name() == "173new2dark" && current == "start") ||
                                 (marked.name() == "room3storage" && current == "room3storage") ||
                                 (marked.name() == "room2tunnel2" && current == "room2tunnel2");
        const bool near = engine::distance(room->transform().position(), player) < culling::kNear;
        out.emplace_back(room.get(), keptByEvent || near || held.contains(room.get()));
    }
}

}  // namespace world
