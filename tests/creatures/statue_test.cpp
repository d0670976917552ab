// The statue: frozen while seen, its chase and kill, its sighting stings, the
// blink, the squad's box, its wander and its relocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "creature_scene.hpp"
#include "engine/platform/log.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV173AI;

// Matches whole names, so Horror1 is not found in a list that holds just Horror10. The sting test
// uses it to accept one of several clips where the choice is not fixed.
bool started(const std::vector<std::string>& clips, const std::string& name) {
    return std::find(clips.begin(), clips.end(), name) != clips.end();
}

// The player at the origin looking along +z, the statue `ahead` units in front of it.
struct Standoff : Scene {
    explicit Standoff(float ahead = 12) {
        bake();
        addPlayer({0, 0, 0});
        statue = &addStatue({0, 0, ahead});
        world.runFrames(2);
        // Taken after the first two frames, so that settling on the ground is not counted as
        // movement.
        start = statue->transform().position();
    }
    // The way from the start to the present place, not the path walked: a statue that went off and
    // came back would show nearly zero.
    float moved() const { return flat(statue->transform().position(), start); }

    ZEV173AI* statue = nullptr;
    Vec3 start;
};

// One counting camera is enough to freeze the statue, be it the player's or a soldier's, and a
// black screen does not take the player's camera out. canMove set to false holds it even when
// nobody looks.
TEST(Statue, MovesOnlyWhileNoCountingCameraSeesIt) {
    struct Case {
        const char* what;
        float playerYaw;
        bool eyesShut;
        bool soldierCamera;
        bool canMove;
        bool moves;
    };
    const Case cases[] = {
        {"in the player's view", 0, false, false, true, false},
        {"behind the player", 180, false, false, true, true},
        {"in view behind a black screen", 0, true, false, true, false},
        {"behind the player, in a soldier's camera", 180, false, true, true, false},
        {"eyes shut, in a soldier's camera", 0, true, true, true, false},
        {"behind the player but held", 180, false, false, false, false},
    };
    for (const Case& c : cases) {
        Standoff s;
        s.turnPlayer(c.playerYaw);
        s.player.blink->blscreentime = c.eyesShut;
        s.statue->canMove = c.canMove;
        if (c.soldierCamera) {
            auto& soldier = s.world.createObject("SoldierEye");
            // Off to the side at x 10 and level with the statue along z, so this camera sees it
            // whichever way the player is turned.
            soldier.transform().setPosition({10, 1.5f, 12});
            soldier.transform().lookAt(s.statue->transform().position());
            soldier.addComponent<engine::Camera>();
        }
        s.world.runFor(0.8);
        // seePlayer is the statue's sight of the player, not the reverse, so it is true in the
        // frozen and the held cases too.
        EXPECT_TRUE(s.statue->seePlayer) << c.what;
        EXPECT_EQ(s.moved() > 1, c.moves) << c.what << " moved " << s.moved();
        // The volume follows the movement: a frozen statue is silent at 0.
        EXPECT_FLOAT_EQ(s.statue->audiomoving->volume(), c.moves ? ZEV173AI::kMovingVolume : 0) << c.what;
    }
}

TEST(Statue, StandsTheMomentItIsSeenWithoutSliding) {
    // Far enough that a quarter second at full speed does not bring it to the player and end the
    // chase.
    Standoff s(25);
    s.turnPlayer(180);
    s.world.runFor(0.75);  // sighted at the tick, then a quarter second at full speed
    // Without this the test would prove nothing, since a statue that was already slow could stop
    // without sliding.
    ASSERT_GT(s.statue->agent->velocity().magnitude(), 20.0f);
    s.turnPlayer(0);
    s.world.runFrames(2);  // the next drawing sees it, the frame after stops it
    // Measured after the stop has taken effect; what is tested is that no leftover speed carries
    // it further.
    const Vec3 seenAt = s.statue->transform().position();
    s.world.runFor(0.5);
    EXPECT_LT(flat(s.statue->transform().position(), seenAt), 1e-3f);
}

