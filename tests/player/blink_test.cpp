// The blink meter and the screen covers: the 0.95 s tick, blinks by key and
// by an empty meter, black and white periods with their fades, the flicker.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"
#include "player/blink.hpp"
#include "player_scene.hpp"
#include "testkit/creatures/fake_creatures.hpp"
#include "world/room_templates.hpp"

using playertest::stepTo;

namespace {

// The play screen with its meters and a statue, started at t0.
struct BlinkScene {
    BlinkScene() {
        input = &world.addSystem<engine::Input>();
        blink = playertest::addOverlay(world).blink;
        statue = &world.createObject("173").addComponent<testkit::FakeStatue>();
        world.step(engine::World::kHeadlessStep);
        t0 = world.time().time;
    }
    float black() const { return blink->blackScreen->enabled() ? blink->blackScreen->color.a : 0.0f; }
    int lit() const {
        int n = 0;
        for (const auto& segment : blink->meters) n += segment->enabled();
        return n;
    }
    void pressBlink() {
        input->pressKey(engine::KeyCode::Space);
        world.step(engine::World::kHeadlessStep);
        input->releaseKey(engine::KeyCode::Space);
    }
    // When the meter next changes, from now; none within `seconds`.
    double nextChange(double seconds) {
        const int m = blink->m;
        const double until = world.time().time + seconds;
        while (world.time().time < until) {
            world.step(engine::World::kHeadlessStep);
            if (blink->m != m) return world.time().time;
        }
        return -1;
    }

    engine::QuietStderr quiet;
    engine::World world;
    engine::Input* input = nullptr;
    player::Blink* blink = nullptr;
    testkit::FakeStatue* statue = nullptr;
    double t0 = 0;
};

}  // namespace

TEST(Blink, TheMeterLosesASegmentEachTickAndTheTwentyFirstTickBlinks) {
    BlinkScene s;
    // The level starts behind 3 s of black, which end with a full meter.
    EXPECT_EQ(s.black(), 1.0f);
    const double first = s.nextChange(1.5);
    EXPECT_NEAR(first - s.t0, 0.95, 0.021);
    // A tick wakes at the first frame of its time: 0.96 s apart with 0.02 s frames.
    constexpr double kTick = 0.96;
    struct Moment {
        double at;  // from the first tick
        int m;
        bool black;
    };
    for (Moment c : {Moment{0.5, 18, true}, Moment{kTick * 2 + 0.01, 16, true}, Moment{2.1, 19, false},
                     Moment{kTick * 3 + 0.01, 18, false}, Moment{kTick * 22 + 0.01, -1, false}}) {
        stepTo(s.world, first + c.at);
        EXPECT_EQ(s.blink->m, c.m) << c.at;
        EXPECT_EQ(s.lit(), c.m + 1) << c.at;
        EXPECT_EQ(s.black() > 0, c.black) << c.at;
    }
    stepTo(s.world, first + kTick * 23 - 0.03);  // the frame before
    EXPECT_EQ(s.statue->blinkMoves, 0);
    stepTo(s.world, first + kTick * 23 + 0.01);
    EXPECT_EQ(s.statue->blinkMoves, 1);
    EXPECT_EQ(s.blink->m, 19);
    EXPECT_EQ(s.lit(), 20);
    EXPECT_EQ(s.black(), 1.0f);
    EXPECT_TRUE(s.blink->blscreentime);
    // Black for 0.2 s, then clear over 0.1 s.
    stepTo(s.world, first + kTick * 23 + 0.21);
    EXPECT_FALSE(s.blink->blscreentime);
    EXPECT_GT(s.black(), 0.5f);
    stepTo(s.world, first + kTick * 23 + 0.32);
    EXPECT_LE(s.black(), 0.0f);
    stepTo(s.world, first + kTick * 24 + 0.01);
    EXPECT_EQ(s.blink->m, 18);
}

TEST(Blink, TheKeyBlinksAtOnceWithoutShiftingTheTick) {
    BlinkScene s;
    stepTo(s.world, s.t0 + 3.2);
    const double tick = s.nextChange(1);
    s.world.runFor(0.3);
    ASSERT_EQ(s.blink->m, 18);
    s.pressBlink();
    EXPECT_EQ(s.blink->m, 19);
    EXPECT_EQ(s.lit(), 20);
    EXPECT_EQ(s.statue->blinkMoves, 1);
    EXPECT_EQ(s.black(), 1.0f);
    // The tick that was waiting ends at its own time.
    EXPECT_NEAR(s.nextChange(2) - tick, 0.96, 0.021);
}

TEST(Blink, OverlappingPeriodsEachEndOnTheirOwnAndRefillTheMeter) {
    BlinkScene s;
    stepTo(s.world, s.t0 + 4.0);
    const double t = s.world.time().time;
    s.blink->EnableBlackScreenForTime(5);
    EXPECT_EQ(s.black(), 1.0f);
    EXPECT_EQ(s.statue->blinkMoves, 0);  // a forced blink moves no statue
    stepTo(s.world, t + 1.0);
    s.pressBlink();
    EXPECT_EQ(s.statue->blinkMoves, 1);
    // The blink's end clears the screen and the meter counts again, though the long period goes on.
    stepTo(s.world, t + 1.25);
    EXPECT_FALSE(s.blink->blscreentime);
    stepTo(s.world, t + 1.35);
    EXPECT_LE(s.black(), 0.0f);
    stepTo(s.world, t + 4.9);
    EXPECT_LT(s.blink->m, 19);
    stepTo(s.world, t + 5.03);
    EXPECT_GT(s.black(), 0.5f);
    EXPECT_EQ(s.blink->m, 19);
    stepTo(s.world, t + 5.15);
    EXPECT_LE(s.black(), 0.0f);
}

