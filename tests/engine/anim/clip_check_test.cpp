// Clips that cannot be played are refused with a reason fit for a log line,
// before any player takes them; events that no component can hear are named
// in the log when the player starts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "anim_scene.hpp"

namespace {

using namespace animtest;

// Each case spoils one thing in a fresh sound clip and looks for its reason as a part of the
// answer, so the full wording may grow as long as that part stays.
TEST(ClipCheck, UnplayableClipsAreRefusedWithTheirReason) {
    // Every ordered comparison with an undefined number is false, so a check written as "refuse
    // when length <= 0" would let it through. The three cases that use it keep the checks in a
    // form that catches it.
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::function<void(engine::AnimationClip&)> spoil;
        const char* reason;  // empty: sound
    };
    // Keys and events are counted from 1 in the reasons, so position[1] is "key 2". slide() gives
    // position keys at 0 and 1 s: the key pushed at 0.9 s lies within the clip but comes after the
    // one at 1 s, so only the order is wrong. The event pushed at 0.1 s follows the one at 0.5 s
    // in the same way.
    const Case cases[] = {
        {"sound", [](engine::AnimationClip&) {}, ""},
        {"no name", [](engine::AnimationClip& c) { c.name.clear(); }, "no name"},
        {"negative length", [](engine::AnimationClip& c) { c.length = -1; }, "length"},
        {"zero length", [](engine::AnimationClip& c) { c.length = 0; }, "length"},
        {"undefined length", [nan](engine::AnimationClip& c) { c.length = nan; }, "length"},
        {"negative speed", [](engine::AnimationClip& c) { c.speed = -2; }, "speed"},
        {"undefined key time", [nan](engine::AnimationClip& c) { c.tracks[0].position[1].time = nan; },
         "part 'Arm' position key 2: time is not within the clip"},
        {"undefined key value", [nan](engine::AnimationClip& c) { c.tracks[0].position[0].value.y = nan; },
         "position key 1: a value is not a finite number"},
        {"key past the end", [](engine::AnimationClip& c) { c.tracks[0].position[1].time = 2; }, "not within the clip"},
        {"keys out of order",
         [](engine::AnimationClip& c) { c.tracks[0].position.push_back({0.9f, {}}); },
         "key 3: time does not come after"},
        {"no rotation", [](engine::AnimationClip& c) { c.tracks[0].rotation = {{0, {0, 0, 0, 0}}}; }, "not a unit quaternion"},
        {"event past the end", [](engine::AnimationClip& c) { c.events[0].time = 1.5f; }, "event 1: time"},
        {"events out of order", [](engine::AnimationClip& c) { c.events.push_back({0.1f, "Step"}); }, "event 2: comes before"},
        {"event naming no method", [](engine::AnimationClip& c) { c.events[0].method.clear(); },
         "event 1 at 0.50 s names no method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no damage carries over. The event is there because several
        // cases change events[0].
        auto clip = slide("Wave", 1, 0, 1, {{0.5f, "Hit"}});
        c.spoil(*clip);
        const std::string why = engine::clipProblem(*clip);
        // An empty reason needs its own branch: find("") succeeds on any string, so the sound clip
        // would pass even with a complaint.
        if (*c.reason == '\0') {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        }
    }
}

TEST(ClipCheck, APlayerRefusesAnUnplayableClipAndKeepsWhatItHad) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    ASSERT_TRUE(animation.addClip(slide("Wave", 1, 0, 1)));
    engine::LogCapture log;
    // It has the name of the clip already held but another length, so a replacement would show in
    // the length read below.
    EXPECT_FALSE(animation.addClip(slide("Wave", -1, 0, 1)));
    // With no clip there is no clip name to report, so the log line uses the name passed beside
    // it.
    EXPECT_FALSE(animation.addClip(nullptr, "Nothing"));
    EXPECT_TRUE(log.contains("Animation clip 'Wave' refused on 'Model': the length is not a positive number of seconds"));
    EXPECT_TRUE(log.contains("no clip given for 'Nothing'"));
    EXPECT_EQ(animation.clipCount(), 1u);
    EXPECT_EQ(animation.state("Wave")->length(), 1) << "the sound clip of that name stays";
}

TEST(ClipCheck, AnEventThatNoComponentCanHearIsLoggedWhenThePlayerStarts) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    animation.addClip(slide("Attack", 1, 0, 1, {{0.25f, "Hit"}, {0.5f, "Bite"}}));
    animation.play("Attack");
    // Capturing starts after addClip and play but before the first frame, so the line counted
    // below must come from the running frames, and only once in all 60.
    engine::LogCapture log;
    world.runFrames(60);
    EXPECT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.contains(
        "Animation event 'Bite' at 0.50 s of clip 'Attack' on 'Model': no component of the object has that method"));
    // Frame 12 reaches 0.24 s and frame 13 reaches 0.26 s, so the event at 0.25 s is heard in 13.
    EXPECT_EQ(model.heard, (Heard{{13, "Hit"}})) << "the events that can be heard still fire";
}

TEST(ClipCheck, APartTheModelLacksIsLoggedAndTheOthersStillMove) {
    engine::World world;
    Model model(world);
    auto clip = slide("Wave", 1, 0, 10);
    engine::PartTrack tail;
    tail.path = "Tail";
    tail.position = {{0, {1, 1, 1}}};
    // The missing part goes first, so a player that gave up at it would never reach the track of
    // "Arm".
    clip->tracks.insert(clip->tracks.begin(), tail);
    auto& animation = model.object.addComponent<engine::Animation>();
    animation.addClip(clip);
    animation.play("Wave");
    engine::LogCapture log;
    world.runFrames(25);
    EXPECT_TRUE(log.contains("Animation clip 'Wave' on 'Model': no part 'Tail' below the object"));
    // 25 frames of 0.02 s are half of the 1 s slide from 0 to 10.
    EXPECT_NEAR(model.armX(), 5, 1e-4f);
}

}  // namespace