// The body is hidden for about 0.3 s: still gone after 0.28 s, back after 0.34 s. Meanwhile the
// statue covers more than 2 units although the player faces it all the time.
TEST(Statue, ABlinkHidesItForAMomentAndLetsItCloseIn) {
    Standoff s(20);
    // Time for the statue to sight the player first; it has not moved yet, so the distance
    // measured later belongs to the blink.
    s.world.runFor(0.6);
    ASSERT_TRUE(s.statue->seePlayer);
    ASSERT_LT(s.moved(), 0.01f);
    s.statue->BlinkMoveZEV173();
    EXPECT_FALSE(s.statue->body()->enabled());
    s.world.runFor(0.28);
    EXPECT_FALSE(s.statue->body()->enabled());
    const float during = s.moved();
    EXPECT_GT(during, 2.0f);
    s.world.runFor(0.06);
    EXPECT_TRUE(s.statue->body()->enabled());
    s.world.runFor(0.1);  // seen again from the next drawing on
    const Vec3 held = s.statue->transform().position();
    s.world.runFor(1.0);
    EXPECT_LT(flat(s.statue->transform().position(), held), 0.01f);

    // A held statue ignores the blink altogether, so its body is not hidden either.
    s.statue->canMove = false;
    s.statue->BlinkMoveZEV173();
    EXPECT_TRUE(s.statue->body()->enabled());
}

// Nothing is called by hand here: the sighting, the chase and the kill all have to follow from the
// world's own steps.
TEST(Statue, ReachesAndKillsAPlayerItDoesNotSee) {
    Standoff s;
    s.turnPlayer(180);
    // Set before the chase because the death text is chosen by the room at the moment of the kill.
    s.hub->roomName = "lockroom";
    auto& hits = s.player.health->bloodlessHits;
    for (int i = 0; i < 100 && hits.empty(); ++i) s.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], std::make_pair(ZEV173AI::kKillAmount, std::string(ZEV173AI::kDeathTapes)));
    EXPECT_LE(engine::distance(s.statue->transform().position(), s.player.object->transform().position()), ZEV173AI::kKillReach);
    const std::vector<std::string> snaps = s.clipsStartedOn("Snap");
    ASSERT_EQ(snaps.size(), 1u);
    // rfind with position 0 looks for the prefix at the very start, so the number of the snap that
    // was picked does not matter.
    EXPECT_EQ(snaps[0].rfind("NeckSnap", 0), 0u);

    // The dead are not killed again.
    s.player.health->Bloodloss = 100;
    s.world.runFor(1.0);
    EXPECT_EQ(hits.size(), 1u);
}

// The reach is inclusive here: 1.8 kills and 1.81 does not. A room without a text of its own, the
// empty name included, gets kDeathAssumed. A player with Bloodloss at 100 or in god mode is left
// alone even at 1.
TEST(Statue, KillsAtItsReachWithTheTextOfTheRoom) {
    struct Case {
        const char* room;
        float distance;
        float bloodloss;
        bool godmode;
        const char* text;  // none: no kill
    };
    const Case cases[] = {
        {"lockroom", 1.8f, 0, false, ZEV173AI::kDeathTapes},
        {"room2closets", 1.0f, 0, false, ZEV173AI::kDeathTapes},
        {"room2cafeteria", 1.0f, 0, false, ZEV173AI::kDeathTapes},
        {"room2doors", 1.0f, 0, false, ZEV173AI::kDeathDuct},
        {"room2pd", 1.0f, 0, false, ZEV173AI::kDeathAssumed},
        {"", 1.0f, 0, false, ZEV173AI::kDeathAssumed},
        {"lockroom", 1.81f, 0, false, nullptr},
        {"lockroom", 1.0f, 100, false, nullptr},
        {"lockroom", 1.0f, 0, true, nullptr},
    };
    for (const Case& c : cases) {
        Standoff s;
        s.hub->roomName = c.room;
        s.player.health->Bloodloss = c.bloodloss;
        s.player.health->godmode = c.godmode;
        // Whole coordinates but for the distance itself, so that 1.8 comes out as 1.8.
        const Vec3 at{0, s.statue->transform().position().y, 0};
        s.statue->transform().setPosition(at);
        s.player.object->transform().setPosition(at + Vec3{0, 0, c.distance});
        // Called directly before any frame runs, so both stand exactly where they were put and the
        // distance is the case's.
        s.statue->MoveTowardsTarget();
        const auto& hits = s.player.health->bloodlessHits;
        EXPECT_EQ(hits.size(), c.text ? 1u : 0u) << c.room << " " << c.distance;
        // The text is read only when a hit was recorded, so a failed count above does not lead to
        // reading an empty list.
        if (c.text && !hits.empty()) {
            EXPECT_EQ(hits[0].second, c.text) << c.room;
        }
        s.world.runFrames(1);
        EXPECT_EQ(s.clipsStartedOn("Snap").size(), c.text ? 1u : 0u) << c.room << " " << c.distance;
    }
}

