// The state-machine player: it stands in its entry state's pose from the
// moment it wakes, runs a state asked for every frame once through and holds
// it, replays a state asked for again after another, cross-fades over a share
// of the state's length and refuses what it cannot play with a log line.
#include <gtest/gtest.h>

#include "anim_scene.hpp"

namespace {

using namespace animtest;

// Asks for one state every frame, as a door does.
struct Asker : engine::Component {
    std::string state;
    void update() override {
        if (auto* a = gameObject().getComponent<engine::Animator>(); a && !state.empty()) a->play(state);
    }
};

engine::AnimatorControllerPtr doorLike() {
    auto c = controllerOf("Door", {slide("Open", 1, 0, 10), slide("Close", 1, 10, 0)}, 1);
    std::const_pointer_cast<engine::AnimatorController>(c)->entryState = "Close";
    return c;
}

TEST(Animator, StandsInItsEntryPoseFromTheMomentItWakes) {
    engine::World world;
    // Built the way templates build: the controller is set before the object wakes.
    auto templ = engine::makeTemplate("Door", [](engine::GameObject& root) {
        root.createChild("Arm").transform().setLocalPosition({5, 0, 0});
        root.addComponent<engine::Animator>().setController(doorLike());
    });
    engine::GameObject& door = world.instantiate(templ);
    auto* animator = door.getComponent<engine::Animator>();
    EXPECT_EQ(door.transform().find("Arm")->localPosition().x, 0) << "the entry state's end pose, before any frame";
    EXPECT_EQ(animator->currentState(), "Close");
    EXPECT_EQ(animator->normalizedTime(), 1);
    EXPECT_EQ(animator->controllerName(), "Door");
    world.runFrames(10);
    EXPECT_EQ(door.transform().find("Arm")->localPosition().x, 0);
}

TEST(Animator, AStateAskedForEveryFrameRunsOnceThroughAndHolds) {
    engine::World world;
    Model model(world);
    auto& animator = model.object.addComponent<engine::Animator>();
    animator.setController(doorLike());
    auto& asker = model.object.addComponent<Asker>();
    asker.state = "Open";
    float last = -1;
    for (int frame = 1; frame <= 100; ++frame) {
        world.runFrames(1);
        ASSERT_GE(model.armX(), last) << "restarted on frame " << frame;
        last = model.armX();
    }
    EXPECT_EQ(model.armX(), 10);
    EXPECT_EQ(animator.currentState(), "Open");
    EXPECT_EQ(animator.normalizedTime(), 1);
}

TEST(Animator, AStateAskedForAgainAfterAnotherReplaysFromItsStart) {
    // The same requests give the same poses in any world.
    auto replay = [] {
        engine::World world;
        Model model(world);
        auto& animator = model.object.addComponent<engine::Animator>();
        animator.setController(doorLike());
        std::vector<float> poses;
        for (const char* state : {"Open", "Close", "Open", "Open", "Close"}) {
            animator.play(state);
            world.runFrames(25);
            poses.push_back(model.armX());
        }
        animator.play("Open", 0.9f);
        world.runFrames(1);
        poses.push_back(model.armX());
        return poses;
    };
    const std::vector<float> poses = replay();
    ASSERT_EQ(poses.size(), 6u);
    const float expected[] = {5, 5, 5, 10, 5, 9.2f};
    for (std::size_t i = 0; i < poses.size(); ++i) EXPECT_NEAR(poses[i], expected[i], 1e-4f) << "request " << i;
    EXPECT_EQ(replay(), poses);
}

TEST(Animator, ACrossFadeLastsItsShareOfTheStateLengthAtTheAnimatorsSpeed) {
    auto idle = slide("Idle", 2, 0, 0, {}, engine::WrapMode::Loop);
    auto walk = slide("Walk", 2, 10, 10, {}, engine::WrapMode::Loop);
    struct Case {
        float speed;
        int halfway;  // frames of 0.02 s to the middle of the fade
    };
    for (const Case& c : {Case{1, 13}, Case{2, 6}}) {
        SCOPED_TRACE(c.speed);
        engine::World world;
        Model model(world);
        auto& animator = model.object.addComponent<engine::Animator>();
        animator.setController(controllerOf("Guard", {idle, walk}));
        animator.speed = c.speed;
        world.runFrames(3);
        animator.crossFade("Walk", 0.25f);  // a quarter of Idle's 2 s
        EXPECT_EQ(animator.currentState(), "Walk");
        world.runFrames(c.halfway);
        EXPECT_NEAR(model.armX(), 5, 0.3f);
        animator.crossFade("Walk", 0.25f);
        world.runFrames(c.halfway + 1);
        EXPECT_EQ(model.armX(), 10) << "asking again for the state it fades to leaves the fade running";
    }
}

TEST(Animator, WhatItCannotPlayIsRefusedWithALogLine) {
    engine::World world;
    Model model(world);
    auto& animator = model.object.addComponent<engine::Animator>();
    animator.setController(doorLike());
    world.runFrames(2);
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i) animator.play("Door1Open");
    EXPECT_EQ(log.lines(engine::LogLevel::Error).size(), 1u) << "once per name";
    EXPECT_TRUE(log.contains("no state 'Door1Open' in controller 'Door'"));
    EXPECT_EQ(animator.currentState(), "Close");

    auto bad = slide("Broken", -1, 0, 1);
    animator.setController(controllerOf("Broken", {bad}));
    EXPECT_TRUE(log.contains("Animator controller 'Broken' refused on 'Model': state 'Broken': the length"));
    EXPECT_EQ(animator.controllerName(), "Door") << "it keeps the controller it had";
}

}  // namespace
