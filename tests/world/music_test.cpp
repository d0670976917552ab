/*
 * Tests the music player and the zone ambience by their effect on real audio sources: which clip
 * runs, when it started and how loud it is. A music request starts a two-second fade that is
 * advanced in fixed steps, and the clip is chosen when the fade ends, so the tests either settle
 * first or stop in the middle of a fade on purpose. A probe samples the volume once per step,
 * which turns the fade into a list that can be checked by index. The zone tests check that one
 * loop and at most one arrival sound start.
 */
#include <gtest/gtest.h>

#include "world/music/ambience.hpp"
#include "world/music/zone_ambient.hpp"
#include "testkit/world/world_scene.hpp"

using namespace worldtest;

namespace {

// Records the music volume at every fixed step, after the player has run its own step.
struct VolumeProbe : engine::Component {
    // Not owned; it must be set before the first fixed step, which reads it.
    engine::AudioSource* source = nullptr;
    std::vector<float> volumes;
    void fixedUpdate() override { volumes.push_back(source->volume()); }
};

struct MusicScene : Scene {
    MusicScene() {
        sounds().Music = {clip("Room049.mp3"), clip("HeavyContainment.mp3"), clip("178.mp3"), clip("EntranceZone.mp3")};
        // Pairs a request name with a clip name, written without the .mp3 the clip list carries.
        // Two entries are special: "twice" is listed with two clips, and "missing" names a clip
        // that isn't in the list.
        music = &world::createMusicPlayer(world, {{"zone1", "HeavyContainment"},
                                                  {"049", "Room049"},
                                                  {"178", "178"},
                                                  {"zone3", "EntranceZone"},
                                                  {"twice", "Room049"},
                                                  {"twice", "EntranceZone"},
                                                  {"missing", "NoSuchClip"}});
        source = music->aud.get();
        // Created after the player, whose step has to come first for a reading to include that
        // step's change.
        probe = &world.createObject("Probe").addComponent<VolumeProbe>();
        probe->source = source;
        world.runFrames(1);
    }
    // Gives an empty string both when no clip is set and when the clip is stopped.
    std::string playing() const { return source->clip() && source->isPlaying() ? source->clip()->name : ""; }
    // Runs until a fade that is under way has ended.
    void settle() { world.runFor(2.5); }

    world::Ambience* music = nullptr;
    engine::AudioSource* source = nullptr;
    VolumeProbe* probe = nullptr;
};

TEST(Music, ThePlayersObjectIsTheOneCullingLeavesAlone) {
    MusicScene s;
    EXPECT_EQ(s.music->gameObject().name(), "AmbienceManager");
    EXPECT_TRUE(s.source->loop());
}

TEST(Music, ARequestFadesOutOverTwoSecondsThenStartsAtFullVolume) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.settle();
    ASSERT_EQ(s.playing(), "HeavyContainment.mp3");
    // Emptied right before the request, so index 0 is the first step of the fade.
    s.probe->volumes.clear();
    s.music->WhatPlay("049");
    s.world.runFor(2.0);
    const auto& v = s.probe->volumes;
    ASSERT_EQ(v.size(), 100u);
    // The volume is half of the time left. A step takes 0.02 seconds, so the first reading is 1.98
    // * 0.5 = 0.99 and the one at index 98 is 0.01. The last reading is left out, as it already
    // belongs to the new music.
    for (std::size_t i = 0; i + 1 < v.size(); ++i) EXPECT_NEAR(v[i], (2.0f - 0.02f * (i + 1)) * 0.5f, 1e-4f) << i;
    EXPECT_FLOAT_EQ(v.back(), 1.0f) << "the new music starts in the step the fade ends";
    EXPECT_EQ(s.playing(), "Room049.mp3");
    EXPECT_FALSE(s.music->fading);
}