// A held statue in view, the player moved to each distance in turn, each a new sighting.
std::vector<std::string> stingsAt(std::initializer_list<float> distances, double pause = 0) {
    Standoff s;
    // Held so that it cannot walk towards the player and change the distance under test.
    s.statue->canMove = false;
    for (float d : distances) {
        s.player.object->transform().setPosition(s.statue->transform().position() + Vec3{0, 0, -d});
        // A sighting is marked as played once; clearing the mark makes the next frames count as a
        // new sighting.
        s.statue->horrorPlayed = false;
        s.world.runFrames(2);
        // The pause follows each distance, so with two distances it is the time between the two
        // sightings.
        if (pause > 0) s.world.runFor(pause);
    }
    return s.clipsStartedOn("Horror");
}

// The ordinary sting needs a distance below 4.2 and a minute since the last one: 30 s apart gives
// one, 61 s apart gives two. Each call builds a new scene, so no minute carries over from the call
// before.
TEST(Statue, StingsASightingAtMostOnceAMinuteAndWhenFoundSuddenlyClose) {
    EXPECT_EQ(stingsAt({4.19f}), std::vector<std::string>{"Horror3"});
    EXPECT_TRUE(stingsAt({4.2f}).empty());
    EXPECT_EQ(stingsAt({4.0f, 4.0f}, 30), std::vector<std::string>{"Horror3"});
    EXPECT_EQ(stingsAt({4.0f, 4.0f}, 61).size(), 2u);

    // No pause here, so the second sighting falls well within the minute and a second clip can
    // only be the close sting.
    const std::vector<std::string> close = stingsAt({3.0f, 2.0f});
    ASSERT_EQ(close.size(), 2u);  // the minute's sting at 3.0, then the close one
    const std::vector<std::string> closeOnes = {"Horror1", "Horror2", "Horror9", "Horror10", "Horror14"};
    EXPECT_TRUE(started(closeOnes, close[1])) << close[1];
    // This also ends at 2.0 but comes from 2.5 instead of 3.0, so the earlier distance matters:
    // the step is too small to count as sudden.
    EXPECT_EQ(stingsAt({2.5f, 2.0f}), std::vector<std::string>{"Horror3"});
}

// Cutting the lists short must cost the sounds and nothing else. The kill still lands without a
// snap, and a close sighting passes without a sting.
TEST(Statue, ShortSoundListsPlayNothing) {
    Scene s;
    // The lists are taken when the statue starts.
    s.files->SelectedMod.sounds.HorrorSFX.resize(3);
    s.files->SelectedMod.sounds.NeckSnapSFX.clear();
    s.bake();
    s.addPlayer({0, 0, 0}, 180);
    ZEV173AI& statue = s.addStatue({0, 0, 3});
    s.world.runFor(1.0);
    // Checked first, because the missing snap below means something only if a kill took place.
    EXPECT_FALSE(s.player.health->bloodlessHits.empty());
    EXPECT_TRUE(s.clipsStartedOn("Snap").empty());
    s.turnPlayer(0);
    // Opens the way for a new sighting, so the silence does not come from one that was already
    // marked as played.
    statue.horrorPlayed = false;
    s.world.runFrames(3);
    EXPECT_TRUE(s.clipsStartedOn("Horror").empty());
}

// The box switches off the agent and the collider, so from then on the statue is moved by
// following the soldier. It walks at 3 units a second, jumps when left far behind and stays put
// when the soldier is close.
TEST(Statue, InItsBoxItFollowsItsSoldier) {
    Standoff s;
    auto& soldier = s.world.createObject("Soldier").addComponent<engine::Camera>();
    // A counting camera on the soldier could freeze the statue; this one is there just to be
    // followed.
    soldier.countsForVisibility = false;
    soldier.transform().setPosition({5, 0, 5});
    s.statue->ContBox(soldier);
    EXPECT_TRUE(s.statue->captured);
    EXPECT_FALSE(s.statue->canMove);
    EXPECT_TRUE(s.statue->cont_box->activeSelf());
    EXPECT_FALSE(s.statue->agent->enabled());
    EXPECT_FALSE(s.statue->gameObject().getComponent<engine::CapsuleCollider>()->enabled());
    // The box takes the soldier's place at once, 1 unit higher than the soldier.
    EXPECT_LT(engine::distance(s.statue->transform().position(), {5, 1, 5}), 1e-4f);

    soldier.transform().setPosition({5, 0, 15});
    s.world.runFor(1.0);
    // From z 5, one second at 3 units a second ends at 8, although the soldier is already at 15.
    EXPECT_NEAR(s.statue->transform().position().z, 8, 0.1f);  // 3 units a second
    soldier.transform().setPosition({5, 0, 70});
    // The soldier is now about 62 units ahead. A single frame closes the gap, which walking could
    // not do.
    s.world.runFrames(1);
    EXPECT_LT(engine::distance(s.statue->transform().position(), {5, 1, 70}), 1e-3f);
    soldier.transform().setPosition({6.5f, 0, 70});
    s.world.runFor(1.0);
    EXPECT_LT(engine::distance(s.statue->transform().position(), {5, 1, 70}), 1e-3f);  // within 2 it stays

    auto& other = s.world.createObject("OtherSoldier").addComponent<engine::Camera>();
    other.countsForVisibility = false;
    other.transform().setPosition({-5, 0, -5});
    // A second call while already boxed hands the statue over to the other soldier and moves it
    // there immediately.
    s.statue->ContBox(other);
    EXPECT_LT(engine::distance(s.statue->transform().position(), {-5, 1, -5}), 1e-4f);
    s.statue->BlinkMoveZEV173();  // a boxed statue no longer moves at a blink
    EXPECT_TRUE(s.statue->body()->enabled());
    EXPECT_TRUE(s.player.health->bloodlessHits.empty());
}

