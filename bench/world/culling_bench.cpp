// One culling pass over a whole facility: 250 rooms on the 18 by 18 grid, 500
// generated doors, a few thousand renderers, colliders and sources.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"
#include "testkit/customrooms/fake_customrooms.hpp"
#include "testkit/devices/fake_devices.hpp"
#include "testkit/mapgen/fake_mapgen.hpp"
#include "world/culling/culling_kinds.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/ambience_room.hpp"

using namespace engine;

namespace {

using RoomRecord = testkit::FakeRoomRecord;
using Identity = testkit::FakeLevelObject;
using Door = testkit::FakeDoor;
using Button = testkit::FakeTesthand;

constexpr float kCell = 20.5f;

// Parts run from x = -5 to 4 in the room's own space and carry less as i grows: 0 and 1 have a
// renderer, both colliders and a source, 2 to 5 a renderer and a box, 6 to 9 a renderer alone.
// With the trigger on "Mesh" that makes 7 box and 2 mesh colliders a room.
void buildRoom(World& w, Vec3 at) {
    auto& room = w.createObject("room2");
    room.transform().setPosition(at);
    room.addComponent<RoomRecord>();
    room.addComponent<Identity>();
    auto& mesh = w.createObject("Mesh", &room.transform());
    mesh.addComponent<world::AmbienceRoom>().roomName = "room2";
    mesh.addComponent<BoxCollider>().setIsTrigger(true);
    for (int i = 0; i < 10; ++i) {
        auto& part = w.createObject("Part", &room.transform());
        part.transform().setLocalPosition({static_cast<float>(i) - 5, 0, 3});
        part.addComponent<MeshRenderer>();
        if (i < 6) part.addComponent<BoxCollider>();
        if (i < 2) part.addComponent<MeshCollider>();
        if (i < 2) part.addComponent<AudioSource>();
    }
    auto& lamp = w.createObject("Lamp", &room.transform());
    lamp.addComponent<SpriteRenderer>();
    lamp.addComponent<LensFlare>();
    w.createObject("Steam", &room.transform()).addComponent<ParticleEmitter>();
}

// Each leaf brings a button nested one object deeper, so a door holds 4 mesh renderers, 2 box
// colliders and 2 buttons; 500 doors add 2000 mesh renderers to the 2500 of the rooms' parts.
void buildDoor(World& w, Vec3 at) {
    auto& door = w.createObject("Door1(Clone)");
    door.transform().setPosition(at);
    door.addComponent<Door>().DoorGeneration = true;
    door.addComponent<AudioSource>();
    for (int leaf = 0; leaf < 2; ++leaf) {
        auto& l = w.createObject("Leaf", &door.transform());
        l.addComponent<MeshRenderer>();
        l.addComponent<BoxCollider>();
        auto& buttonParent = w.createObject("Button", &door.transform());
        auto& button = w.createObject("Mesh1", &buttonParent.transform());
        button.addComponent<MeshRenderer>();
        button.addComponent<Button>();
    }
}

// The facility, and the player's culling already started at the grid's centre.
struct Facility {
    // Kinds, templates, rooms and doors all stand before the culling component is added and the
    // first frame runs, so its start finds the finished facility.
    Facility() {
        auto& kinds = world.findOrProvide<world::CullingKinds>();
        kinds.add("DoorScript", world::culledAs<devices::DoorScriptService>(world::CullingKind::Door));
        kinds.add("Testhand", world::culledAs<devices::TesthandService>(world::CullingKind::Testhand));
        auto& hub = world.createObject("Templates");
        hub.setTag("Rooms");
        hub.addComponent<world::RoomTemplates>();
        int rooms = 0;
        // Both loops test the count: the inner one stops at room 250, the outer one then opens no
        // further column. As 250 = 13 * 18 + 16, columns 0 to 12 are full and column 13 ends at z
        // = 15.
        for (int x = 0; x < 18 && rooms < 250; ++x)
            for (int z = 0; z < 18 && rooms < 250; ++z, ++rooms) {
                const Vec3 at{x * kCell, 0, z * kCell};
                buildRoom(world, at);
                // Each room gives a door only to its +x and +z sides, so neighbours share one
                // instead of doubling it: the room at the origin puts them at x = 10.25 and at z =
                // 10.25.
                buildDoor(world, at + Vec3{kCell / 2, 0, 0});
                buildDoor(world, at + Vec3{0, 0, kCell / 2});
            }
        player = &world.createObject("FPSController");
        player->setTag("Player");
        player->transform().setPosition({9 * kCell, 0, 9 * kCell});
        culling = &player->addComponent<world::Enable_Disable>();
        auto& c = *culling;
        // The switches are set before the first frame, so the component already has them when it
        // starts.
        c.MeshRenderer = c.MeshCollider = c.BoxColliders = c.DoorScript = c.Particles = c.AudioSources = true;
        c.Animators = c.Testhands = c.Levers = c.LeverRays = c.Rigidbodys = c.SpriteRenderers = c.Rooms = c.Doors = true;
        // After this one frame the world is not stepped again; passes come from direct calls to
        // Check. The one below settles the facility around the player before any timing.
        world.runFrames(1);
        culling->cancelInvoke();
        culling->Check();
    }

    // Walks the whole component list again on every call, so it belongs after the timed loop.
    std::size_t countOf(auto probe) const {
        std::size_t n = 0;
        for (auto* c : world.findObjectsOfType<Component>(true)) n += probe(c) ? 1 : 0;
        return n;
    }

    // The world owns the objects; the two pointers below only refer into it and are valid as long
    // as this struct lives. The member does not hide the namespace of the same name, since a name
    // before :: is looked up only among namespaces and types.
    World world;
    GameObject* player = nullptr;
    world::Enable_Disable* culling = nullptr;
};

void report(benchmark::State& state, Facility& f) {
    state.counters["rooms"] = static_cast<double>(f.culling->RoomObjects.size());
    state.counters["doors"] = static_cast<double>(f.culling->DoorObjects.size());
    // The cast also matches classes derived from Renderer, so this counts every kind of renderer
    // together.
    state.counters["renderers"] =
        static_cast<double>(f.countOf([](Component* c) { return dynamic_cast<Renderer*>(c) != nullptr; }));
    state.counters["colliders"] =
        static_cast<double>(f.countOf([](Component* c) { return dynamic_cast<Collider*>(c) != nullptr; }));
    state.counters["components"] = static_cast<double>(f.countOf([](Component*) { return true; }));
}

// The 6 s pass with the player standing still: every thing is already in its state.
void BM_CullingCheckStanding(benchmark::State& state) {
    Facility f;
    for (auto _ : state) f.culling->Check();
    report(state, f);
}
BENCHMARK(BM_CullingCheckStanding)->Unit(benchmark::kMicrosecond);

// A forced pass after a teleport across the facility: rooms, doors and their contents switch.
void BM_CullingCheckAfterTeleport(benchmark::State& state) {
    // Built anew each time the library calls this function, outside the timed loop.
    Facility f;
    bool corner = false;
    for (auto _ : state) {
        // Flipping every pass keeps the player moving; with a fixed target only the first pass
        // would find a change. The first goes to (20.5, 20.5), the next to (328, 246), about 381
        // units away.
        corner = !corner;
        f.player->transform().setPosition(corner ? Vec3{kCell, 0, kCell} : Vec3{16 * kCell, 0, 12 * kCell});
        f.culling->Check();
    }
    report(state, f);
}
BENCHMARK(BM_CullingCheckAfterTeleport)->Unit(benchmark::kMicrosecond);

}  // namespace
