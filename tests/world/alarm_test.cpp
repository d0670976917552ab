/*
 * Drives the breach alarm and the breach sounds through a headless scene and checks them by the
 * recorded audio events, the fake shake and blink components, and game time. A test fills the clip
 * lists, runs one frame with startUp, then triggers the alarm or the ambience and advances the
 * world. The alarm tests measure from the moment of Play, while the ambience tests call the tick
 * directly many times and compare counts with expected rates.
 */
#include <gtest/gtest.h>

#include "world/alarm/start_breach_alarm2.hpp"
#include "world/alarm/start_breach_sounds.hpp"
#include "engine/physics/collider.hpp"
#include "testkit/world/world_scene.hpp"

using namespace worldtest;

namespace {

struct AlarmScene : Scene {
    AlarmScene() {
        addHub();
        addPlayer();
        shake = &player.object->addComponent<FakeShake>();
        blink = &player.object->addComponent<FakeBlink>();
        auto& start = world.createObject("StartAlarm");
        start.setTag("start");
        voice = &start.addComponent<engine::AudioSource>();
        siren = &world.createObject("Siren").addComponent<engine::AudioSource>();
        // A distinct name shows whether the scene's own clip was kept, and the length outlasts the
        // ten seconds some tests run before checking that it still plays.
        siren->setClip(clip("SceneSiren", 100));
        alarm = &start.addComponent<world::StartBreachAlarm2>();
        alarm->source = voice;
        alarm->alarmSource = siren;
        sounds = &world.createObject("StartBreachSounds").addComponent<world::StartBreachSounds>();
        sounds->setEnabled(false);  // switched on at the outbreak
        // The component can remove itself, after which the raw pointer dangles; the handle turns
        // false instead, so removal is checked through it.
        alarmHandle = alarm;
    }
    // Fill the clip lists before this call: the siren's clip is expected to be chosen once this
    // frame has run.
    void startUp() { world.runFrames(1); }
    // The moment the alarm's component is gone, in game time.
    double runUntilRemoved(double limit) {
        while (alarmHandle && world.time().time < limit) world.step(engine::World::kHeadlessStep);
        // If the component never goes, this is a time at or just past the limit, which a test
        // comparing it with the expected end will reject.
        return world.time().time;
    }

