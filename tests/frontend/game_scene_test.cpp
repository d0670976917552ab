// What the game a player starts must hold and do in its scene, beyond the test
// scenes of each part: the music of the zone the player is in, the zone's
// ambience loop, the outbreak alarm that stops once the player walks out of the
// start room, the zone checkpoints' doors with their siren. A part that a scene
// should hold and that the game forgot fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/lookup/load_sound.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/physics/collider.hpp"
#include "facility_run.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "world/alarm/start_breach_alarm2.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/music/ambience.hpp"
#include "world/music/zone_ambience_switch.hpp"
#include "world/music/zone_ambient.hpp"
#include "engine/render/light.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/light_flares.hpp"
#include "world/triggers/time_disabler.hpp"
#include "world/triggers/ambience_room.hpp"

namespace {

using frontendtest::FacilityRun;

// A null source and a source without a clip both give "(none)", so the callers can search the
// result for a clip name without a null check, and a failed expectation prints something readable.
std::string clipOf(const engine::AudioSource* source) {
    return source && source->clip() ? source->clip()->name : std::string("(none)");
}

// A source that is switched off counts as silent here whatever isPlaying reports, so a false
// result can come from a stop or from a disabled component. A null source is silent too.
bool playing(const engine::AudioSource* source) { return source && source->enabled() && source->isPlaying(); }

class PlayedScene : public ::testing::Test {
protected:
    FacilityRun game{true};  // with the generated clips
    // Initialised from game.world, so this member has to stay declared below game. It also puts
    // the audio system into the world before SetUp starts the game, so the opening sounds are
    // recorded from the beginning.
    engine::AudioSystem& audio = game.world.addSystem<engine::AudioSystem>();
    world::RoomTemplates* hub = nullptr;
    engine::GameObject* player = nullptr;

    // The order matters: the new game must reach its waiting state before the tap that begins
    // play, and the player and the hub are looked up only after that. A fatal failure in here
    // keeps the test body from running, so the tests use both pointers unchecked.
    void SetUp() override {
        ASSERT_EQ(game.contentError, "");
        game.startUp();
        ASSERT_FALSE(game.newGame("scene", "42").empty());
        ASSERT_TRUE(game.screen()->WaitForPlayer);
        game.tap();
        game.holdTheStatue();
        player = game.player();
        ASSERT_NE(player, nullptr);
        hub = game.world.findObjectOfType<world::RoomTemplates>();
        ASSERT_NE(hub, nullptr);
    }

    void runFor(double seconds) { game.world.runFor(seconds); }

    // Puts the player in the middle of a room's entry volume, with the room shown.
    void walkInto(const world::AmbienceRoom& room) {
        const auto* volume = room.gameObject().getComponent<engine::BoxCollider>();
        // A fatal assertion in a helper leaves only the helper. The calling test goes on and then
        // fails at its own zone checks.
        ASSERT_NE(volume, nullptr);
        // The collider's centre is in the room's local space, so it goes through the room's
        // transform; that keeps the point right for a room that is turned or moved.
        player->transform().setPosition(room.transform().transformPoint(volume->center()));
        // Checked by hand because the player has jumped: the culling reacts to the new place at
        // once instead of at its next pass. The short run afterwards gives the entry volume time
        // to notice the player.
        player->getComponent<world::Enable_Disable>()->Check();
        runFor(0.1);
    }

    // Matches the room's tag, not its object name, and returns the first hit in spawn order, or
    // null if the facility has no such room.
    engine::GameObject* room(const std::string& name) const {
        for (const auto& r : game.world.findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms)
            if (r->tag() == name) return &r->gameObject();
        return nullptr;
    }

    devices::DoorScript* checkpointDoor(const std::string& roomName) const {
        engine::GameObject* checkpoint = room(roomName);
        if (!checkpoint) return nullptr;
        // The search takes in inactive children, since a checkpoint far from the player may be
        // switched off when a test asks for its door.
        for (devices::DoorScript* door : checkpoint->getComponentsInChildren<devices::DoorScript>(true))
            if (door->checkpoint) return door;
        return nullptr;
    }

