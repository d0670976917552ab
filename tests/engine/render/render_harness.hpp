#pragma once
// An offscreen window, a world with the render services and the scene
// renderer, and helpers to build scenes and read the drawn picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/desktop_loop.hpp"
#include "engine/render/image_encode.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/visibility.hpp"
#include "engine/render/window.hpp"

namespace engine::testing {

struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

class RenderHarness : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        // One window for the whole run: the GL driver keeps caches for the
        // life of the process, which would read as leaks if it were unloaded.
        // The driver's shader disk cache thread trips the leak checker at exit,
        // and tests should not write to the home folder anyway.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        static std::string error;
        static Window* shared = Window::open({"test", kWidth, kHeight, false, false, true}, &error).release();
        ASSERT_TRUE(shared) << "no offscreen GL 3.3 window: " << error;
        window = shared;
        world = std::make_unique<World>();
        addRenderServices(*world);
        renderer = &world->addSystem<SceneRenderer>(*window);
        ASSERT_TRUE(renderer->ready()) << renderer->error();
        loop = std::make_unique<DesktopLoop>(*world, *window);
        settings = world->system<RenderSettings>();
        settings->ambientLight = Color::black();
    }
    void TearDown() override {
        loop.reset();
        world.reset();
    }

    // A camera at the origin looking along +z that clears to black.
    Camera& addCamera(Vec3 position = {}, Vec3 euler = {}) {
        auto& o = world->createObject("Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        Camera& c = o.addComponent<Camera>();
        c.clearFlags = CameraClearFlags::SolidColor;
        c.backgroundColor = Color::black();
        return c;
    }
    MeshRenderer& addBox(Vec3 position, Color color = Color::white(), Vec3 size = Vec3::one(), Vec3 euler = {}) {
        auto& o = world->createObject("Box");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = makeBoxMesh(size);
        r.setMaterial(solid(color));
        return r;
    }
    // A square facing the camera (normal -z), `size` units across.
    MeshRenderer& addQuad(Vec3 position, float size, MaterialPtr material) {
        auto& o = world->createObject("Quad");
        o.transform().setPosition(position);
        o.transform().setLocalScale(Vec3::one() * size);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = makeQuadMesh();
        r.setMaterial(std::move(material));
        return r;
    }
    Light& addLight(LightType type, Vec3 position, Vec3 euler = {}, float intensity = 1.0f, float range = 10.0f) {
        auto& o = world->createObject("Light");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        auto& l = o.addComponent<Light>();
        l.type = type;
        l.intensity = intensity;
        l.range = range;
        return l;
    }
    static MaterialPtr solid(Color color, TexturePtr texture = nullptr) {
        auto m = std::make_shared<Material>();
        m->name = "test";
        m->color = color;
        m->mainTexture = std::move(texture);
        return m;
    }

    // Steps one frame and reads what the cameras drew.
    Texture frame() {
        loop->runFrame(World::kHeadlessStep);
        return renderer->readPixels();
    }
    // How far from the eye the ray through a pixel (x, y from the top left)
    // meets the plane z = planeZ.
    static float distanceToPlane(const Camera& camera, int x, int y, float planeZ) {
        Ray ray = camera.screenPointToRay({x + 0.5f, kHeight - y - 0.5f, 0});
        Vec3 hit = ray.getPoint((planeZ - ray.origin.z) / ray.direction.z);
        return distance(hit, camera.transform().position());
    }
    static Rgb at(const Texture& t, int x, int y) {
        std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
        return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
    }
    // Saves the picture where a person can look at it.
    static void save(const Texture& t, const std::string& name) {
        const char* dir = std::getenv("FACILITY_BUILD_DIR");
        std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "images";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(writePng(folder / (name + ".png"), t, &error)) << error;
    }

    Window* window = nullptr;
    std::unique_ptr<World> world;
    std::unique_ptr<DesktopLoop> loop;
    SceneRenderer* renderer = nullptr;
    RenderSettings* settings = nullptr;
};

}  // namespace engine::testing