TEST(Music, TwoRequestsOneSecondApartMakeOneFadeAndOnlyTheSecondPlays) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.settle();
    s.audio().clearEvents();
    s.probe->volumes.clear();
    s.music->WhatPlay("049");
    s.world.runFor(1.0);
    // The second request sets the two seconds going again: the reading goes from 0.5 at index 49
    // to 0.99 at index 50, and the fade ends after 50 + 100 = 150 steps.
    s.music->WhatPlay("zone3");
    s.world.runFor(2.0);
    const auto& v = s.probe->volumes;
    ASSERT_EQ(v.size(), 150u);
    EXPECT_NEAR(v[49], 0.5f, 1e-4f);
    EXPECT_NEAR(v[50], 0.99f, 1e-4f) << "back near full volume at the step after the second request";
    // Stops one pair short of the end, because the last reading jumps back up to full volume.
    for (std::size_t i = 50; i + 2 < v.size(); ++i) EXPECT_LT(v[i + 1], v[i]);
    EXPECT_FLOAT_EQ(v.back(), 1.0f);
    EXPECT_EQ(s.playing(), "EntranceZone.mp3");
    EXPECT_TRUE(s.startTimesOf("Room049.mp3").empty());
    EXPECT_EQ(s.startTimesOf("EntranceZone.mp3").size(), 1u);
}

TEST(Music, TheSameNameAgainNeitherFadesNorRestarts) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.settle();
    // Forgets the first start of this clip, so that any start found later would be a restart.
    s.audio().clearEvents();
    s.music->WhatPlay("zone1");
    EXPECT_FALSE(s.music->fading);
    EXPECT_EQ(s.music->oldPlay, "zone1");
    s.settle();
    EXPECT_TRUE(s.startTimesOf("HeavyContainment.mp3").empty());
}

TEST(Music, TheGlassesMusicOverridesRequestsAndGivesTheLatestBack) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.settle();
    s.music->ZEV178Start();
    s.settle();
    EXPECT_EQ(s.playing(), "178.mp3");
    // A request made while the glasses are on isn't heard, but it is remembered and replaces zone1
    // as the music to return to.
    s.music->WhatPlay("049");
    s.settle();
    EXPECT_EQ(s.playing(), "178.mp3");
    s.music->ZEV178Stop();
    // Taking the glasses off is a fade like the others: their music is still on at 1.9 seconds and
    // the remembered request plays at 2.1.
    s.world.runFor(1.9);
    EXPECT_EQ(s.playing(), "178.mp3");
    s.world.runFor(0.2);
    EXPECT_EQ(s.playing(), "Room049.mp3");
}

TEST(Music, GlassesOffWithNoRequestMeanwhileBringBackTheMusicBeforeThem) {
    MusicScene s;
    s.music->WhatPlay("zone3");
    s.settle();
    s.music->ZEV178Start();
    s.settle();
    s.music->ZEV178Stop();
    s.settle();
    EXPECT_EQ(s.playing(), "EntranceZone.mp3");
}

TEST(Music, GlassesStopWhileOffChangesNothingAndStartTwiceRestarts) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.world.runFor(1);
    // One second into the fade about 1.0 is left. A stop without glasses must neither set this
    // back to 2 nor change the requested name.
    s.music->ZEV178Stop();
    EXPECT_EQ(s.music->play, "zone1");
    EXPECT_NEAR(s.music->fadeTimer, 1.0f, 0.03f) << "a running fade is left alone";
    s.settle();
    s.music->ZEV178Start();
    s.settle();
    s.audio().clearEvents();
    // Unlike a repeated request by name, a second start does fade and begins the clip again.
    s.music->ZEV178Start();
    EXPECT_TRUE(s.music->fading);
    s.settle();
    EXPECT_EQ(s.startTimesOf("178.mp3").size(), 1u);
}

TEST(Music, StopSilencesAtOnceAndAFadeStillStartsItsMusic) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.settle();
    s.music->WhatPlay("049");
    s.world.runFor(0.5);
    // Stopping ends the sound but not the fade in progress, which has 1.5 seconds left and then
    // starts its music.
    s.music->Stop();
    EXPECT_EQ(s.playing(), "");
    s.settle();
    EXPECT_EQ(s.playing(), "Room049.mp3");
}