    // Zones count from 0 but their sound names from 1, so zone 1 needs the sound "zone2". Testing
    // the sound as well passes over rooms of the zone that carry a different one.
    const world::AmbienceRoom* roomOfZone(int zone) const {
        for (const world::AmbienceRoom* room : game.world.findObjectsOfType<world::AmbienceRoom>(true))
            if (room->zone == zone && room->sound == "zone" + std::to_string(zone + 1)) return room;
        return nullptr;
    }
};

TEST_F(PlayedScene, MusicAndZoneAmbienceFollowThePlayerAcrossZones) {
    auto* music = game.world.findObjectOfType<world::Ambience>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->gameObject().name(), world::kMusicPlayerObject);
    auto* zones = game.world.findObjectOfType<world::ZoneAmbienceSwitch>();
    ASSERT_NE(zones, nullptr);

    // The player starts in the light zone: after the fade its music and its loop play.
    runFor(2.5);
    EXPECT_EQ(hub->PlayerZone, 0);
    EXPECT_TRUE(playing(music->aud.get()));
    EXPECT_NE(clipOf(music->aud.get()).find("The Dread"), std::string::npos) << clipOf(music->aud.get());
    const world::ZoneAmbient* light = zones->zones[0].get();
    EXPECT_TRUE(playing(light->audios.get()));
    EXPECT_TRUE(light->audios->loop());
    EXPECT_NE(clipOf(light->audios.get()).find("ventilation"), std::string::npos) << clipOf(light->audios.get());

    // Into the heavy zone: its music after the fade, its loop and arrival sound, the light loop silent.
    const world::AmbienceRoom* heavyRoom = roomOfZone(1);
    ASSERT_NE(heavyRoom, nullptr);
    walkInto(*heavyRoom);
    // The zone number is expected as soon as walkInto returns, after 0.1 s; the music is checked
    // only after a further 2.5 s, when its fade is over.
    EXPECT_EQ(hub->PlayerZone, 1);
    runFor(2.5);
    EXPECT_NE(clipOf(music->aud.get()).find("HeavyContainment"), std::string::npos) << clipOf(music->aud.get());
    EXPECT_TRUE(playing(music->aud.get()));
    const world::ZoneAmbient* heavy = zones->zones[1].get();
    EXPECT_TRUE(playing(heavy->audios.get()));
    EXPECT_NE(clipOf(heavy->audios.get()).find("lowdrone"), std::string::npos) << clipOf(heavy->audios.get());
    // Only the clip is checked for the arrival sound, not that it is still playing 2.6 s after the
    // entry.
    EXPECT_NE(clipOf(heavy->audio2.get()).find("Horror8"), std::string::npos) << clipOf(heavy->audio2.get());
    EXPECT_FALSE(playing(light->audios.get()));

    // Back in the light zone its loop plays again.
    const world::AmbienceRoom* lightRoom = roomOfZone(0);
    ASSERT_NE(lightRoom, nullptr);
    walkInto(*lightRoom);
    runFor(2.5);
    EXPECT_TRUE(playing(light->audios.get()));
    EXPECT_FALSE(playing(heavy->audios.get()));
    EXPECT_NE(clipOf(music->aud.get()).find("The Dread"), std::string::npos) << clipOf(music->aud.get());
}

