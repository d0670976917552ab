/*
 * Drives the hub's DiseaseTick() and reads its effects from the fakes around the player: stamina
 * changes, hits, heartbeat, blur, messages and started clips. The input is the hub's array
 * ZEV1025state, whose six entries each stand for one ailment; zero means healthy, and some entries
 * grow from tick to tick. DiseaseScene stops the timed ticks so that the tests can count them one
 * by one, and seeds the random numbers so that the runs repeat. The first test uses the plain
 * Scene instead, to check the timing itself.
 */
#include <gtest/gtest.h>

#include "engine/render/image_effects.hpp"
#include "testkit/world/world_scene.hpp"

using namespace worldtest;

namespace {

constexpr const char* kCardiacDeath =
    "He died of a cardiac arrest after reading ZEV-1025, that's for sure. Is there such a thing as psychosomatic "
    "cardiac arrest, or does ZEV-1025 have some anomalous properties we are not yet aware of?";

// The hub with the player's condition, heartbeat, worn items and camera blur; ticks are run one by one.
struct DiseaseScene : Scene {
    // The seed is set before the hub and the player exist, so that draws made during their
    // start-up repeat as well.
    explicit DiseaseScene(std::uint64_t seed = 1) {
        world.random().seed(seed);
        sounds().CoughSFX = {clip("Cough1"), clip("Cough2"), clip("Cough3")};
        addHub();
        addPlayer();
        heartbeat = &player.object->addComponent<FakeHeartbeat>();
        items = &player.object->addComponent<FakeItemsStatus>();
        auto& camera = world.createObject("Camera", &player.object->transform());
        blur = &camera.addComponent<engine::MotionBlurEffect>();
        world.runFrames(1);
        // Comes after the first frame, so that a repeat scheduled during start-up is cancelled
        // too. Otherwise the frames run by coughs() could add ticks that a test did not count.
        hub->cancelInvoke("DiseaseTick");  // the tests tick by hand
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) hub->DiseaseTick();
    }
    // Runs a frame before reading which clips started. The log is not cleared here, so a second
    // call counts the same coughs again unless clearEvents() comes in between.
    int coughs() {
        world.runFrames(1);
        int n = 0;
        for (const auto& name : clipsStartedOn("FPSController"))
            if (name.rfind("Cough", 0) == 0) ++n;
        return n;
    }
    FakeHeartbeat* heartbeat = nullptr;
    FakeItemsStatus* items = nullptr;
    engine::MotionBlurEffect* blur = nullptr;
};

TEST(DiseaseTick, RunsEveryHalfSecondOfGameTime) {
    Scene s;
    auto& hub = s.addHub();
    auto& player = s.addPlayer();
    hub.ZEV1025state[0] = 1;
    // Stops short of the first tick at 0.5 s. The next two runs reach 0.55 s and 1.55 s, which
    // takes in one tick and then the ticks at 1.0 and 1.5: 18, 17, 16.
    s.world.runFor(0.45);
    EXPECT_TRUE(player.stamina->changes.empty());
    s.world.runFor(0.1);
    EXPECT_EQ(player.stamina->changes, std::vector<int>{18});
    s.world.runFor(1.0);
    EXPECT_EQ(player.stamina->changes, (std::vector<int>{18, 17, 16}));
    s.world.setTimeScale(0);
    s.world.runFor(5);
    EXPECT_EQ(player.stamina->changes.size(), 3u);
}

TEST(DiseaseTick, AllHealthyDoesNothing) {
    DiseaseScene s;
    // Long enough to expose a random effect that ignores its entry: a cough at 1 in 32 would be
    // heard about 60 times.
    s.ticks(2000);
    EXPECT_TRUE(s.player.stamina->changes.empty());
    EXPECT_TRUE(s.player.health->hits.empty());
    EXPECT_EQ(s.coughs(), 0);
    EXPECT_EQ(s.shown(), "");
    EXPECT_FLOAT_EQ(s.heartbeat->infection, 0);
}