    FakeShake* shake = nullptr;
    FakeBlink* blink = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::AudioSource* siren = nullptr;
    world::StartBreachAlarm2* alarm = nullptr;
    world::StartBreachSounds* sounds = nullptr;
    engine::Handle<world::StartBreachAlarm2> alarmHandle;
};

// The first voice clip starts 2 seconds after Play and each next one when the previous ends: 2, 2
// + 4 = 6, 6 + 5 = 11, and removal at 11 + 6 = 17.
TEST(Alarm, VoiceClipsPlayBackToBackAndTheComponentRemovesItself) {
    AlarmScene s;
    // The qualifier is needed because the scene's sounds pointer hides the base class method of
    // that name.
    s.Scene::sounds().Alarm2SFX = {clip("Alarm2_1", 4), clip("Alarm2_2", 5), clip("Alarm2_3", 6)};
    s.startUp();
    const double t0 = s.world.time().time;
    s.alarm->Play();
    EXPECT_TRUE(s.siren->isPlaying());
    const double removed = s.runUntilRemoved(t0 + 30);
    const auto at = [&](const char* name) {
        auto times = s.startTimesOf(name);
        // Returns -1 unless the clip started exactly once, so a missing or repeated start fails
        // the time checks.
        return times.size() == 1 ? times[0] - t0 : -1.0;
    };
    EXPECT_NEAR(at("Alarm2_1"), 2, 0.03);
    EXPECT_NEAR(at("Alarm2_2"), 6, 0.03);
    EXPECT_NEAR(at("Alarm2_3"), 11, 0.03);
    EXPECT_NEAR(removed - t0, 17, 0.05);
    EXPECT_TRUE(s.shake->shakes.empty());
}

// The clip sits second in the list, so it is recognised by its name and not its position. It
// starts at 2 + 3 = 5 seconds and the shake comes 1.8 seconds into it, at 6.8.
TEST(Alarm, TheEighthClipShakesTheScreenForItsLength) {
    AlarmScene s;
    s.Scene::sounds().Alarm2SFX = {clip("Alarm2_7.mp3", 3), clip("Alarm2_8.mp3", 10), clip("Alarm2_9.mp3", 2)};
    s.startUp();
    const double t0 = s.world.time().time;
    s.alarm->Play();
    s.runUntilRemoved(t0 + 30);
    ASSERT_EQ(s.shake->shakes.size(), 1u);
    EXPECT_NEAR(s.shake->shakes[0].at - t0, 2 + 3 + 1.8, 0.05);
    EXPECT_FLOAT_EQ(s.shake->shakes[0].amount, 10);
    EXPECT_FLOAT_EQ(s.shake->shakes[0].duration, 10);
}

// The null entry takes up no time: the third clip starts at 2 + 4 = 6 seconds and the chain ends
// at 12.
TEST(Alarm, AClipMissingFromTheChainIsSkipped) {
    AlarmScene s;
    s.Scene::sounds().Alarm2SFX = {clip("Alarm2_1", 4), nullptr, clip("Alarm2_3", 6)};
    s.startUp();
    const double t0 = s.world.time().time;
    s.alarm->Play();
    const double removed = s.runUntilRemoved(t0 + 60);
    EXPECT_FALSE(s.alarmHandle) << "the chain ends and removes itself";
    EXPECT_NEAR(removed - t0, 12, 0.05);
    EXPECT_NEAR(s.startTimesOf("Alarm2_3")[0] - t0, 6, 0.03);
}

// The clip runs from 2 to 3 seconds, while its shake would be due at 3.8, after the component has
// gone.
TEST(Alarm, AShakeDueAfterTheLastClipIsDroppedWithTheComponent) {
    AlarmScene s;
    s.Scene::sounds().Alarm2SFX = {clip("Alarm2_8", 1)};
    s.startUp();
    s.alarm->Play();
    s.world.runFor(10);
    EXPECT_FALSE(s.alarmHandle);
    EXPECT_TRUE(s.shake->shakes.empty());
}

// Removal belongs to the end of a chain, so with no clips the component remains; the siren does
// not depend on the voice list.
TEST(Alarm, AnEmptyChainPlaysNoVoiceAndTheComponentStays) {
    AlarmScene s;
    s.startUp();
    s.alarm->Play();
    s.world.runFor(10);
    EXPECT_TRUE(s.alarmHandle);
    EXPECT_TRUE(s.clipsStartedOn("StartAlarm").empty());
    EXPECT_TRUE(s.siren->isPlaying());
}

TEST(Alarm, ASecondPlayMergesIntoTheRunningChain) {
    AlarmScene s;
    s.Scene::sounds().Alarm2SFX = {clip("Alarm2_1", 4), clip("Alarm2_2", 5), clip("Alarm2_3", 6)};
    s.startUp();
    const double t0 = s.world.time().time;
    s.alarm->Play();
    s.world.runFor(3);
    s.alarm->Play();
    const double removed = s.runUntilRemoved(t0 + 40);
    // The second Play comes at 3 seconds. A chain started afresh then would end at about 3 + 17 =
    // 20, so ending earlier shows that the first one carried on.
    EXPECT_LT(removed - t0, 20);
    EXPECT_EQ(s.startTimesOf("Alarm2_3").size(), 1u);
}

// The first field becomes the test's name, so it must be unique and free of spaces and
// punctuation. A null among the names stands for a missing clip.
struct SirenCase {
    const char* what;
    std::vector<const char*> names;
    const char* expected;
};

class AlarmSiren : public ::testing::TestWithParam<SirenCase> {};

TEST_P(AlarmSiren, TheSirenIsTheClipNamedAlarmWithOrWithoutItsExtension) {
    const SirenCase& c = GetParam();
    AlarmScene s;
    for (const char* n : c.names) s.Scene::sounds().AlarmSFX.push_back(n ? clip(n) : nullptr);
    s.startUp();
    EXPECT_EQ(s.siren->clip()->name, c.expected);
}

// LastWins has two matching names, and the later one is kept. In the last row "Alarms" shows that
// a longer name does not match, leaving the scene's clip in place.
INSTANTIATE_TEST_SUITE_P(Table, AlarmSiren,
                         ::testing::Values(SirenCase{"BuiltIn", {"Alarm", "Alarm3", "Alarm4"}, "Alarm"},
                                           SirenCase{"ModMp3", {"Alarm.mp3", "Alarm3.mp3", "Alarm4.mp3", nullptr}, "Alarm.mp3"},
                                           SirenCase{"Ogg", {"Alarm3.ogg", "Alarm.ogg"}, "Alarm.ogg"},
                                           SirenCase{"LastWins", {"Alarm", "Alarm.mp3"}, "Alarm.mp3"},
                                           SirenCase{"NoneKeepsTheScenes", {"Alarm3", "Alarm5", "Alarms"}, "SceneSiren"}),
                         [](const auto& p) { return std::string(p.param.what); });

// The trigger callback is called directly, so no physics step or overlap is needed. The creature
// goes first, while the siren can still be seen to survive it.
TEST(Alarm, ThePlayerWalkingInStopsTheSirenOthersDoNot) {
    AlarmScene s;
    auto& creature = s.world.createObject("173");
    creature.setTag("zev173");
    auto& creatureBody = creature.addComponent<engine::BoxCollider>();
    auto& playerBody = s.player.object->addComponent<engine::BoxCollider>();
    s.startUp();
    s.alarm->Play();
    s.alarm->onTriggerEnter(creatureBody);
    EXPECT_TRUE(s.siren->isPlaying());
    s.alarm->onTriggerEnter(playerBody);
    EXPECT_FALSE(s.siren->isPlaying());
}

// ---------------------------------------------------------------- the announcement and the ambience

TEST(BreachSounds, TheAnnouncementFollowsOnceThirtyToSixtySecondsAfterTheOutbreak) {
    // Several seeds sample the random delay; each gets a fresh scene because the announcement
    // plays once per scene. Running 70 seconds covers the longest delay of 60.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        AlarmScene s;
        s.world.random().seed(seed);
        s.Scene::sounds().PAScripted = {clip("scripted1"), clip("scripted6", 8)};
        s.startUp();
        s.sounds->setEnabled(true);
        s.world.runFrames(1);
        const double t0 = s.world.time().time;
        s.alarm->Play();
        s.world.runFor(70);
        const auto times = s.startTimesOf("scripted6");
        ASSERT_EQ(times.size(), 1u);
        EXPECT_GE(times[0] - t0, 30 - 0.03);
        EXPECT_LE(times[0] - t0, 60 + 0.03);
        EXPECT_FALSE(s.sounds->first);
        // A further request after the first announcement must add nothing, even given another full
        // delay.
        s.sounds->PlayScripted();
        s.world.runFor(70);
        EXPECT_EQ(s.startTimesOf("scripted6").size(), 1u);
    }
}