TEST_F(PlayedScene, TheCheckpointDoorsSoundTheirSirenTwoSecondsBeforeTheyShutByThemselves) {
    for (const char* name : {"checkpoint1", "checkpoint2"}) {
        SCOPED_TRACE(name);
        devices::DoorScript* door = checkpointDoor(name);
        ASSERT_NE(door, nullptr);
        // The second checkpoint waits for the infection room, not for the light zone's lockdown.
        EXPECT_EQ(door->checkpoint2, std::string(name) == "checkpoint2");
        EXPECT_FALSE(door->opened);
        ASSERT_TRUE(door->siren);
        EXPECT_EQ(door->siren->name, "LockroomSiren");
        EXPECT_EQ(door->gameObject().getComponent<content::LoadSound>(), nullptr) << "the loader has done its work";
    }

    // The lockdown lifted at its lever, the light zone's checkpoint opened with a card, the player beside it.
    engine::GameObject* lockdownRoom = room("room2sl");
    ASSERT_NE(lockdownRoom, nullptr);
    engine::Transform* lever = lockdownRoom->transform().find("LockdownLever");
    ASSERT_NE(lever, nullptr);
    lever->gameObject().getComponentInChildren<devices::Lever>(true)->Use();
    // Without this the door would refuse the card further down, and the failure would look like a
    // fault in the door's timing.
    ASSERT_FALSE(hub->lczlockdown);
    devices::DoorScript* door = checkpointDoor("checkpoint1");
    const engine::Vec3 at = door->transform().position();
    // Points from the door to the middle of its room. With a direction of (0, 0, 1) the player is
    // put at the door's position plus (0, 1, 2), which is on the room's side and one unit up.
    const engine::Vec3 inward = (room("checkpoint1")->transform().position() - at).normalized();
    player->transform().setPosition(at + engine::Vec3{inward.x * 2, 1, inward.z * 2});
    player->getComponent<world::Enable_Disable>()->Check();
    runFor(0.5);
    auto* recorded = audio.backendAs<engine::RecordingAudioBackend>();
    // Remembers how many events were recorded before the door is used, so that the list compared
    // at the end holds only what the door played from here on.
    const std::size_t before = recorded->events().size();
    // Sets the value that using a level 1 card would set, so the test needs no inventory.
    hub->UseKeyCard = 1;
    door->UseDoor(false);
    const double openedAt = game.world.time().unscaledTime;
    ASSERT_TRUE(door->opened);

    runFor(6.9);
    EXPECT_TRUE(door->opened) << "open for 7 s";
    std::vector<double> sirens;
    // This search is not limited to events after the door was used, so a siren that had sounded
    // earlier would raise the count above one and fail the test.
    for (const engine::RecordedVoice& v : recorded->voicesOf(door->gameObject().name()))
        if (v.clip == "LockroomSiren") sirens.push_back(v.startedAt - openedAt);
    ASSERT_EQ(sirens.size(), 1u);
    // The door stays open for 7 s and the siren comes 2 s before it shuts: 7 - 2 = 5 s after
    // opening.
    EXPECT_NEAR(sirens[0], 5.0, 0.05);
    // Together with the 6.9 s above this makes 7.1 s, so the two checks close in on the 7 s mark
    // from both sides.
    runFor(0.2);
    EXPECT_FALSE(door->opened) << "it shut by itself";
    const std::vector<std::string> heard = recorded->clipsStartedOn(door->gameObject().name(), before);
    // The exact order is compared: the same clip plays for opening and for shutting, with a single
    // siren between them.
    EXPECT_EQ(heard, (std::vector<std::string>{"DoorCheckpoint", "LockroomSiren", "DoorCheckpoint"}));
}

TEST_F(PlayedScene, TheAlarmSoundsUntilThePlayerWalksOutOfTheStartRoom) {
    engine::GameObject* alarmObject = game.world.findWithTag("start");
    ASSERT_NE(alarmObject, nullptr);
    auto* alarm = alarmObject->getComponent<world::StartBreachAlarm2>();
    ASSERT_NE(alarm, nullptr);
    runFor(1);
    EXPECT_TRUE(playing(alarm->alarmSource.get()));
    EXPECT_EQ(clipOf(alarm->alarmSource.get()), "Alarm");

    engine::GameObject* doorway = game.world.find(world::kAlarmStopMarker);
    ASSERT_NE(doorway, nullptr);
    // The marker must lie on the alarm object, because the test later moves the player to the
    // marker and expects that to silence this very alarm.
    ASSERT_LT(engine::distance(alarmObject->transform().position(), doorway->transform().position()), 0.01f);
    // The player starts outside the volume and the alarm keeps sounding there.
    runFor(3);
    EXPECT_TRUE(playing(alarm->alarmSource.get()));
    player->transform().setPosition(doorway->transform().position());
    runFor(0.2);
    EXPECT_FALSE(playing(alarm->alarmSource.get()));
}

TEST_F(PlayedScene, TheHubPlaysItsStopHidingSoundOnASourceTheCullingLeavesAlone) {
    ASSERT_NE(hub->stopHidingSource.get(), nullptr);
    EXPECT_NE(clipOf(hub->stopHidingSource.get()).find("Horror15"), std::string::npos);
    EXPECT_EQ(hub->gameObject().name(), "Templates");
    // Far from the hub, the culling still leaves the hub's and the music player's sources on.
    player->transform().setPosition(hub->transform().position() + engine::Vec3{200, 0, 200});
    // The offset of 200 along both axes puts the player about 283 units from the hub, and the
    // check applies the culling for that distance right away.
    player->getComponent<world::Enable_Disable>()->Check();
    EXPECT_TRUE(hub->stopHidingSource->enabled());
    EXPECT_TRUE(game.world.findObjectOfType<world::Ambience>()->aud->enabled());
}

