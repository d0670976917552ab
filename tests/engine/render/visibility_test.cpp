/*
 * Checks when a renderer counts as visible and how the visibility lists follow objects as they
 * come and go. Stepping the world updates the scripts first and then runs the visibility pass,
 * which sets the flag that isVisible() returns. Tests therefore change something, step once and
 * read the flag, while code running inside an update sees the result of the step before. No window
 * is needed, as nothing is drawn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/visibility.hpp"

namespace engine {
namespace {

// Records, in its update, what the visibility flag of a renderer said.
struct Watcher : Component {
    Renderer* watched = nullptr;
    // Gains one entry per step, so the index is the number of the step.
    std::vector<bool> seen;
    void update() override { seen.push_back(watched->isVisible()); }
};

// A camera at the origin looking along +z and a unit box 10 in front of it.
struct EyeAndBox {
    EyeAndBox() {
        addRenderServices(world);
        eye = &world.createObject("Eye").addComponent<Camera>();
        // Close enough for a box at z 150 to lie beyond it, as one of the cases needs.
        eye->farClipPlane = 100;
        box = &world.createObject("Box").addComponent<MeshRenderer>();
        box->mesh = makeBoxMesh();
        box->transform().setPosition({0, 0, 10});
    }
    // The world owns both objects; the pointers below are plain views that go stale once their
    // object is destroyed.
    World world;
    Camera* eye;
    MeshRenderer* box;
};

// Inheriting the scene lets tests use world, eye and box directly, with a new set for each test.
class VisibilityPass : public ::testing::Test, public EyeAndBox {};

TEST_F(VisibilityPass, DrawnFlagFollowsCameraRendererAndObject) {
    struct Case {
        const char* what;
        std::function<void(EyeAndBox&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"in front of the camera", [](EyeAndBox&) {}, true},
        {"behind the camera", [](EyeAndBox& t) { t.box->transform().setPosition({0, 0, -10}); }, false},
        {"beside the camera", [](EyeAndBox& t) { t.box->transform().setPosition({40, 0, 2}); }, false},
        {"beyond the far plane", [](EyeAndBox& t) { t.box->transform().setPosition({0, 0, 150}); }, false},
        {"camera switched off", [](EyeAndBox& t) { t.eye->setEnabled(false); }, false},
        {"camera object inactive", [](EyeAndBox& t) { t.eye->gameObject().setActive(false); }, false},
        {"camera does not count", [](EyeAndBox& t) { t.eye->countsForVisibility = false; }, false},
        {"renderer switched off", [](EyeAndBox& t) { t.box->setEnabled(false); }, false},
        {"renderer object inactive", [](EyeAndBox& t) { t.box->gameObject().setActive(false); }, false},
        {"layer outside the culling mask", [](EyeAndBox& t) {
             // Layer 5 is bit 5 of the mask, so the camera keeps seeing all the layers but this
             // one.
             t.box->gameObject().setLayer(5);
             t.eye->cullingMask = ~(1u << 5);
         }, false},
        {"no mesh", [](EyeAndBox& t) { t.box->mesh = nullptr; }, false},
        {"parent moves it into view", [](EyeAndBox& t) {
             auto& parent = t.world.createObject("Parent");
             t.box->transform().setParent(&parent.transform());
             // The local position alone would put the box behind the camera; with the parent at z
             // 20 it ends up at 20 - 10 = 10, in view. The pass must use the world position to get
             // this right.
             t.box->transform().setLocalPosition({0, 0, -10});
             parent.transform().setPosition({0, 0, 20});
         }, true},
    };
    for (const auto& c : cases) {
        // Every case gets its own world, so that one change cannot leak into the next.
        EyeAndBox fresh;
        c.change(fresh);
        fresh.world.step(0.02f);
        EXPECT_EQ(fresh.box->isVisible(), c.drawn) << c.what;
    }
}

TEST_F(VisibilityPass, OneCountingCameraOfSeveralIsEnough) {
    eye->transform().setEulerAngles({0, 180, 0});  // looks away
    // A new camera stands at the origin and looks along +z, so this one sees the box that the
    // turned eye misses.
    Camera& other = world.createObject("Other").addComponent<Camera>();
    world.step(0.02f);
    EXPECT_TRUE(box->isVisible());
    other.setEnabled(false);
    world.step(0.02f);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(VisibilityPass, UpdatesReadTheFlagOfThePreviousFrame) {
    auto& w = world.createObject("Watcher").addComponent<Watcher>();
    w.watched = box;
    world.step(0.02f);  // first update runs before any pass
    box->transform().setPosition({0, 0, -10});
    world.step(0.02f);  // still reads the first pass: seen
    world.step(0.02f);  // reads the second: hidden
    // The box was in view during the first pass and behind the camera during the second, so the
    // three updates read the starting value, then seen, then hidden.
    EXPECT_EQ(w.seen, (std::vector<bool>{false, true, false}));
}

TEST_F(VisibilityPass, ManualRenderOfASwitchedOffCameraDoesNotCount) {
    eye->setEnabled(false);
    eye->render();
    // The request waits until the next step, which carries it out and clears it.
    EXPECT_TRUE(eye->renderRequested());
    world.step(0.02f);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(eye->renderRequested());  // one drawing pass only
}

TEST_F(VisibilityPass, DestroyedRenderersLeaveTheLists) {
    auto* v = world.system<Visibility>();
    std::vector<MeshRenderer*> extra;
    for (int i = 0; i < 5; ++i) {
        auto& r = world.createObject("Extra").addComponent<MeshRenderer>();
        r.mesh = box->mesh;
        extra.push_back(&r);
    }
    EXPECT_EQ(v->renderers().size(), 6u);
    // Both ways out are covered: the whole object goes here, and just the component on the next
    // line. With the box that leaves 6 - 2 = 4 renderers.
    world.destroy(extra[1]->gameObject());
    world.destroy(*extra[3]);
    world.step(0.02f);
    ASSERT_EQ(v->renderers().size(), 4u);
    for (Renderer* r : v->renderers()) EXPECT_TRUE(r == box || r == extra[0] || r == extra[2] || r == extra[4]);
    world.destroy(eye->gameObject());
    world.step(0.02f);  // the camera still sees in the frame it is destroyed
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(v->cameras().empty());
    // No camera is left for this pass, so the flag falls one step after the camera was destroyed.
    world.step(0.02f);
    EXPECT_FALSE(box->isVisible());
}

TEST(VisibilityAdoption, ObjectsMadeBeforeTheSystemAreFound) {
    World world;
    auto& r = world.createObject("Box").addComponent<MeshRenderer>();
    r.mesh = makeBoxMesh();
    r.transform().setPosition({0, 0, 10});
    world.createObject("Eye").addComponent<Camera>();
    // Added last on purpose: the system has to pick up a renderer and a camera that already exist,
    // the reverse of the order in EyeAndBox.
    addRenderServices(world);
    world.step(0.02f);
    EXPECT_TRUE(r.isVisible());
}

}  // namespace
}  // namespace engine