// The request reaches the sounds while they are still disabled, so scheduling must not depend on
// the enabled state.
TEST(BreachSounds, PlayBeforeTheSoundsAreSwitchedOnStillSchedulesTheAnnouncement) {
    AlarmScene s;
    s.Scene::sounds().PAScripted = {clip("scripted6")};
    s.startUp();
    s.alarm->Play();  // the opening event plays the alarm first, then switches the sounds on
    s.world.runFrames(1);
    s.sounds->setEnabled(true);
    s.world.runFor(61);
    EXPECT_EQ(s.startTimesOf("scripted6").size(), 1u);
}

TEST(BreachSounds, AnAnnouncementDueInASilentRoomIsLost) {
    AlarmScene s;
    s.Scene::sounds().PAScripted = {clip("scripted6")};
    s.startUp();
    s.sounds->setEnabled(true);
    s.world.runFrames(1);
    s.hub->roomName = "room2pd";
    s.alarm->Play();
    // 65 seconds passes the latest due time while the room is silent. The second wait, in an
    // ordinary room, shows that the lost announcement is not retried.
    s.world.runFor(65);
    s.hub->roomName = "room2";
    s.world.runFor(65);
    EXPECT_TRUE(s.startTimesOf("scripted6").empty());
    EXPECT_TRUE(s.sounds->first);
}

// Counts where the ambient clips of many seeded ticks come from.
struct RollCount {
    // Keyed by clip name without its last character, so "hcz1" and "hcz2" both count under "hcz".
    std::map<std::string, int> byList;
    int broadcasts = 0;
    int flickers = 0;
};

