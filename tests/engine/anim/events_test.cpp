// Clip events fire exactly once per pass of their time, in the frame whose
// time reaches them: also when a frame steps over them, at high speeds and
// across a loop's wrap; never for a clip faded away, nor while or after its
// object is switched off or destroyed.
#include <gtest/gtest.h>

#include <functional>

#include "anim_scene.hpp"

namespace {

using namespace animtest;
using engine::WrapMode;

// What an act may touch. The pointer that the case's stateMachine flag does not choose stays null,
// and the acts use theirs without a check, so an act must match the flag of its case.
struct Play {
    engine::World& world;
    Model& model;
    engine::Animation* animation = nullptr;  // one of the two plays the clip
    engine::Animator* animator = nullptr;
};

// One row of the table. step is the seconds of world time in a frame and speed multiplies the
// clip's own pace, so a frame moves the clip by step * speed: 0.02 at speed 3 is 0.06 s.
struct EventCase {
    const char* what;
    float length;
    WrapMode wrap;
    std::vector<std::pair<float, std::string>> events;
    bool stateMachine;
    float speed;
    float step;
    int frames;
    // Done after the frame of that number; the clip "Other" (Step at 0.1 s) is there to fade to.
    std::vector<std::pair<int, std::function<void(Play&)>>> acts;
    std::vector<std::pair<std::uint64_t, std::string>> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventCase. Failures then show the case's name instead of its bytes.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.what; }

// Plays one case in a world of its own and returns a copy of what was heard. The list belongs to
// Model and not to the game object, so it can still be read after an act or event has destroyed
// the object.
Heard run(const EventCase& c) {
    engine::World world;
    Model model(world);
    auto clip = slide("Clip", c.length, 0, 1, c.events, c.wrap);
    auto other = slide("Other", 1, 0, 1, {{0.1f, "Step"}});
    Play play{world, model};
    if (c.stateMachine) {
        play.animator = &model.object.addComponent<engine::Animator>();
        // The clip under test comes first because the controller enters its first state; nothing
        // calls play() on this path, unlike the one below.
        play.animator->setController(controllerOf("Test", {clip, other}));
        play.animator->speed = c.speed;
    } else {
        play.animation = &model.object.addComponent<engine::Animation>();
        play.animation->addClip(clip);
        play.animation->addClip(other);
        play.animation->state("Clip")->speed = c.speed;
        play.animation->play("Clip");
    }
    // Counted from 1 to agree with the frameCount that the listener writes down.
    for (int frame = 1; frame <= c.frames; ++frame) {
        world.step(c.step);
        // Acts run after the step, so one given for frame 10 first shows in frame 11.
        for (const auto& [after, act] : c.acts)
            if (after == frame) act(play);
    }
    return model.heard;
}

class Events : public ::testing::TestWithParam<EventCase> {};

TEST_P(Events, FireInTheFramesThatReachThem) {
    const EventCase& c = GetParam();
    EXPECT_EQ(run(c), c.expected);
}

auto act(std::function<void(Play&)> f) { return f; }

// Frame numbers follow from step * speed. At 0.3 s a frame the loop reaches 2.1 s in frame 7,
// passing 1.9 (Hit) and then 2.0 (Step), so both land there in that order. A clip held after frame
// 10 stands at 0.2 s; it goes on in frame 61 and needs 15 frames more to 0.5 s, which gives 75. In
// the fades, "Other" starts after frame 10 and reaches 0.1 s in frame 15, while the old clip would
// reach its event in frame 25, just as the 0.3 s fade ends. The last argument makes each name a
// test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Events,
    ::testing::Values(
        EventCase{"OnTimeOnFixedSteps", 1, WrapMode::Once, {{0.5f, "Hit"}}, false, 1, 0.02f, 60, {}, {{25, "Hit"}}},
        EventCase{"AtTheVeryStart", 1, WrapMode::Once, {{0, "Hit"}}, false, 1, 0.02f, 60, {}, {{1, "Hit"}}},
        EventCase{"AtTheEndOfAClipPlayedOnce", 1, WrapMode::Once, {{1, "Hit"}}, false, 1, 0.02f, 80, {}, {{50, "Hit"}}},
        EventCase{"AFrameStepsOverIt", 1, WrapMode::Once, {{0.5f, "Hit"}}, false, 1, 0.3f, 6, {}, {{2, "Hit"}}},
        EventCase{"AtSpeedThree", 1, WrapMode::Once, {{0.5f, "Hit"}, {1, "Step"}}, false, 3, 0.02f, 40, {},
                  {{9, "Hit"}, {17, "Step"}}},
        EventCase{"OncePerPassAcrossALoopsWrap", 1, WrapMode::Loop, {{0, "Step"}, {0.9f, "Hit"}}, false, 1, 0.3f, 10, {},
                  {{1, "Step"}, {3, "Hit"}, {4, "Step"}, {7, "Hit"}, {7, "Step"}, {10, "Hit"}, {10, "Step"}}},
        EventCase{"AStateMachineAtFiftyMillionFiresEachOnce", 1, WrapMode::Once, {{0.2f, "Hit"}, {0.8f, "Step"}}, true,
                  5e7f, 0.02f, 5, {}, {{1, "Hit"}, {1, "Step"}}},
        EventCase{"AgainWhenAnEventStartsItsStateOver", 1, WrapMode::Once, {{0.5f, "Rewind"}}, true, 1, 0.02f, 80, {},
                  {{25, "Rewind"}, {50, "Rewind"}, {75, "Rewind"}}},
        EventCase{"NotForAClipFadedAwayBeforeIt", 1, WrapMode::Once, {{0.5f, "Hit"}}, false, 1, 0.02f, 60,
                  {{10, act([](Play& p) { p.animation->crossFade("Other", 0.3f); })}}, {{15, "Step"}}},
        EventCase{"NotForAStateFadedAwayBeforeIt", 1, WrapMode::Once, {{0.5f, "Hit"}}, true, 1, 0.02f, 60,
                  {{10, act([](Play& p) { p.animator->crossFade("Other", 0.3f); })}}, {{15, "Step"}}},
        EventCase{"HeldWhileTheObjectIsOffThenOnTime", 1, WrapMode::Once, {{0.5f, "Hit"}}, false, 1, 0.02f, 100,
                  {{10, act([](Play& p) { p.model.object.setActive(false); })},
                   {60, act([](Play& p) { p.model.object.setActive(true); })}},
                  {{75, "Hit"}}},
        EventCase{"HeldWhileTheAnimatorIsOffThenOnTime", 1, WrapMode::Once, {{0.5f, "Hit"}}, true, 1, 0.02f, 100,
                  {{10, act([](Play& p) { p.animator->setEnabled(false); })},
                   {60, act([](Play& p) { p.animator->setEnabled(true); })}},
                  {{75, "Hit"}}},
        EventCase{"HeldWhileTimeStandsStill", 1, WrapMode::Once, {{0.5f, "Hit"}}, false, 1, 0.02f, 100,
                  {{10, act([](Play& p) { p.world.setTimeScale(0); })}, {60, act([](Play& p) { p.world.setTimeScale(1); })}},
                  {{75, "Hit"}}},
        EventCase{"NeverAfterTheObjectIsDestroyed", 1, WrapMode::Once, {{0.5f, "Hit"}}, false, 1, 0.02f, 60,
                  {{10, act([](Play& p) { p.world.destroy(p.model.object); })}}, {}},
        EventCase{"NoMoreInAFrameOnceAnEventHidesTheObject", 1, WrapMode::Once, {{0.1f, "Hide"}, {0.2f, "Hit"}}, false, 1,
                  0.3f, 5, {}, {{1, "Hide"}}},
        EventCase{"NoMoreInAFrameOnceAnEventDestroysTheObject", 1, WrapMode::Once, {{0.1f, "Die"}, {0.2f, "Hit"}}, false,
                  1, 0.3f, 5, {}, {{1, "Die"}}}),
    [](const auto& p) { return std::string(p.param.what); });

// One frame covers 0.02 * 5e7 = 1,000,000 s of clip time, a million passes of a 1 s loop. The test
// checks that such a frame still ends and still fires events.
TEST(EventsAtHugeSpeed, ALoopAtFiftyMillionEndsEveryFrame) {
    engine::World world;
    Model model(world);
    auto& animator = model.object.addComponent<engine::Animator>();
    animator.setController(controllerOf("Test", {slide("Spin", 1, 0, 1, {{0.5f, "Step"}}, WrapMode::Loop)}));
    animator.speed = 5e7f;
    world.runFrames(3);
    // Far more passes than a frame could call; each frame plays a bounded number of them.
    EXPECT_GT(model.heard.size(), 3u);
    // The ceiling is 1001 calls for each of the three frames; raising the player's limit on passes
    // means raising this too.
    EXPECT_LE(model.heard.size(), 3u * 1001u);
    // The last call came in the third frame, so reaching the bound in one frame does not silence
    // the next.
    EXPECT_EQ(model.heard.back().first, 3u);
}

}  // namespace