TEST(Music, UnknownAndUnmatchedEntries) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.settle();
    // The fade still runs for a name without an entry. At its end the clip is kept and the volume
    // returns to full.
    s.music->WhatPlay("nothing");
    s.settle();
    EXPECT_EQ(s.playing(), "HeavyContainment.mp3") << "no entry: the clip goes on";
    EXPECT_FLOAT_EQ(s.source->volume(), 1.0f);
    s.music->WhatPlay("missing");
    s.settle();
    EXPECT_EQ(s.source->clip(), nullptr) << "an entry whose clip is not in the list leaves silence";
    s.music->WhatPlay("twice");
    // Later matches replace earlier ones, so the table's order decides when a name is listed
    // twice.
    s.settle();
    EXPECT_EQ(s.playing(), "EntranceZone.mp3") << "the last matching entry is heard";
}

TEST(Music, APausedGameHoldsTheFade) {
    MusicScene s;
    s.music->WhatPlay("zone1");
    s.world.runFor(1);
    // Half of the fade is done here. No fixed steps pass at time scale zero, so the volume stays
    // near 0.5 however long the pause lasts.
    s.world.setTimeScale(0);
    s.world.runFor(10);
    EXPECT_TRUE(s.music->fading);
    EXPECT_NEAR(s.source->volume(), 0.5f, 0.02f);
}

// ---------------------------------------------------------------- zone ambience

struct ZoneCase {
    const char* what;
    bool lcz, hcz, ez;
    const char* loop;
    const char* arrival;  // "" for none
};

class ZoneAmbience : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneAmbience, StartsOneLoopOnceWithTheArrivalSound) {
    const ZoneCase& c = GetParam();
    Scene s;
    auto& object = s.world.createObject("Zone");
    auto& loop = object.addComponent<engine::AudioSource>();
    // The arrival sound has a source on its own object, so its starts can be counted apart from
    // the loop's.
    auto& once = s.world.createObject("Arrival").addComponent<engine::AudioSource>();
    auto& zone = object.addComponent<world::ZoneAmbient>();
    // Much longer than the two seconds the test runs, so a loop never comes round during it.
    zone.Zone1 = clip("LightZone", 30);
    zone.Zone2 = clip("HeavyZone", 30);
    zone.Zone3 = clip("EntranceZone", 30);
    zone.ToZone2 = clip("ToHeavy", 3);
    zone.ToZone3 = clip("ToEntrance", 3);
    zone.lcz = c.lcz;
    zone.hcz = c.hcz;
    zone.ez = c.ez;
    zone.audios = &loop;
    zone.audio2 = &once;
    s.world.runFor(1);
    EXPECT_EQ(s.clipsStartedOn("Zone"), std::vector<std::string>{c.loop});
    EXPECT_TRUE(loop.loop());
    // Looks at the first character of the name, which is the terminator when no arrival sound is
    // expected.
    EXPECT_EQ(s.clipsStartedOn("Arrival"), *c.arrival ? std::vector<std::string>{c.arrival} : std::vector<std::string>{});
    zone.played = false;  // only the flags it keeps stop a second arrival sound
    s.world.runFor(1);
    EXPECT_EQ(s.clipsStartedOn("Arrival").size(), *c.arrival ? 1u : 0u);
}

// When several flags are set the order is light, heavy, entrance, and only the winner's sounds
// play. The light zone has no arrival sound.
INSTANTIATE_TEST_SUITE_P(Table, ZoneAmbience,
                         ::testing::Values(ZoneCase{"Light", true, false, false, "LightZone", ""},
                                           ZoneCase{"Heavy", false, true, false, "HeavyZone", "ToHeavy"},
                                           ZoneCase{"Entrance", false, false, true, "EntranceZone", "ToEntrance"},
                                           ZoneCase{"HeavyBeforeEntrance", false, true, true, "HeavyZone", "ToHeavy"},
                                           ZoneCase{"LightFirst", true, true, true, "LightZone", ""}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
