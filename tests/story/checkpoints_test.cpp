/*
 * Turns a camera towards and away from the first checkpoint's figure to check when it waves, when
 * it disappears and when it is not shown at all, then counts the bodies the second checkpoint
 * reports. The first room is built switched off, so a test can take a handle on the figure before
 * activation sets the script going. EventState 0 means the figure has yet to be seen, and the
 * first sighting raises it to 1.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/visibility.hpp"
#include "story/checkpoints.hpp"
#include "story_scene.hpp"
#include "testkit/customrooms/fake_customrooms.hpp"

using namespace storytest;

namespace {

std::shared_ptr<engine::AnimationClip> still(const char* name) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = 1;
    return c;
}

// The first checkpoint's room, its figure in front of the player's camera, and
// the camera, which a test turns away.
struct FirstCheckpoint : StoryScene {
    FakeLevelObject* lo = nullptr;
    engine::GameObject* figure = nullptr;
    engine::GameObject* room = nullptr;
    engine::Camera* camera = nullptr;

    explicit FirstCheckpoint(int state) {
        world.addSystem<engine::Visibility>();
        auto& eye = world.createObject("Camera");
        camera = &eye.addComponent<engine::Camera>();
        room = &world.createObject("checkpoint1");
        room->setActive(false);
        lo = &room->addComponent<FakeLevelObject>();
        // The saved state has to be in place before the room is switched on, because the script
        // acts on it within its first frames.
        lo->EventState = state;
        figure = &room->createChild("zev1048");
        figure->transform().setPosition({0, 0, 5});
        figure->addComponent<engine::Animation>();
        // The box mesh gives the figure something to draw, and so something that can be in or out
        // of the camera's view.
        figure->createChild("Body").addComponent<engine::SkinnedMeshRenderer>().mesh = engine::makeBoxMesh({0.5f, 1, 0.5f});
        auto& script = room->addComponent<story::checkpoint1>();
        script.zev1048 = figure;
        script.hi = still("hi");
        script.idle = still("idle");
    }
    void lookAway() { camera->transform().setRotation(engine::Quat::euler(0, 180, 0)); }
};

TEST(FirstCheckpoint, TheFigureWavesOnceAndVanishesTheFirstFrameItIsOffScreenAfterItsWave) {
    FirstCheckpoint s(0);
    // A handle turns false when its object is destroyed, whereas the raw pointer in the fixture
    // would be left dangling.
    engine::Handle<engine::GameObject> figure = s.figure;
    s.room->setActive(true);
    const double t0 = s.world.time().time;
    s.world.runFrames(2);
    EXPECT_EQ(s.lo->EventState, 1) << "seen from its first frame";
    EXPECT_EQ(s.achievements->granted, std::vector<std::string>{"1048"});
    s.lookAway();
    // The hi clip lasts one second, yet the figure must still be there at 2.9 s with the camera
    // turned away, so its stay outlasts the clip.
    s.runUntil(t0 + 2.9);
    EXPECT_TRUE(figure) << "it cannot vanish during its wave";
    s.camera->transform().setRotation(engine::Quat::identity());
    s.runUntil(t0 + 4);
    EXPECT_TRUE(figure) << "in sight it stays";
    s.lookAway();
    s.world.runFrames(3);
    EXPECT_FALSE(figure);
}

TEST(FirstCheckpoint, ARoomAlreadySeenNeverShowsTheFigure) {
    FirstCheckpoint s(1);
    engine::Handle<engine::GameObject> figure = s.figure;
    s.room->setActive(true);
    s.world.runFrames(2);
    EXPECT_FALSE(figure);
    EXPECT_TRUE(s.achievements->granted.empty());
}

TEST(SecondCheckpoint, TellsTheSquadOfEveryBodyThatWalksIn) {
    StoryScene s;
    auto& arrival = s.world.createObject("Squad").addComponent<FakeSquadArrival>();
    auto& volume = s.world.createObject("checkpoint2").addComponent<story::checkpoint2>();
    auto& creature = s.world.createObject("Creature").addComponent<engine::BoxCollider>();
    // The creature comes first to show that the volume does not pick out the player: two bodies
    // must give two passages.
    volume.onTriggerEnter(creature);
    volume.onTriggerEnter(*s.playerBody);
    EXPECT_EQ(arrival.passages, 2);
}

}  // namespace