// Seeded runs of a whole game's worth of ticks: each random effect comes at the rate its draw gives.
struct OddsCase {
    const char* what;
    int entry;
    int stamina;  // current stamina m, for the cough when out of breath
    double expectedRate;
};

class DiseaseOdds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(DiseaseOdds, CoughsAtTheRateOfTheirDraw) {
    const OddsCase& c = GetParam();
    const int ticks = 20000;
    DiseaseScene s(7);
    s.player.stamina->m = c.stamina;
    s.hub->ZEV1025state[static_cast<std::size_t>(c.entry)] = 1;
    int coughs = 0;
    for (int i = 0; i < ticks; ++i) {
        // Entries 0 and 2 lower the maximum on each tick, and the odds for entry 4 depend on m, so
        // both values are restored to keep the conditions equal for all draws.
        s.player.stamina->maxStamina = 19;
        s.player.stamina->m = c.stamina;
        s.ticks(1);
        // Counts in batches and clears the log after each one, so no cough is counted twice. The
        // number of ticks has to be a multiple of 500, or the last batch would be lost.
        if (i % 500 == 499) coughs += s.coughs(), s.audio().clearEvents();
    }
    const double rate = static_cast<double>(coughs) / ticks;
    // At 1 in 32, 20000 ticks give about 625 coughs, and 15 percent allows some 94 either way. For
    // a rate of 0 just the tiny constant is left, so a single cough fails.
    EXPECT_NEAR(rate, c.expectedRate, c.expectedRate * 0.15 + 1e-9) << coughs << " coughs";
}

