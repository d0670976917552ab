// Frame cost of a scene of 300 rooms of boxes (the size of a generated
// facility), drawn offscreen at 1280 x 720 with the camera inside one room.
// Culling by the view volume keeps the draw calls to what the camera sees;
// the counters report them; a far plane of 1 shows the cost of an empty view.
// Runs offscreen unless SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_api.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/visibility.hpp"
#include "engine/render/window.hpp"

namespace {

using namespace engine;

constexpr int kGrid = 18;         // cells per side, as the map generator lays them
constexpr float kCell = 20.5f;    // units per cell
constexpr int kRooms = 300;

// Floor, ceiling, four walls, ten props and a lamp per room.
void buildRooms(World& world) {
    auto box = makeBoxMesh();
    auto material = [](float r, float g, float b) {
        auto m = std::make_shared<Material>();
        m->color = {r, g, b, 1};
        return m;
    };
    MaterialPtr materials[] = {material(0.6f, 0.6f, 0.6f), material(0.5f, 0.45f, 0.4f), material(0.4f, 0.3f, 0.2f)};
    Random random(7);
    auto add = [&](Vec3 position, Vec3 size, int mat) {
        auto& o = world.createObject("Box");
        o.transform().setPosition(position);
        o.transform().setLocalScale(size);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = box;
        r.setMaterial(materials[mat]);
    };
    for (int i = 0; i < kRooms; ++i) {
        Vec3 c{(i % kGrid) * kCell, 0, (i / kGrid) * kCell};
        float s = 16, h = 4;
        add(c + Vec3{0, -0.1f, 0}, {s, 0.2f, s}, 0);
        add(c + Vec3{0, h + 0.1f, 0}, {s, 0.2f, s}, 0);
        add(c + Vec3{0, h / 2, s / 2}, {s, h, 0.2f}, 1);
        add(c + Vec3{0, h / 2, -s / 2}, {s * 0.4f, h, 0.2f}, 1);  // doorways on two sides
        add(c + Vec3{s / 2, h / 2, 0}, {0.2f, h, s}, 1);
        add(c + Vec3{-s / 2, h / 2, 0}, {0.2f, h, s * 0.4f}, 1);
        for (int p = 0; p < 10; ++p)
            add(c + Vec3{random.range(-6.0f, 6.0f), 0.5f, random.range(-6.0f, 6.0f)}, Vec3::one() * random.range(0.5f, 1.2f), 2);
        auto& lamp = world.createObject("Lamp");
        lamp.transform().setPosition(c + Vec3{0, h - 0.3f, 0});
        auto& light = lamp.addComponent<Light>();
        light.range = 12;
    }
}

struct Scene {
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    SceneRenderer* renderer = nullptr;
    Camera* camera = nullptr;
};

Scene& scene() {
    static Scene* s = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        auto* made = new Scene;
        std::string error;
        made->window = Window::open({"bench", 1280, 720, false, false, true}, &error);
        if (!made->window) {
            std::fprintf(stderr, "bench_render: %s\n", error.c_str());
            std::exit(1);
        }
        made->world = std::make_unique<World>();
        addRenderServices(*made->world);
        made->renderer = &made->world->addSystem<SceneRenderer>(*made->window);
        buildRooms(*made->world);
        auto& eye = made->world->createObject("Eye");
        // In a room in the middle of the grid, looking along a row of rooms.
        eye.transform().setPosition({8 * kCell, 1.7f, 8 * kCell});
        eye.transform().setEulerAngles({0, 30, 0});
        made->camera = &eye.addComponent<Camera>();
        made->camera->clearFlags = CameraClearFlags::SolidColor;
        return made;
    }();
    return *s;
}

void BM_DrawFacility(benchmark::State& state) {
    Scene& s = scene();
    s.camera->farClipPlane = static_cast<float>(state.range(0));
    s.world->step(World::kHeadlessStep);
    for (auto _ : state) {
        s.world->step(World::kHeadlessStep);
        gl.Finish();  // count the GPU's work, not only its queueing
    }
    const RenderStats& r = s.renderer->stats();
    state.counters["draw_calls"] = r.drawCalls;
    state.counters["drawn"] = r.objectsDrawn;
    state.counters["culled"] = r.objectsCulled;
    state.counters["renderers"] = static_cast<double>(s.world->system<Visibility>()->renderers().size());
}
BENCHMARK(BM_DrawFacility)->Arg(1)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The per-frame visibility pass alone (both faces run it).
void BM_VisibilityPass(benchmark::State& state) {
    Scene& s = scene();
    s.camera->farClipPlane = 100;
    auto* visibility = s.world->system<Visibility>();
    for (auto _ : state) visibility->onLateFrame(*s.world);
    state.counters["renderers"] = static_cast<double>(visibility->renderers().size());
}
BENCHMARK(BM_VisibilityPass)->Unit(benchmark::kMillisecond);

}  // namespace