TEST_F(PlayedScene, TheLampsNearThePlayerFlicker) {
    const engine::Vec3 at = player->transform().position();
    const world::LightFlares* nearest = nullptr;
    for (const world::LightFlares* f : game.world.findObjectsOfType<world::LightFlares>())
        if (!nearest || engine::distance(f->transform().position(), at) < engine::distance(nearest->transform().position(), at))
            nearest = f;
    ASSERT_NE(nearest, nullptr);
    const auto* flare = nearest->gameObject().getComponent<engine::LensFlare>();
    ASSERT_NE(flare, nullptr);
    std::vector<float> greys;
    // Ten samples 0.1 s apart cover one second of flicker.
    for (int i = 0; i < 10; ++i) {
        runFor(0.1);
        EXPECT_EQ(flare->color.r, flare->color.g);
        EXPECT_EQ(flare->color.r, flare->color.b);
        EXPECT_EQ(flare->color.a, 255.0f);
        // The small allowance keeps float rounding at the lower bound from failing the test.
        EXPECT_GE(flare->color.r, 0.7f - 1e-5f);
        EXPECT_LE(flare->color.r, 1.0f);
        greys.push_back(flare->color.r);
    }
    // The lowest and highest grey differ as soon as one sample changes; a steady lamp would pass
    // all the range checks above and fail only here.
    EXPECT_NE(*std::min_element(greys.begin(), greys.end()), *std::max_element(greys.begin(), greys.end()));
}

TEST_F(PlayedScene, TheStatuesTeleportPointsLeaveTheSearchesForAWhileWhenUsed) {
    std::vector<engine::GameObject*> points = game.world.findGameObjectsWithTag(world::kTeleportPointTag);
    ASSERT_FALSE(points.empty());
    for (engine::GameObject* point : points) EXPECT_NE(point->getComponent<world::TimeDisabler>(), nullptr) << point->name();
    // The nearest, whose room stays shown while the player stands still.
    engine::GameObject* used = points.front();
    const engine::Vec3 at = player->transform().position();
    for (engine::GameObject* p : points)
        if (engine::distance(p->transform().position(), at) < engine::distance(used->transform().position(), at)) used = p;
    used->getComponent<world::TimeDisabler>()->StartTimer();
    // The vector was filled before the timer started, so its size is still the full count, and
    // exactly one point may be missing from a new search.
    EXPECT_EQ(game.world.findGameObjectsWithTag(world::kTeleportPointTag).size(), points.size() - 1);
    // Just over 30 s, after which the point must carry its tag again.
    runFor(30.1);
    EXPECT_TRUE(used->compareTag(world::kTeleportPointTag));
}

}  // namespace

TEST_F(PlayedScene, TheMixOfTheOpeningSecondsNeverReachesFullScale) {
    // The outbreak's first seconds, running: the alarm, the music, the zone's
    // loop, the announcements, the player's steps and breath all at once.
    auto& heard = *audio.backendAs<engine::RecordingAudioBackend>();
    // Shift is down for a single step, while W stays held through all the windows below.
    game.input->pressKey(engine::KeyCode::LeftShift);
    game.world.step(engine::World::kHeadlessStep);
    game.input->releaseKey(engine::KeyCode::LeftShift);
    game.input->pressKey(engine::KeyCode::W);
    float loudest = 0;
    std::size_t crowd = 0;
    // Forty windows of 0.25 s cover the first 10 s of movement; each mix is as long as the stretch
    // just played.
    for (int window = 0; window < 40; ++window) {
        runFor(0.25);
        crowd = std::max(crowd, heard.voices().size());
        for (float s : heard.mixDown(0.25, 22050)) {
            loudest = std::max(loudest, std::fabs(s));
            // Fatal, so the test ends at the first sample that reaches full scale instead of
            // reporting thousands of them.
            ASSERT_LT(std::fabs(s), 1.0f) << "a clipped sample " << window * 0.25 << " s into play, with "
                                          << heard.voices().size() << " voices sounding";
        }
    }
    game.input->releaseKey(engine::KeyCode::W);
    // These two checks keep the test from passing for the wrong reason: a mix with few voices or
    // hardly any sound would stay below full scale without proving anything.
    EXPECT_GE(crowd, 4u) << "not a busy moment";
    EXPECT_GT(loudest, 0.3f) << "the mix is nearly silent";
}