// The wall between them at z 5 keeps the statue from sighting the player, so the speed and the
// sound that follow belong to the wander and not to a chase.
TEST(Statue, OutOfSightItDriftsAtACrawlForTenSeconds) {
    Scene s;
    s.addWall(5, -20, 20);
    s.bake();
    s.addPlayer({0, 0, 0}, 180);
    ZEV173AI& statue = s.addStatue({0, 0, 10});
    // A negative time stands for no wander yet, as the world's clock never goes below zero.
    double began = -1;
    for (int i = 0; i < 3000 && began < 0; ++i) {
        s.world.step(engine::World::kHeadlessStep);
        // An exact comparison works because the speed is set to this very constant, not computed.
        if (statue.agent->speed() == ZEV173AI::kWanderSpeed) began = s.world.time().time;
    }
    ASSERT_GE(began, 0) << "no wander began";
    EXPECT_FALSE(statue.seePlayer);
    EXPECT_FLOAT_EQ(statue.audiomoving->volume(), ZEV173AI::kMovingVolume);
    EXPECT_FALSE(statue.agent->isStopped());
    while (s.world.time().time < began + ZEV173AI::kWanderSeconds + 0.05) s.world.step(engine::World::kHeadlessStep);
    // The loop above runs to 0.05 s past the end of the wander, so the stop and the silence are
    // checked just after they are due.
    EXPECT_TRUE(statue.agent->isStopped());
    EXPECT_FLOAT_EQ(statue.audiomoving->volume(), 0);
    EXPECT_TRUE(s.player.health->bloodlessHits.empty());
}

TEST(Statue, StartingItRegistersWithThePlayersZoom) {
    Standoff s;
    EXPECT_EQ(s.player.zoom->zev173, s.statue);
    EXPECT_EQ(s.statue->transform().localScale(), Vec3(ZEV173AI::kScale, ZEV173AI::kScale, ZEV173AI::kScale));
    // The loop plays from the start and is not stopped when the statue stands; its volume alone
    // makes it heard or silent.
    EXPECT_TRUE(s.statue->audiomoving->isPlaying());
    EXPECT_TRUE(s.statue->audiomoving->loop());
}

// The bench covers x from -6 to 6 and z from 5.5 to 6.5, right across the straight line from 12 to
// 0, so the statue must go out past x 6 on one side to reach the player.
TEST(Statue, ChasesOnTheNavigationMeshAroundWhatStandsInItsWay) {
    Scene s;
    // Low enough for the sight line to pass over, too high to step over.
    s.addBox("Bench", {0, 0.3f, 6}, {12, 0.6f, 1});
    s.bake();
    s.addPlayer({0, 0, 0}, 180);
    creatures::ZEV173AI& statue = s.addStatue({0, 0, 12});
    float widest = 0;
    bool crossedTheBench = false;
    auto& hits = s.player.health->bloodlessHits;
    // Ends at the first hit; the step limit makes a statue that gets stuck fail the first check
    // below.
    for (int i = 0; i < 200 && hits.empty(); ++i) {
        s.world.step(engine::World::kHeadlessStep);
        const Vec3 at = statue.transform().position();
        widest = std::max(widest, std::fabs(at.x));
        // This is the bench's own footprint, tested after each step, so a path through it is
        // noticed even if the kill succeeds.
        if (std::fabs(at.z - 6) < 0.5f && std::fabs(at.x) < 6) crossedTheBench = true;
    }
    EXPECT_FALSE(hits.empty()) << "it got round";
    EXPECT_GT(widest, 6.0f);
    EXPECT_FALSE(crossedTheBench);
}

}  // namespace
}  // namespace creaturetest
