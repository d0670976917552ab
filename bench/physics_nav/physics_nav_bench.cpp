// A stand-in facility: an 18 x 18 grid of 20.5-unit box rooms under ceilings, every
// room joined to its neighbours by a 2.5-unit doorway with a door leaf.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_data.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

using namespace engine;

namespace {

constexpr int kCells = 18;
constexpr float kCell = 20.5f;
constexpr float kHeight = 4.0f;
constexpr float kWall = 0.5f;
constexpr float kDoor = 2.5f;

struct Facility {
    NavMeshSurface* surface = nullptr;
    std::vector<NavMeshObstacle*> doors;
};

void box(World& world, Transform& parent, Vec3 center, Vec3 size) {
    GameObject& o = world.createObject("box", &parent);
    o.transform().setPosition(center);
    o.addComponent<BoxCollider>().setSize(size);
}

// A wall along x (alongX) or z through `middle`, with a doorway and its leaf in the middle.
void wallWithDoor(World& world, Transform& parent, Vec3 middle, bool alongX, Facility& f) {
    const float segment = (kCell - kDoor) / 2;
    const float offset = kDoor / 2 + segment / 2;
    auto size = [&](float length, float height) { return alongX ? Vec3{length, height, kWall} : Vec3{kWall, height, length}; };
    auto shift = [&](float d) { return alongX ? Vec3{d, 0, 0} : Vec3{0, 0, d}; };
    box(world, parent, middle + shift(offset) + Vec3{0, kHeight / 2, 0}, size(segment, kHeight));
    box(world, parent, middle + shift(-offset) + Vec3{0, kHeight / 2, 0}, size(segment, kHeight));
    box(world, parent, middle + Vec3{0, kHeight - 0.5f, 0}, size(kDoor, 1));
    GameObject& leaf = world.createObject("door", &parent);
    leaf.transform().setPosition(middle + Vec3{0, 1.5f, 0});
    Vec3 leafSize = alongX ? Vec3{kDoor, 3, 0.2f} : Vec3{0.2f, 3, kDoor};
    leaf.addComponent<BoxCollider>().setSize(leafSize);
    auto& obstacle = leaf.addComponent<NavMeshObstacle>();
    obstacle.setSize(leafSize);
    f.doors.push_back(&obstacle);
}

Facility buildFacility(World& world) {
    Facility f;
    GameObject& root = world.createObject("facility");
    Transform& t = root.transform();
    for (int x = 0; x < kCells; ++x)
        for (int z = 0; z < kCells; ++z) {
            Vec3 c{static_cast<float>(x) * kCell, 0, static_cast<float>(z) * kCell};
            box(world, t, c + Vec3{0, -0.25f, 0}, {kCell, 0.5f, kCell});
            box(world, t, c + Vec3{0, kHeight + 0.25f, 0}, {kCell, 0.5f, kCell});
            if (x + 1 < kCells) wallWithDoor(world, t, c + Vec3{kCell / 2, 0, 0}, false, f);
            else box(world, t, c + Vec3{kCell / 2, kHeight / 2, 0}, {kWall, kHeight, kCell});
            if (z + 1 < kCells) wallWithDoor(world, t, c + Vec3{0, 0, kCell / 2}, true, f);
            else box(world, t, c + Vec3{0, kHeight / 2, kCell / 2}, {kCell, kHeight, kWall});
            if (x == 0) box(world, t, c + Vec3{-kCell / 2, kHeight / 2, 0}, {kWall, kHeight, kCell});
            if (z == 0) box(world, t, c + Vec3{0, kHeight / 2, -kCell / 2}, {kCell, kHeight, kWall});
        }
    f.surface = &root.addComponent<NavMeshSurface>();
    return f;
}

// The loading screen hides the doors, bakes, and shows them again (open).
void bakeWithDoorsHidden(Facility& f) {
    for (NavMeshObstacle* d : f.doors) {
        d->setEnabled(false);
        d->gameObject().getComponent<Collider>()->setEnabled(false);
    }
    f.surface->buildNavMesh();
    for (NavMeshObstacle* d : f.doors) d->gameObject().getComponent<Collider>()->setEnabled(true);
}

Vec3 randomRoomPoint(Random& r) {
    return {static_cast<float>(r.range(0, kCells)) * kCell + r.range(-8.0f, 8.0f), 0,
            static_cast<float>(r.range(0, kCells)) * kCell + r.range(-8.0f, 8.0f)};
}

void BM_BakeFacility(benchmark::State& state) {
    World world;
    Facility f = buildFacility(world);
    for (auto _ : state) {
        bakeWithDoorsHidden(f);
        benchmark::DoNotOptimize(f.surface->hasData());
    }
    state.counters["doors"] = static_cast<double>(f.doors.size());
}
BENCHMARK(BM_BakeFacility)->Unit(benchmark::kMillisecond);

// Closing or opening one door re-cuts only the tiles under its leaf.
void BM_DoorToggle(benchmark::State& state) {
    World world;
    Facility f = buildFacility(world);
    bakeWithDoorsHidden(f);
    std::size_t i = 0;
    for (auto _ : state) {
        NavMeshObstacle* door = f.doors[i++ % f.doors.size()];
        door->setEnabled(!door->enabled());
        f.surface->data()->flush();
    }
}
BENCHMARK(BM_DoorToggle)->Unit(benchmark::kMicrosecond);

// One path between two random points of the facility, the cost of a re-path.
void BM_PathAcrossFacility(benchmark::State& state) {
    World world;
    Facility f = buildFacility(world);
    bakeWithDoorsHidden(f);
    GameObject& o = world.createObject("agent");
    o.transform().setPosition({0, 0, 0});
    auto& agent = o.addComponent<NavMeshAgent>();
    Random r(3);
    for (auto _ : state) {
        agent.warp(randomRoomPoint(r));
        benchmark::DoNotOptimize(agent.setDestination(randomRoomPoint(r)));
    }
}
BENCHMARK(BM_PathAcrossFacility)->Unit(benchmark::kMicrosecond);

// Sends its agent somewhere new every half second, each agent at its own moment.
struct Wanderer : Component {
    float due = 0;
    void update() override {
        due -= world().time().deltaTime;
        if (due > 0) return;
        due += 0.5f;
        gameObject().getComponent<NavMeshAgent>()->setDestination(randomRoomPoint(world().random()));
    }
};

struct Scene {
    World world;
    Facility facility;
    Scene() {
        world.random().seed(7);
        facility = buildFacility(world);
        bakeWithDoorsHidden(facility);
        for (std::size_t i = 0; i < facility.doors.size(); i += 5) facility.doors[i]->setEnabled(true);  // some doors shut
        for (int i = 0; i < 30; ++i) {
            GameObject& o = world.createObject("agent");
            o.transform().setPosition(randomRoomPoint(world.random()));
            o.addComponent<Rigidbody>().setIsKinematic(true);
            o.addComponent<CapsuleCollider>().setCenter({0, 1, 0});
            o.addComponent<NavMeshAgent>().setSpeed(3.5f);
            o.addComponent<Wanderer>().due = 0.5f * static_cast<float>(i) / 30.0f;
        }
        world.runFor(1);
    }
    // Rays at head height from random points of the facility, in random directions along the floor.
    std::size_t rays(int count) {
        PhysicsWorld& phys = physics(world);
        Random& r = world.random();
        std::size_t hits = 0;
        for (int i = 0; i < count; ++i) {
            Vec3 from = randomRoomPoint(r) + Vec3{0, 1.5f, 0};
            float a = r.range(0.0f, 2 * kPi);
            hits += phys.raycast({from, {std::cos(a), 0, std::sin(a)}}, 50).has_value();
        }
        return hits;
    }
};

// One 60 Hz frame: 30 agents walking (with bodies that triggers see) and re-pathing,
// the physics step when one falls due, and 100 rays.
void BM_AgentsAndRaysFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.world.step(1.0f / 60.0f);
        benchmark::DoNotOptimize(scene.rays(100));
    }
}
BENCHMARK(BM_AgentsAndRaysFrame)->Unit(benchmark::kMicrosecond);

// The same frame's parts on their own.
void BM_AgentsFrameOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.world.step(1.0f / 60.0f);
}
BENCHMARK(BM_AgentsFrameOnly)->Unit(benchmark::kMicrosecond);

void BM_HundredRays(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.rays(100));
}
BENCHMARK(BM_HundredRays)->Unit(benchmark::kMicrosecond);

void BM_TransformSync(benchmark::State& state) {
    Scene scene;
    PhysicsWorld& phys = physics(scene.world);
    for (auto _ : state) phys.syncTransforms();
}
BENCHMARK(BM_TransformSync)->Unit(benchmark::kMicrosecond);

}  // namespace