INSTANTIATE_TEST_SUITE_P(Table, DiseaseOdds,
                         ::testing::Values(OddsCase{"Cough", 0, 19, 1.0 / 32}, OddsCase{"HeavyCough", 2, 19, 1.0 / 26},
                                           // m 0: a draw from 0 to 4 rounds to 1 between 0.5 and 1.5.
                                           OddsCase{"OutOfBreathAtZero", 4, 0, 1.0 / 4},
                                           // m 6: from 0 to 13, so 1 in 13.
                                           OddsCase{"OutOfBreathAtSix", 4, 6, 1.0 / 13},
                                           OddsCase{"NotOutOfBreath", 4, 7, 0.0}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(DiseaseTick, ItchingSkinShowsItsMessageAtItsRate) {
    DiseaseScene s(11);
    s.hub->ZEV1025state[1] = 1;
    int shown = 0;
    for (int i = 0; i < 30000; ++i) {
        s.ticks(1);
        if (s.shown() == "Your skin is feeling itchy.") {
            ++shown;
            // Cleared so that the next showing counts as a new one. At 1 in 300 about 100 are
            // expected, and 70 to 130 pass.
            s.popup->text.clear();
        }
    }
    EXPECT_NEAR(shown / 30000.0, 1.0 / 300, 0.3 / 300);
    EXPECT_EQ(s.coughs(), 0);
    EXPECT_FLOAT_EQ(s.hub->ZEV1025state[1], 1) << "the tick never changes this entry";
}

TEST(DiseaseTick, CoughsPlayOnThePlayersSourceFromTheCoughList) {
    DiseaseScene s(3);
    s.hub->ZEV1025state[4] = 1;
    s.player.stamina->m = 0;
    s.ticks(40);
    s.world.runFrames(1);
    const auto started = s.clipsStartedOn("FPSController");
    ASSERT_FALSE(started.empty());
    for (const auto& name : started) EXPECT_TRUE(name == "Cough1" || name == "Cough2" || name == "Cough3") << name;
}

TEST(DiseaseTick, ACoughFromAnEmptyOrGappedListPlaysNothing) {
    for (auto list : {std::vector<engine::AudioClipPtr>{}, std::vector<engine::AudioClipPtr>{nullptr, nullptr}}) {
        DiseaseScene s(3);
        s.sounds().CoughSFX = list;
        s.hub->ZEV1025state[4] = 1;
        s.player.stamina->m = 0;
        // At 1 in 4 some 50 coughs fall due, so both lists are really drawn from: one has nothing
        // to pick, the other yields null clips.
        s.ticks(200);
        EXPECT_EQ(s.coughs(), 0);
    }
}

TEST(DiseaseTick, MaximumStaminaFallsByOneAndByTwoPerTick) {
    DiseaseScene s;
    s.hub->ZEV1025state[0] = 1;
    s.hub->ZEV1025state[2] = 1;
    // From 19, entry 0 takes one and entry 2 takes two, each as its own change: 18, then 16. At 3
    // per tick the next five ticks lead to 1, and the sixth stops at 0.
    s.ticks(1);
    EXPECT_EQ(s.player.stamina->maxStamina, 16);
    EXPECT_EQ(s.player.stamina->changes, (std::vector<int>{18, 16}));
    s.ticks(6);
    EXPECT_EQ(s.player.stamina->maxStamina, 0);
    s.ticks(5);
    EXPECT_EQ(s.player.stamina->maxStamina, 0);
    EXPECT_EQ(s.player.stamina->m, 0);

    DiseaseScene alone;
    alone.hub->ZEV1025state[2] = 1;
    // One is left and two are due: the result is held at 0 instead of -1.
    alone.player.stamina->maxStamina = 1;
    alone.ticks(1);
    EXPECT_EQ(alone.player.stamina->changes, std::vector<int>{0});
    alone.ticks(3);
    EXPECT_EQ(alone.player.stamina->changes, std::vector<int>{0}) << "at 0 nothing changes";
}

TEST(DiseaseTick, StomachMessagesShowOnceAsTheEntryPassesTheirBands) {
    DiseaseScene s;
    float& entry = s.hub->ZEV1025state[3];
    // One tick adds 0.015, which gives 10.005 and passes 10. The entry is then set to 10.1, beyond
    // the band, so the message cannot repeat on the next tick.
    entry = 9.99f;
    s.ticks(1);
    EXPECT_EQ(s.shown(), "Your stomach is aching.");
    EXPECT_FLOAT_EQ(entry, 10.1f);
    s.popup->text.clear();
    const int ticksToTwenty = static_cast<int>((20.0f - 10.1f) / 0.015f);
    // About 660 ticks lead from 10.1 to 20. Stopping two short and then going one by one allows
    // for rounding in the repeated float additions.
    s.ticks(ticksToTwenty - 2);
    EXPECT_EQ(s.shown(), "");
    for (int i = 0; i < 4 && s.shown().empty(); ++i) s.ticks(1);
    EXPECT_EQ(s.shown(), "The pain in your stomach is becoming unbearable.");
    EXPECT_FLOAT_EQ(entry, 20.1f);
    s.popup->text.clear();
    s.ticks(2000);
    EXPECT_EQ(s.shown(), "");
    EXPECT_TRUE(s.player.health->hits.empty()) << "stomach pain never kills";

    DiseaseScene restored;
    restored.hub->ZEV1025state[3] = 25;
    restored.ticks(500);
    EXPECT_EQ(restored.shown(), "");
}

TEST(DiseaseTick, CardiacArrestKillsOnTheTenthTickFromAFreshEntry) {
    DiseaseScene s;
    float& entry = s.hub->ZEV1025state[5];
    entry = 1;
    // Each tick adds 15. The first value gives 16 / 200 + 0.45 = 0.53 for the heartbeat, the last
    // one 0.98.
    const float expected[] = {16, 31, 46, 61, 76, 91, 106};
    for (float value : expected) {
        s.ticks(1);
        EXPECT_FLOAT_EQ(entry, value);
        EXPECT_FLOAT_EQ(s.heartbeat->infection, value / 200 + 0.45f);
        EXPECT_FALSE(s.player.health->noBlurChange);
        EXPECT_TRUE(s.player.health->hits.empty());
    }
    // Set to another value first, so that 0.5 afterwards shows that the tick wrote it. At 136 the
    // heartbeat is back at 0 and the player still lives; the next tick reaches 151 and kills.
    s.blur->blurAmount = 0.1f;
    s.ticks(2);
    EXPECT_FLOAT_EQ(entry, 136);
    EXPECT_FLOAT_EQ(s.heartbeat->infection, 0);
    EXPECT_TRUE(s.player.health->noBlurChange);
    EXPECT_FLOAT_EQ(s.blur->blurAmount, 0.5f);
    EXPECT_TRUE(s.player.health->hits.empty());
    s.ticks(1);
    ASSERT_EQ(s.player.health->hits.size(), 1u);
    EXPECT_FLOAT_EQ(s.player.health->hits[0].first, 999999);
    EXPECT_EQ(s.player.health->hits[0].second, kCardiacDeath);
}

TEST(DiseaseTick, TheLocketHoldsTheHeartButDoesNotSaveAPlayerAlreadyPastTheLimit) {
    DiseaseScene s;
    float& entry = s.hub->ZEV1025state[5];
    s.items->using427 = true;
    entry = 126;
    s.ticks(20);
    EXPECT_FLOAT_EQ(entry, 126) << "no growth while the locket is open";
    EXPECT_TRUE(s.player.health->noBlurChange);
    EXPECT_TRUE(s.player.health->hits.empty());

    // The open locket still stops growth, so the entry stays at 141, which is already enough to
    // kill. Only the blood loss decides between the two ticks: 100 prevents the hit, 99 lets it
    // through.
    entry = 141;
    s.player.health->Bloodloss = 100;
    s.ticks(1);
    EXPECT_TRUE(s.player.health->hits.empty()) << "blood loss of 100 or more: already dying";
    s.player.health->Bloodloss = 99;
    s.ticks(1);
    EXPECT_EQ(s.player.health->hits.size(), 1u);
}

TEST(DiseaseTick, AnOpenOrUsedUpLocketStopsTheStomachFromGrowing) {
    // Either condition is enough by itself: open with an unused timer, or closed with the timer at
    // 360. Ten ticks of growth would otherwise add 0.15.
    for (auto [open, used] : {std::pair{true, 0.0f}, std::pair{false, 360.0f}}) {
        DiseaseScene s;
        s.items->using427 = open;
        s.items->timer427 = used;
        s.hub->ZEV1025state[3] = 5;
        s.ticks(10);
        EXPECT_FLOAT_EQ(s.hub->ZEV1025state[3], 5);
    }
}

TEST(DiseaseTick, ACureGivesTheHeartbeatAndTheBlurBack) {
    DiseaseScene s;
    float& entry = s.hub->ZEV1025state[5];
    entry = 111;
    s.ticks(1);
    ASSERT_TRUE(s.player.health->noBlurChange);
    entry = 0;  // the panacea pill
    s.ticks(1);
    EXPECT_FALSE(s.player.health->noBlurChange);
    EXPECT_FLOAT_EQ(s.heartbeat->infection, 0);

    // The second round is needed for the heartbeat: past the late stage it was 0 before the cure,
    // while at 16 it stands at 0.53 and has to be reset.
    entry = 1;
    s.ticks(1);
    ASSERT_GT(s.heartbeat->infection, 0.45f);
    entry = 0;
    s.ticks(1);
    EXPECT_FLOAT_EQ(s.heartbeat->infection, 0);

    s.player.health->noBlurChange = true;  // another effect's blur, set after the cure
    s.ticks(3);
    EXPECT_TRUE(s.player.health->noBlurChange) << "the cure gives back only what the heart took";
}

TEST(DiseaseTick, MissingPlayerComponentsAreSkipped) {
    Scene s;
    auto& hub = s.addHub();
    s.world.runFrames(1);
    // All six effects are due at once, including a stomach message and a death, with no player to
    // receive them. The last entry must still grow, which shows that the tick runs on to its end.
    hub.ZEV1025state = {1, 1, 1, 9.99f, 1, 150};
    for (int i = 0; i < 50; ++i) hub.DiseaseTick();
    EXPECT_GT(hub.ZEV1025state[5], 150);
}

}  // namespace
