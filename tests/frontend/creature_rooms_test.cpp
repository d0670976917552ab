// The second share of creatures in a generated facility: each is in the game,
// or comes into it when the player enters its room, and each does to the
// player what it does there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "creatures/zev008.hpp"
#include "creatures/zev066.hpp"
#include "creatures/zev372_ai.hpp"
#include "creatures/zev860_ai.hpp"
#include "creatures/zev939_ai.hpp"
#include "creatures/zev966_ai.hpp"
#include "devices/lever.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/graphic.hpp"
#include "facility_run.hpp"
#include "player/blink.hpp"
#include "player/first_person_controller.hpp"
#include "player/health.hpp"
#include "world/culling/enable_disable.hpp"

namespace {

using frontendtest::FacilityRun;

// Every test starts its own game with the same seed, so the facility's layout can be relied on
// while no creature's state carries over. The helpers put the player somewhere, turn the player or
// let time pass until a condition holds.
struct CreatureRooms : ::testing::Test {
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the bodies may count on a
        // started game.
        ASSERT_EQ(game.contentError, "");
        game.startUp();
        ASSERT_TRUE(game.startNewGame("creatures", "42"));
        game.waitForTap();
        ASSERT_TRUE(game.screen()->WaitForPlayer);
        game.tap();
        game.holdTheStatue();
    }
    // The placed room of that name.
    engine::GameObject* room(std::string_view name) {
        for (auto* r : game.world.findObjectsOfType<mapgen::Rooms>(true))
            if (r->gameObject().name() == name || r->roomName == name) return &r->gameObject();
        return nullptr;
    }
    void walkInto(engine::GameObject& where) { standAt(where.transform().position()); }
    // The player put down on the floor at a point, with the culling seeing it there.
    void standAt(engine::Vec3 at) {
        game.player()->transform().setPosition(at + engine::Vec3{0, 1, 0});
        if (auto* culling = game.player()->getComponent<world::Enable_Disable>()) culling->Check();
        for (int i = 0; i < 10; ++i) game.world.step(engine::World::kHeadlessStep);
    }
    // Turns the player about the vertical axis only, ignoring height. A target straight along +z
    // gives 0 degrees, one along +x gives 90.
    void face(engine::Vec3 target) {
        engine::GameObject* player = game.player();
        const engine::Vec3 d = target - player->transform().position();
        const engine::Quat facing = engine::Quat::euler(0, std::atan2(d.x, d.z) * engine::kRadToDeg, 0);
        // The mouse look holds a target rotation of its own, so it is set along with the
        // transform; turning just the transform could be undone by the controller.
        player->getComponent<player::FirstPersonController>()->m_MouseLook.m_CharacterTargetRot = facing;
        player->transform().setRotation(facing);
    }
    // Steps until the condition holds, for at most that long; whether it came to hold.
    template <class Condition>
    bool runUntil(double seconds, Condition holds) {
        const int frames = static_cast<int>(seconds / engine::World::kHeadlessStep);
        for (int i = 0; i < frames; ++i) {
            if (holds()) return true;
            game.world.step(engine::World::kHeadlessStep);
        }
        return holds();
    }
    // Distance on the floor plan, without height: (3, 9, 4) is 5 from the origin.
    static float flat(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // Dereferences without a check, so the player and the health component must exist; an inactive
    // child is found too.
    player::Health& health() { return *game.player()->getComponentInChildren<player::Health>(true); }
    FacilityRun game{true};  // with the generated clips: the creatures are heard
};

// The searches here include inactive objects, because the creatures' rooms may be asleep far from
// the player.
TEST_F(CreatureRooms, EachCreatureOfTheFacilityIsPlacedWhereItLives) {
    auto* rolling = game.world.findObjectOfType<creatures::ZEV066>(true);
    ASSERT_TRUE(rolling);
    EXPECT_EQ(rolling->player.get(), game.player()) << "the spawner hands it the player";
    auto* chamber = game.world.findObjectOfType<creatures::ZEV008>(true);
    ASSERT_TRUE(chamber);
    EXPECT_EQ(chamber->gameObject().name(), creatures::ZEV008::kScriptName);
    EXPECT_TRUE(chamber->gameObject().getComponentInParent<mapgen::Rooms>()->gameObject().compareTag("008"));
    EXPECT_TRUE(chamber->door && chamber->zev008lever && chamber->scientist && chamber->teleportPoint);
    EXPECT_EQ(chamber->zev173points.size(), 2u);
    EXPECT_FLOAT_EQ(chamber->zev008lever->rotationX, creatures::ZEV008::kOpenAngle);
    const auto hunters = game.world.findObjectsOfType<creatures::ZEV939AI>(true);
    ASSERT_EQ(hunters.size(), 4u) << "all four of them";
    // Sets keep distinct values only: four hunters sharing three voice numbers leave three
    // entries, while four different starting points leave four.
    std::set<int> voices, starts;
    for (auto* hunter : hunters) {
        EXPECT_EQ(hunter->waypoints.size(), 4u);
        EXPECT_TRUE(hunter->way) << "on its loop";
        voices.insert(hunter->number);
        starts.insert(hunter->wayp);
    }
    EXPECT_EQ(voices, (std::set<int>{0, 1, 2})) << "the three voice sets";
    EXPECT_EQ(starts.size(), 4u) << "spread over the loop";
    ASSERT_TRUE(game.world.findObjectOfType<creatures::ZEV860AI>(true));
    EXPECT_TRUE(game.world.findObjectOfType<creatures::ZEV860AI>(true)->spawnpoint);
}

TEST_F(CreatureRooms, TheDartingAndTheInvisibleCreaturesComeWithThePlayersFirstEntryIntoTheirRooms) {
    EXPECT_TRUE(game.world.findObjectsOfType<creatures::ZEV372AI>(true).empty());
    EXPECT_TRUE(game.world.findObjectsOfType<creatures::ZEV966AI>(true).empty());
    engine::GameObject* pj = room("roompj");
    engine::GameObject* chamber = room("room966");
    ASSERT_TRUE(pj && chamber);
    // The first room is entered twice with another visit in between, so a creature made on each
    // entry would give two instead of one.
    walkInto(*pj);
    walkInto(*chamber);
    walkInto(*pj);
    EXPECT_EQ(game.world.findObjectsOfType<creatures::ZEV372AI>(true).size(), 1u);
    const auto invisible = game.world.findObjectsOfType<creatures::ZEV966AI>(true);
    EXPECT_EQ(invisible.size(), 3u) << "one at each spawn point of the chamber";
    for (auto* creature : invisible) {
        EXPECT_FALSE(creature->bodyShown()) << "unseen without night vision";
        EXPECT_EQ(creature->transform().parent(), nullptr) << "free of its room";
    }
}

// Runs in two phases: three seconds without input, in which no hunter may leave its path, and then
// a short move that must start the hunt and end in the player's death.
TEST_F(CreatureRooms, TheHuntersLetAStillPlayerBeAndHuntAndBiteOneWhoMoves) {
    engine::GameObject* storage = room("room3storage");
    ASSERT_TRUE(storage);
    // In the middle of their loop, away from the way they walk.
    standAt(storage->transform().transformPoint({0, 0, -2.5f}));
    // Leaves out inactive hunters, so finding all four also shows that the culling has woken the
    // room.
    const auto hunters = game.world.findObjectsOfType<creatures::ZEV939AI>();
    ASSERT_EQ(hunters.size(), 4u) << "the room is in play";
    game.world.runFor(3);
    for (auto* hunter : hunters) EXPECT_TRUE(hunter->way) << "a player who gives no input is never heard";
    EXPECT_EQ(health().Bloodloss, 0);

    game.input->pressKey(engine::KeyCode::W);
    // A hunter that no longer follows its path is taken as hunting. One of the four is enough, and
    // the condition is tried at each step so that a brief change isn't missed.
    EXPECT_TRUE(runUntil(1, [&] { return std::any_of(hunters.begin(), hunters.end(), [](auto* h) { return !h->way; }); }))
        << "moving within ten starts a hunt";
    game.input->releaseKey(engine::KeyCode::W);
    EXPECT_TRUE(runUntil(20, [&] { return health().Bloodloss >= 100; })) << "bitten until dead";
    // The death text shows that the hunters caused the death, since other sources can raise blood
    // loss as well.
    EXPECT_EQ(health().deathMSG, creatures::ZEV939AI::kDeathText);
}

TEST_F(CreatureRooms, TheRollingCreatureRollsAboutAndIsHeard) {
    auto* rolling = game.world.findObjectOfType<creatures::ZEV066>(true);
    ASSERT_TRUE(rolling && rolling->sounds && rolling->roll);
    // Taken before the player is put into the room, so movement made during those steps counts
    // too.
    const engine::Vec3 start = rolling->transform().position();
    // In the room it was let out in, so that the culling keeps it in play.
    engine::GameObject* spawn = game.world.find("ZEV066Spawn");
    ASSERT_TRUE(spawn);
    walkInto(spawn->getComponentInParent<mapgen::Rooms>()->gameObject());
    // The two sounds belong to different moments, rolling and standing, so each is remembered once
    // seen. The result of the wait is ignored because each flag is checked below with its own
    // message.
    bool rolled = false, heard = false;
    runUntil(90, [&] {
        // The sound has to play while the creature is more than 1 away from its start, so neither
        // a sound on the spot nor a silent slide is enough.
        rolled = rolled || (rolling->roll->isPlaying() && flat(rolling->transform().position(), start) > 1);
        heard = heard || (rolling->sounds->isPlaying() && rolling->sounds->clip());
        return rolled && heard;
    });
    EXPECT_TRUE(rolled) << "it rolls off over the navigation mesh with its rolling sound";
    EXPECT_TRUE(heard) << "standing, it makes its noise";
}

// Goes through the creature's whole appearance: idle while the eyes are open, out during a black
// screen, still while the player looks away, and off once it is faced.
TEST_F(CreatureRooms, TheDartingCreatureComesOutBesideThePlayerUnderABlackScreenAndDartsOffWhenSeen) {
    engine::GameObject* pj = room("roompj");
    ASSERT_TRUE(pj);
    walkInto(*pj);
    auto* darting = game.world.findObjectOfType<creatures::ZEV372AI>();
    ASSERT_TRUE(darting);
    game.world.runFor(5);
    EXPECT_TRUE(darting->idle) << "never while the eyes are open";
    auto* blink = game.world.findObjectOfType<player::Blink>();
    // Ten seconds of darkness stand in for a blink and leave the creature time to come out.
    blink->EnableBlackScreenForTime(10);
    ASSERT_TRUE(runUntil(10, [&] { return !darting->idle; }));
    // Read on the very step on which it stops being idle, before it can move on. The upper limit
    // of 2.01 leaves a little room for rounding.
    const engine::Vec3 out = darting->transform().position();
    const float apart = flat(out, game.player()->transform().position());
    EXPECT_GE(apart, 1.5f);
    EXPECT_LE(apart, 2.01f);
    // Behind the player's back it waits where it came out.
    face(game.player()->transform().position() * 2 - out);
    // One second more than the black screen lasts. It must be over first, or standing still would
    // prove nothing about being unseen.
    ASSERT_TRUE(runUntil(11, [&] { return !blink->blscreentime; }));
    game.world.runFor(1);
    EXPECT_LT(engine::distance(darting->transform().position(), out), 0.1f);
    face(out);
    game.world.runFor(0.5);
    // Either the dart is already finished and the creature idle again, or it is more than 1 nearer
    // to its point: from 8 away at first, it must be under 7.
    EXPECT_TRUE(darting->idle || engine::distance(darting->transform().position(), darting->randPos) <
                                     engine::distance(out, darting->randPos) - 1)
        << "seen, it darts towards its point";
}

TEST_F(CreatureRooms, TheInvisibleCreaturesScratchAPlayerWhoStaysCloseWithoutNightVision) {
    engine::GameObject* chamber = room("room966");
    ASSERT_TRUE(chamber);
    walkInto(*chamber);
    game.world.runFrames(5);
    const auto invisible = game.world.findObjectsOfType<creatures::ZEV966AI>();
    ASSERT_FALSE(invisible.empty());
    creatures::ZEV966AI& creature = *invisible.front();
    // Two in front of it, towards the middle of the room, followed wherever it goes.
    const engine::Vec3 middle = chamber->transform().position();
    engine::Vec3 towards = middle - creature.transform().position();
    // The height is dropped before normalising, so the direction is level and has length 1, and
    // twice it is exactly 2 on the floor. It is worked out once and not renewed as the creature
    // moves.
    towards = engine::Vec3{towards.x, 0, towards.z}.normalized();
    // Compared with later instead of 0, as the scratch may show in either value and the player may
    // not start unhurt.
    const float injuries = health().Injuries, bloodloss = health().Bloodloss;
    const bool scratched = runUntil(90, [&] {
        // The player is moved only once the gap passes 2.5, and then back to 2. At 2.4 nothing
        // happens, so the player is not put down anew on each step.
        if (flat(game.player()->transform().position(), creature.transform().position()) > 2.5f) {
            game.player()->transform().setPosition(creature.transform().position() + towards * 2 + engine::Vec3{0, 1, 0});
        }
        return health().Injuries > injuries || health().Bloodloss > bloodloss;
    });
    EXPECT_TRUE(scratched);
    EXPECT_FALSE(creature.bodyShown());
}

// The order of the stages matters: bleeding before the entry, a black screen inside the room, and
// then the lever. Each stage checks the state that the next one starts from.
TEST_F(CreatureRooms, TheInfectionRoomInfectsABleedingPlayerUntilItsLeverSealsItAndTheInfectionGrowsOn) {
    auto* chamber = game.world.findObjectOfType<creatures::ZEV008>(true);
    ASSERT_TRUE(chamber && chamber->zev008lever && chamber->alarm);
    engine::GameObject& room = chamber->gameObject().getComponentInParent<mapgen::Rooms>()->gameObject();
    auto* blink = game.world.findObjectOfType<player::Blink>();
    // It has to be over before the entry, because the end of a black screen inside the room is
    // what breaks the window; otherwise the second flag could be set too early.
    ASSERT_TRUE(runUntil(10, [&] { return !blink->blscreentime; })) << "the black screen play starts with is over";
    health().Bloodloss = 5;
    walkInto(room);
    ASSERT_TRUE(chamber->in_room);
    EXPECT_EQ(chamber->infection, 1) << "bleeding, the player catches it";
    EXPECT_TRUE(chamber->zev173Teleported);
    EXPECT_FALSE(chamber->zev173Teleported2);
    // The end of the next black screen in the room breaks the window.
    blink->EnableBlackScreenForTime(0.5f);
    // A full second covers the half second of darkness and leaves time for its end to be noticed.
    game.world.runFor(1);
    EXPECT_TRUE(chamber->zev173Teleported2);
    EXPECT_TRUE(chamber->window->isPlaying()) << "the glass is heard";
    EXPECT_TRUE(chamber->alarm->isPlaying());
    EXPECT_FALSE(chamber->closed);

    // The lever is set directly, without the player's hand on it, and the two frames after it let
    // the room read the new angle.
    chamber->zev008lever->SetAngle(creatures::ZEV008::kSealedAngle);
    game.world.runFrames(2);
    EXPECT_TRUE(chamber->closed);
    EXPECT_FALSE(chamber->alarm->gameObject().activeSelf()) << "the alarm stops";
    EXPECT_FALSE(chamber->zev008lever->enabled()) << "and the lever is done with";
    game.world.runFor(8);
    // The infection was 1 on entry and must now lie between 2.7 and 3.3. Most of the time between
    // passed with the room sealed, so it goes on growing without the room's help.
    EXPECT_NEAR(chamber->infection, 3, 0.3f) << "sealing stops no infection under way";
    ASSERT_TRUE(chamber->infectOverlay);
    EXPECT_GT(chamber->infectOverlay->color.a, 0) << "the overlay shows it";
}

TEST_F(CreatureRooms, AnInfectedPlayerFarFromTheInfectionRoomStillSeesItPulseAndHearsItsVoices) {
    auto* chamber = game.world.findObjectOfType<creatures::ZEV008>(true);
    ASSERT_TRUE(chamber && chamber->voice);
    engine::GameObject& room = chamber->gameObject().getComponentInParent<mapgen::Rooms>()->gameObject();
    // Goes through all placed rooms and keeps the one furthest from the infection room; the first
    // is taken without comparison. The check for more than 100 guards against a layout in which
    // even that one is near.
    engine::GameObject* far = nullptr;
    for (auto* r : game.world.findObjectsOfType<mapgen::Rooms>(true))
        if (!far || engine::distance(r->transform().position(), room.transform().position()) >
                        engine::distance(far->transform().position(), room.transform().position()))
            far = &r->gameObject();
    ASSERT_GT(engine::distance(far->transform().position(), room.transform().position()), 100.0f);
    // Half a second short of the second voice.
    chamber->infection = 24.5f;
    walkInto(*far);
    // An overlay that exists already costs no step, as the wait is skipped; otherwise it gets up
    // to a second to appear. The samples below read its colour without a further check.
    ASSERT_TRUE(chamber->infectOverlay || runUntil(1, [&] { return chamber->infectOverlay.get() != nullptr; }));
    std::vector<float> alphas;
    // Four samples over two seconds. The lowest and the highest must differ, which an overlay with
    // a constant alpha would fail.
    for (int i = 0; i < 4; ++i) {
        game.world.runFor(0.5);
        alphas.push_back(chamber->infectOverlay->color.a);
    }
    EXPECT_NE(*std::min_element(alphas.begin(), alphas.end()), *std::max_element(alphas.begin(), alphas.end()))
        << "the overlay pulses";
    EXPECT_TRUE(runUntil(2, [&] { return chamber->voice->isPlaying(); })) << "the voice is in the player's head";
    // It started at 24.5, so it has risen by at least 1.5 while the player was far away.
    EXPECT_GE(chamber->infection, 26);
}

}  // namespace
