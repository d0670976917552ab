#pragma once
// A player with the distance culling at the origin, with every pass switched on,
// and helpers that place things at a distance.

#include "engine/physics/physics_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"
#include "devices/api/devices_services.hpp"
#include "events/api/event_services.hpp"
#include "world/culling/culling_kinds.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/triggers/ambience_room.hpp"
#include "world/triggers/light_flares.hpp"
#include "testkit/mapgen/fake_mapgen.hpp"
#include "testkit/world/world_scene.hpp"

namespace worldtest {


// What the composition root registers for the later subsystems' interfaces.
inline void cullLaterKinds(world::CullingKinds& kinds) {
    kinds.add("DoorScript", world::culledAs<devices::DoorScriptService>(world::CullingKind::Door));
    kinds.add("Testhand", world::culledAs<devices::TesthandService>(world::CullingKind::Testhand));
    kinds.add("Lever", world::culledAs<devices::LeverService>(world::CullingKind::Lever));
    kinds.add("LeverRay", world::culledAs<devices::LeverRayService>(world::CullingKind::LeverRay));
    kinds.add("RoomEvent", world::holdsItsRoom(&events::RoomEventService::eventRunning));
}

struct CullingScene : Scene {
    explicit CullingScene(bool withLaterKinds = true) {
        if (withLaterKinds) cullLaterKinds(world.findOrProvide<world::CullingKinds>());
        addHub();
        addPlayer();
        playerBody = &player.object->addComponent<engine::BoxCollider>();
        culling = &player.object->addComponent<world::Enable_Disable>();
        auto& c = *culling;
        c.MeshRenderer = c.MeshCollider = c.BoxColliders = c.DoorScript = c.Particles = c.AudioSources = true;
        c.Animators = c.Testhands = c.Levers = c.LeverRays = c.Rigidbodys = c.SpriteRenderers = c.Rooms = c.Doors = true;
    }

    // An object at a distance from the player along x, optionally below a parent at the same place.
    engine::GameObject& place(std::string name, float distance, const char* parentName = nullptr,
                              const char* parentTag = nullptr) {
        engine::Transform* parent = nullptr;
        if (parentName || parentTag) {
            auto& p = world.createObject(parentName ? parentName : "Parent");
            if (parentTag) p.setTag(parentTag);
            p.transform().setPosition({distance, 0, 0});
            parent = &p.transform();
        }
        auto& object = world.createObject(std::move(name), parent);
        object.transform().setPosition({distance, 0, 0});
        return object;
    }

    // A placed room with its identity component on the room object itself.
    engine::GameObject& addRoom(std::string name, float distance, const char* identityTag = nullptr) {
        auto& room = place(std::move(name), distance);
        room.addComponent<testkit::FakeRoomRecord>();
        auto& identity = room.addComponent<FakeLevelObject>();
        if (identityTag) identity.gameObject().setTag(identityTag);
        return room;
    }

    // Lets the culling start; then only forced passes run until the first timed one at 1 s.
    void begin() { world.runFrames(1); }

    engine::BoxCollider* playerBody = nullptr;
    world::Enable_Disable* culling = nullptr;
};

}  // namespace worldtest