// Pass a multiple of 1000 ticks: started clips are collected once per thousand, and those of an
// incomplete last batch would be missed. The fixed seed makes the counts repeatable.
RollCount roll(const char* room, int zone, bool intro, int ticks) {
    AlarmScene s;
    s.world.random().seed(99);
    auto& sounds = s.Scene::sounds();
    // Names of the ambient clips end in exactly one digit, which the counting below strips to find
    // the list.
    sounds.AmbientLCZSFX = {clip("lcz1"), clip("lcz2")};
    sounds.AmbientHCZSFX = {clip("hcz1"), clip("hcz2")};
    sounds.AmbientEZSFX = {clip("ez1")};
    sounds.AmbientGeneralSFX = {clip("general1"), clip("general2"), clip("general3")};
    sounds.AmbientPreBreachSFX = {clip("pre1")};
    sounds.ZEV079Broadcast = {clip("broadcast1"), clip("broadcast2")};
    s.startUp();
    s.sounds->setEnabled(true);
    s.world.runFrames(1);
    // Stops the scheduled tick, so that the ticks made by the loop are the ones counted.
    s.sounds->cancelInvoke("BreachAmbientTick");
    s.hub->roomName = room;
    s.hub->PlayerZone = zone;
    s.hub->intro = intro;
    RollCount count;
    for (int i = 0; i < ticks; ++i) {
        // Cleared before each tick, so any other value afterwards means this tick made the lights
        // flicker.
        s.blink->LightBlink = 0;
        s.sounds->BreachAmbientTick();
        if (s.blink->LightBlink != 0) {
            EXPECT_GE(s.blink->LightBlink, 1.0f);
            EXPECT_LE(s.blink->LightBlink, 2.0f);
            ++count.flickers;
        }
        if (i % 1000 == 999) {
            s.world.runFrames(1);
            for (const auto& name : s.clipsStartedOn("FPSController")) {
                if (name.rfind("broadcast", 0) == 0)
                    ++count.broadcasts;
                else
                    ++count.byList[name.substr(0, name.size() - 1)];
            }
            // Without this the next batch would count the same starts again.
            s.audio().clearEvents();
        }
    }
    return count;
}

TEST(BreachSounds, SilentRoomsStaySilent) {
    for (const char* room : {"room2pd", "gatea", "exit1"}) {
        // At the ordinary rate of one clip in 150 ticks, 20000 ticks would give about 133, so a
        // count of zero is no accident.
        const RollCount c = roll(room, 0, false, 20000);
        EXPECT_TRUE(c.byList.empty()) << room;
        EXPECT_EQ(c.broadcasts, 0);
        EXPECT_EQ(c.flickers, 0);
    }
}

// With 300000 ticks about 2000 ambient clips are expected, some 500 of them general, and about 500
// broadcasts. The margins absorb random spread: 200 either way for the ambient total and 75 for
// the broadcasts.
TEST(BreachSounds, TheZonesListThreeTimesInFourAndTheGeneralListOnce) {
    const int ticks = 300000;
    const RollCount c = roll("room2", 1, false, ticks);
    const int ambient = c.byList.count("hcz") ? c.byList.at("hcz") : 0;
    const int general = c.byList.count("general") ? c.byList.at("general") : 0;
    EXPECT_EQ(c.byList.size(), 2u) << "only the zone's own list and the general one";
    EXPECT_NEAR((ambient + general) / static_cast<double>(ticks), 1.0 / 150, 0.1 / 150);
    EXPECT_NEAR(general / static_cast<double>(ambient + general), 0.25, 0.04);
    EXPECT_NEAR(c.broadcasts / static_cast<double>(ticks), 1.0 / 600, 0.15 / 600);
    // Each broadcast comes with one flicker, and nothing else causes any.
    EXPECT_EQ(c.flickers, c.broadcasts);
}

TEST(BreachSounds, EachZoneHasItsOwnListAndAnUnknownZoneTakesTheGeneralOne) {
    // Zones 3 and 7 have no list of their own. For the others the general list may turn up as
    // well, but never another zone's.
    for (auto [zone, list] : {std::pair{0, "lcz"}, std::pair{2, "ez"}, std::pair{3, "general"}, std::pair{7, "general"}}) {
        const RollCount c = roll("room2", zone, false, 60000);
        ASSERT_TRUE(c.byList.count(list)) << zone;
        for (const auto& [name, n] : c.byList) EXPECT_TRUE(name == list || name == "general") << zone << ": " << name;
    }
}

// The zone is 1 and its list is filled, so hearing just the pre-breach clip shows that the opening
// overrides the zone.
TEST(BreachSounds, DuringTheOpeningOnlyThePreOutbreakAmbiencePlays) {
    const RollCount c = roll("start", 1, true, 60000);
    ASSERT_EQ(c.byList.size(), 1u);
    EXPECT_TRUE(c.byList.count("pre"));
    EXPECT_EQ(c.broadcasts, 0);
    EXPECT_EQ(c.flickers, 0);
}

TEST(BreachSounds, EmptyListsPlayNothing) {
    AlarmScene s;
    s.startUp();
    s.sounds->setEnabled(true);
    s.world.runFrames(1);
    // Confirms that the tick is scheduled, so the silence that follows comes from the empty lists
    // and not from ticks that never ran.
    EXPECT_TRUE(s.sounds->isInvoking("BreachAmbientTick"));
    s.world.runFor(2000);
    EXPECT_TRUE(s.clipsStartedOn("FPSController").empty());
}

}  // namespace