TEST(Blink, AChangedRateLastsItsTicksAndThenComesBack) {
    struct Case {
        float effect, ticks;
        double spacing;  // between the ticks after the one already waiting
        int changed;     // ticks at that spacing
    };
    for (Case c : {Case{0.6f, 3, 0.59, 3}, Case{0.5f, 0, 0.95, 0}}) {
        BlinkScene s;
        stepTo(s.world, s.t0 + 3.2);  // after the start's black-out
        s.blink->BlinkEffect = c.effect;
        s.blink->BlinkEffectTimer = c.ticks;
        double last = s.nextChange(2);  // the tick that was waiting
        for (int i = 0; i < c.changed; ++i) {
            const double next = s.nextChange(2);
            EXPECT_NEAR(next - last, c.spacing, 0.021) << c.effect << " tick " << i;
            last = next;
        }
        EXPECT_NEAR(s.nextChange(2) - last, 0.95, 0.021) << c.effect;
        EXPECT_FLOAT_EQ(s.blink->BlinkEffect, 1.0f);
    }
}

TEST(Blink, AWhiteScreenFadesOverAFifthOfASecondAndMovesNoStatue) {
    BlinkScene s;
    stepTo(s.world, s.t0 + 4.0);
    auto& white = *s.blink->whiteScreen;
    EXPECT_FALSE(white.enabled());
    s.blink->EnableWhiteScreenForTime(0);
    EXPECT_TRUE(white.enabled());
    EXPECT_EQ(white.color, engine::Color::white());
    s.world.step(engine::World::kHeadlessStep);
    EXPECT_EQ(s.blink->m, 19);
    s.world.step(engine::World::kHeadlessStep);
    EXPECT_NEAR(white.color.a, 0.9f, 1e-4f);
    s.world.runFor(0.2);
    EXPECT_LE(white.color.a, 0.0f);
    EXPECT_TRUE(white.enabled());
    EXPECT_EQ(s.statue->blinkMoves, 0);
}

TEST(Blink, TheEndOfEveryBlackPeriodInTheInfectionRoomReachesTheRoom) {
    BlinkScene s;
    auto& hub = s.world.createObject("Templates").addComponent<world::RoomTemplates>();
    auto& room = s.world.createObject("008").addComponent<testkit::FakeInfectionRoom>();
    hub.roomName = "room008";
    s.blink->EnableBlackScreenForTime(10);
    s.blink->EnableWhiteScreenForTime(1);
    s.world.runFor(9.9);
    EXPECT_EQ(room.blinks, 0);
    s.world.runFor(0.2);
    EXPECT_EQ(room.blinks, 1);
    hub.roomName = "room2_lcz_a";
    s.blink->EnableBlackScreenForTime(0.5);
    s.world.runFor(1);
    EXPECT_EQ(room.blinks, 1);
}

TEST(Blink, AFailingLightDarkensTheScreenByChanceUntilItsTimeIsUp) {
    BlinkScene s;
    stepTo(s.world, s.t0 + 3.5);
    s.blink->blackScreen->setEnabled(true);  // as after the level's first black period
    s.blink->setLightBlink(2);
    for (int frame = 0; frame < 90; ++frame) {
        s.world.step(engine::World::kHeadlessStep);
        const float left = s.blink->LightBlink;
        EXPECT_GE(s.black(), std::min(left * 0.3f, 1.0f) - 1e-5f);
        EXPECT_LE(s.black(), std::min(left * 0.8f, 1.0f) + 1e-5f);
    }
    s.world.runFor(0.5);
    EXPECT_LE(s.black(), 0.0f);


    // A flicker whose time is no whole number of frames runs out at 0 and is no value to warn about.
    BlinkScene fresh;
    engine::LogCapture log;
    stepTo(fresh.world, fresh.t0 + 3.5);
    fresh.blink->setLightBlink(0.05f);
    fresh.world.runFor(0.2);
    EXPECT_EQ(fresh.blink->LightBlink, 0.0f);
    EXPECT_TRUE(log.lines(engine::LogLevel::Warning).empty()) << log.lines(engine::LogLevel::Warning).front();
}

TEST(Blink, ScreenTimesAndRatesThatAreNoNumberOrHugeAreKeptInBounds) {
    BlinkScene s;
    engine::LogCapture log;
    stepTo(s.world, s.t0 + 3.5);
    s.blink->EnableBlackScreenForTime(1e9f);
    s.world.runFor(29.9);
    EXPECT_TRUE(s.blink->blscreentime);
    s.world.runFor(0.2);
    EXPECT_FALSE(s.blink->blscreentime);
    s.blink->EnableBlackScreenForTime(std::numeric_limits<float>::quiet_NaN());
    s.world.step(engine::World::kHeadlessStep);
    EXPECT_FALSE(s.blink->blscreentime);
    s.blink->BlinkEffect = std::numeric_limits<float>::infinity();
    s.blink->LightBlink = std::numeric_limits<float>::quiet_NaN();
    s.world.runFor(2);
    EXPECT_FLOAT_EQ(s.blink->BlinkEffect, 1.0f);
    EXPECT_EQ(s.blink->LightBlink, 0.0f);
    EXPECT_EQ(log.lines(engine::LogLevel::Warning).size(), 1u);
}
