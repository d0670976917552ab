#pragma once
// A player with the distance culling at the origin, with every pass switched on,
// and helpers that place things at a distance.
#include <optional>

#include "mapgen/api/room_record_port.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/triggers/ambience_room.hpp"
#include "world/triggers/light_flares.hpp"
#include "testkit/world/world_scene.hpp"

namespace worldtest {

// Stands in for the map generator's room record.
struct TestRoomRecord : engine::Component {};

class TestRoomRecordPort : public content::RoomRecordPort {
public:
    std::optional<content::RoomRecordFields> read(const engine::GameObject& object) const override {
        if (!object.getComponent<TestRoomRecord>()) return std::nullopt;
        return content::RoomRecordFields{};
    }
    void add(engine::GameObject& object, const content::RoomRecordFields&) const override {
        object.addComponent<TestRoomRecord>();
    }
};

struct CullingScene : Scene {
    CullingScene() {
        content::setRoomRecordPort(std::make_shared<TestRoomRecordPort>());
        addHub();
        addPlayer();
        playerBody = &player.object->addComponent<engine::BoxCollider>();
        culling = &player.object->addComponent<world::Enable_Disable>();
        auto& c = *culling;
        c.MeshRenderer = c.MeshCollider = c.BoxColliders = c.DoorScript = c.Particles = c.AudioSources = true;
        c.Animators = c.Testhands = c.Levers = c.LeverRays = c.Rigidbodys = c.SpriteRenderers = c.Rooms = c.Doors = true;
    }
    ~CullingScene() { content::setRoomRecordPort(nullptr); }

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
        room.addComponent<TestRoomRecord>();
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
