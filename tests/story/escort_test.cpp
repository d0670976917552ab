/*
 * Plays the walk out of the cell: the guard's refusals and the gas, the escort along the
 * waypoints, the handing over of the document, and the shooting at a player who runs off. The
 * fixture links the two guards, the cell door, the gas, the document and the chamber trigger to
 * each other, and each test then overrides the few fields it needs. Guards judge the player by
 * distance, so the tests move the player by hand and step the world for the guards to react.
 * Timing is read from the audio events and from the list of hits. The Opening test joins the same
 * pieces through their own triggers from start to end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "devices/scripted_triggers.hpp"
#include "intro_scene.hpp"
#include "story/intro/intro_door.hpp"
#include "story/intro/intro_guard.hpp"
#include "story/intro/intro_guard2.hpp"
#include "story/intro/zev173_event.hpp"
#include "world/intro/trigger_behind_door.hpp"

using namespace storytest;

namespace {

using engine::Vec3;

// The cell block: the escort guard and the second guard behind it, the escort's route of five
// waypoints along -z, the cell door, the gas and the document, and the door trigger the
// document's taking releases.
struct Escort : IntroScene {
    story::IntroGuard* guard = nullptr;
    story::IntroGuard2* second = nullptr;
    story::IntroDoor* door = nullptr;
    engine::GameObject* gas = nullptr;
    engine::GameObject* document = nullptr;
    devices::TriggerDoor* chamberTrigger = nullptr;
    // Animation is checked by comparing clip pointers, so the guards must be given these very
    // objects and not clips of equal name.
    engine::AnimationClipPtr walk = pose("walk"), idle = pose("idle"), paperShow = pose("paperShow"),
                             paperHide = pose("paperHide"), shoot = pose("shoot");

    Escort() {
        auto& body = guardBody("Guard", {0, 0, 0});
        guard = &body.addComponent<story::IntroGuard>();
        guard->CommunicationSource = body.getComponent<engine::AudioSource>();
        guard->walk = walk;
        guard->idle = idle;
        guard->paperShow = paperShow;
        guard->paperHide = paperHide;
        guard->shoot = shoot;
        // The waypoints lie at z -4, -8, -12, -16 and -20, so the walk leads away from the cell
        // and a player behind the guard is on its +z side.
        for (int k = 1; k <= 5; ++k) guard->Waypoints.emplace_back(&point("Waypoint", {0, 0, -4.0f * k}));
        document = &world.createObject("doc173");
        document->setActive(false);
        guard->doc173 = document;
        chamberTrigger = &world.createObject("ChamberTrigger").addComponent<devices::TriggerDoor>();
        // The guard holds this link so that it can set guardhere on the trigger once the document
        // has been taken.
        guard->ddd = chamberTrigger;
        auto& leaf = world.createObject("CellDoor");
        leaf.addComponent<engine::AudioSource>();
        door = &leaf.addComponent<story::IntroDoor>();
        door->Timer = 1000;  // the door's own opening plays no part here
        door->collider = &world.createObject("Blocker");
        door->collider->setActive(false);
        guard->intDoor = door;
        gas = &world.createObject("Gas");
        gas->addComponent<story::IntroSmoke>();
        // Begins switched off, because the guard starts the gas by activating this object; a test
        // sees the release as activeSelf turning true.
        gas->setActive(false);
        guard->smoke = gas;

        auto& body2 = guardBody("Guard2", {0, 0, 3});
        second = &body2.addComponent<story::IntroGuard2>();
        second->CommunicationSource = body2.getComponent<engine::AudioSource>();
        second->walk = walk;
        second->idle = idle;
        second->shoot = shoot;
        // All four waypoints share one place, so the second guard's route is a single walk to its
        // post.
        for (int k = 0; k < 4; ++k) second->Waypoints.emplace_back(&point("Post", {6, 0, -12}));
        // The link runs both ways: the second guard judges its distance from the first, and the
        // first sets the second walking and talking.
        second->guard = guard;
        guard->guard2 = second;
        // Between the two guards: 1.5 units from the first at z 0 and as far from the second at z
        // 3.
        putPlayer({0, 0, 1.5f});
        world.runFrames(1);
    }
    Vec3 at(const engine::Component& c) const { return c.transform().position(); }
    engine::AnimationClipPtr guardClip() const { return guard->anid->clip; }
    // Gives the start times of the first guard's lines whose clip name begins with the prefix, in
    // the order of the audio log. The object name must match exactly, so lines of Guard2 are left
    // out.
    std::vector<double> linesStarting(const std::string& prefix) {
        std::vector<double> out;
        for (const auto& e : audio().events())
            if (e.kind == engine::AudioEvent::Kind::Start && e.object == "Guard" && e.clip.rfind(prefix, 0) == 0)
                out.push_back(e.time);
        return out;
    }
    std::size_t shots() const { return player.health->hits.size(); }
};

TEST(EscortGuard, APlayerWhoStaysInTheCellHearsTwoRefusalsThenTheGasAndTheDoorShuts) {
    Escort s;
    const double t0 = s.world.time().time;
    // Just short of the 40 s at which the gas comes, to show that the refusals alone do not
    // release it.
    s.runUntil(t0 + 39.9);
    EXPECT_FALSE(s.gas->activeSelf());
    s.runUntil(t0 + 41);
    const std::vector<double> refusals = s.linesStarting("ExitCellRefuse");
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_NEAR(refusals[0] - t0, 20, 0.05);
    EXPECT_NEAR(refusals[1] - t0, 30, 0.05);
    const std::vector<double> gasLines = s.linesStarting("CellGas");
    ASSERT_EQ(gasLines.size(), 1u);
    EXPECT_NEAR(gasLines[0] - t0, 40, 0.05);
    EXPECT_TRUE(s.gas->activeSelf());
    // The gas and the shutting of the door belong together: the blocker comes on as well, so the
    // player cannot leave any more.
    EXPECT_TRUE(s.door->needtoclose);
    EXPECT_FALSE(s.door->needtoopen);
    EXPECT_TRUE(s.door->collider->activeSelf());
    EXPECT_TRUE(s.guard->getTimepl());
}

TEST(EscortGuard, APlayerOutAfterTheFirstRefusalHearsAnEscortLineAndTheWalkStartsNineSecondsLater) {
    Escort s;
    const double t0 = s.world.time().time;
    s.runUntil(t0 + 21);
    // Clearing the flag tells the guard that the player is out of the cell. It falls at 21 s,
    // between the refusals at 20 and 30 s, so the second one must be dropped.
    s.guard->setNeedToExit(false);
    s.world.runFrames(1);
    ASSERT_EQ(s.linesStarting("Escort").size(), 1u);
    s.runUntil(t0 + 29.9);
    EXPECT_FALSE(s.guard->gotowaypoints);
    // 21 s plus the nine seconds of the escort line gives 30 s, bracketed here by a tenth on
    // either side.
    s.runUntil(t0 + 30.1);
    EXPECT_TRUE(s.guard->gotowaypoints);
    EXPECT_TRUE(s.second->gotowaypoints);
    // Runs past 30 s and 40 s, when the second refusal and the gas would have come had the player
    // stayed.
    s.runUntil(t0 + 45);
    EXPECT_EQ(s.linesStarting("ExitCellRefuse").size(), 1u) << "the second refusal never comes";
    EXPECT_EQ(s.linesStarting("Escort").size(), 1u);
    EXPECT_FALSE(s.gas->activeSelf());
}

// The player d from the escort guard and g from the second guard, on one line.
TEST(EscortGuard, KeepsWalkingWaitsOrFiresByThePlayersDistances) {
    struct Case {
        float d, g;
        bool walking, firing;
    };
    // Within 6 units of the escort the walk goes on, however far the second guard is. Beyond that
    // the escort halts, and it fires only if the second guard is more than 10 away as well: at d
    // 7, g 10 still waits and g 11 fires.
    for (const Case c : {Case{6, 20, true, false}, Case{6.1f, 9, false, false}, Case{7, 10, false, false},
                         Case{7, 11, false, true}}) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << " g " << c.g);
        Escort s;
        s.guard->setNeedToExit(false);
        s.guard->gotowaypoints = true;
        const Vec3 g1 = s.at(*s.guard);
        // Puts the second guard g units from the player on the far side. For d 7 and g 11 it
        // stands at x -4 from the escort and the player at x 7, which is 11 apart.
        s.second->transform().setPosition(g1 + Vec3{c.d - c.g, 0, 0});
        s.putPlayer(g1 + Vec3{c.d, 0, 0});
        s.world.runFrames(1);
        EXPECT_EQ(!s.guard->agent->isStopped(), c.walking);
        EXPECT_EQ(s.guardClip(), c.walking ? s.walk : c.firing ? s.shoot : s.idle);
        const double fired = s.world.time().time;
        s.runUntil(fired + 0.45);
        EXPECT_EQ(s.shots(), 0u) << "the first shot comes half a second after the aim";
        s.runUntil(fired + 0.55);
        EXPECT_EQ(s.shots(), c.firing ? 1u : 0u);
    }
}

TEST(EscortGuard, ShotsComeEveryTenthOfASecondUntilThePlayerIsDeadAndASecondRunOffDoublesThem) {
    Escort s;
    s.guard->setNeedToExit(false);
    s.guard->gotowaypoints = true;
    const Vec3 g1 = s.at(*s.guard);
    // Recreates the firing case of the distance test: the player is 7 from the escort and 11 from
    // the second guard.
    auto runOff = [&] {
        s.second->transform().setPosition(g1 + Vec3{-4, 0, 0});
        s.putPlayer(g1 + Vec3{7, 0, 0});
    };
    runOff();
    s.world.runFrames(1);
    const double t = s.world.time().time;
    s.runUntil(t + 1.01);
    EXPECT_EQ(s.shots(), 6u) << "at 0.5, 0.6 ... 1.0 s";
    for (const auto& [amount, text] : s.player.health->hits) {
        EXPECT_EQ(amount, 10);
        EXPECT_EQ(text, "");
    }
    EXPECT_FALSE(s.shake->shakes.empty());
    s.putPlayer(g1 + Vec3{2, 0, 0});  // back with the guard: the chain goes on
    // The guard needs a frame with the player near, so that the next run-off counts as a new one
    // and starts a second chain.
    s.world.runFrames(1);
    runOff();
    s.world.runFrames(1);
    const std::size_t before = s.shots();
    const double t2 = s.world.time().time;
    s.runUntil(t2 + 1.505);
    // In 1.505 s the old chain fires about 15 times and the new one 11 times, from 0.5 to 1.5 s.
    // That makes 26, and the bound of 25 leaves one shot for frame rounding.
    EXPECT_GE(s.shots() - before, 25u) << "two chains side by side";
    s.player.health->Bloodloss = 100;
    // Both chains check for death between shots; ten frames let them notice it before the count is
    // frozen as the baseline.
    s.world.runFrames(10);
    const std::size_t dead = s.shots();
    s.runUntil(s.world.time().time + 1);
    EXPECT_EQ(s.shots(), dead);
}

TEST(EscortGuard, LeadsToTheFourthWaypointShowsTheDocumentAndItsTakingReleasesTheChamberDoor) {
    Escort s;
    s.guard->setNeedToExit(false);
    s.guard->tim = 0;
    const double t0 = s.world.time().time;
    // The player keeps two units behind the guard.
    while (s.guard->i < story::IntroGuard::kDocumentShown && s.world.time().time < t0 + 30) {
        // The player must be moved along on each step: left standing, the player would soon be
        // over 6 units behind and the guard would stop.
        s.putPlayer(s.at(*s.guard) + Vec3{0, 0, 2});
        s.world.step(engine::World::kHeadlessStep);
    }
    // The loop also ends at its 30 s limit, so the index has to be asserted before anything that
    // relies on the arrival.
    ASSERT_EQ(s.guard->i, story::IntroGuard::kDocumentShown);
    EXPECT_LT(engine::distance(s.at(*s.guard), s.guard->Waypoints[3]->transform().position()), 0.6f);
    EXPECT_TRUE(s.document->activeSelf());
    EXPECT_EQ(s.guardClip(), s.paperShow);
    EXPECT_EQ(s.linesStarting("EscortDone").size(), 1u);
    EXPECT_FALSE(s.guard->gotowaypoints);
    s.runUntil(s.world.time().time + 3);
    EXPECT_LT(engine::distance(s.at(*s.guard), s.guard->Waypoints[3]->transform().position()), 0.6f)
        << "the fifth waypoint is never walked";
    EXPECT_FALSE(s.chamberTrigger->guardhere) << "the chamber door waits for the document";
    // Destroying the object is how the guard learns that the document was taken; the frames after
    // it let the guard react.
    s.world.destroy(*s.document);
    s.world.runFrames(2);
    EXPECT_EQ(s.guard->i, story::IntroGuard::kDocumentTaken);
    EXPECT_EQ(s.guardClip(), s.paperHide);
    EXPECT_TRUE(s.chamberTrigger->guardhere);
}

TEST(EscortGuard, TheGuardsTalkOnceEachSayingItsHalfOfOneConversation) {
    Escort s;
    s.guard->Comm();
    // A second call must not start another conversation; the list of the first guard's clips would
    // then hold two.
    s.guard->Comm();
    s.world.runFrames(1);
    std::vector<std::string> first, second;
    for (const std::string& c : s.heardOn("Guard"))
        if (c.rfind("Conversation", 0) == 0) first.push_back(c);
    for (const std::string& c : s.heardOn("Guard2"))
        if (c.rfind("Conversation", 0) == 0) second.push_back(c);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].back(), 'a');
    // Both halves share a stem and differ in the last letter, a for the first guard and b for the
    // second. This holds whichever conversation is picked.
    EXPECT_EQ(second[0], first[0].substr(0, first[0].size() - 1) + "b");
    s.second->Comm(1);
    EXPECT_EQ(s.heardOn("Guard2").size(), 1u) << "the second guard talks once too";
}

// The second guard ten units behind the first, both on the z axis.
TEST(SecondGuard, FollowsOnlyAPlayerAheadOfItAndFartherThanItsReach) {
    struct Case {
        float playerZ;
        bool followed;
    };
    // The first guard is at z -10, so ahead means a smaller z. At 2.25 ahead the player is within
    // reach and at 2.5 beyond it, while 2.5 behind is just as far but must not be followed.
    for (const Case c : {Case{-2.25f, false}, Case{-2.5f, true}, Case{2.5f, false}}) {
        SCOPED_TRACE(testing::Message() << "player at z " << c.playerZ);
        Escort s;
        s.guard->timer = 1000;
        s.guard->transform().setPosition({0, 0, -10});
        s.second->transform().setPosition({0, 0, 0});
        s.world.runFrames(1);  // both stand on the floor again
        s.second->gotowaypoints = true;
        s.putPlayer(s.at(*s.second) + Vec3{0, 0, c.playerZ});
        s.world.runFrames(1);
        EXPECT_EQ(s.second->anid->clip == s.walk, c.followed);
    }
}

TEST(SecondGuard, TakesItsPostAndFiresAtAPlayerWhoRunsAwayFromTheGroup) {
    Escort s;
    s.guard->timer = 1000;
    // Sets the first guard's waypoint index by hand, so that the second guard heads for its post
    // without the whole walk being played.
    s.guard->i = 3;
    s.second->gotowaypoints = true;
    const double t0 = s.world.time().time;
    while (s.second->i != story::IntroGuard2::kAtPostIndex && s.world.time().time < t0 + 20)
        s.world.step(engine::World::kHeadlessStep);
    // Ends the test here if the loop ran into its 20 s limit, since the later checks measure from
    // the post.
    ASSERT_EQ(s.second->i, story::IntroGuard2::kAtPostIndex);
    EXPECT_FALSE(s.second->gotowaypoints);
    EXPECT_EQ(s.second->anid->clip, s.idle);
    s.runUntil(s.world.time().time + 1);  // the agent comes to rest
    // Away from both guards, on the far side of the second.
    const Vec3 post = s.at(*s.second);
    // A unit vector from the first guard through the second, so a player placed along it is
    // farther from the first guard than from the second.
    const Vec3 away = (post - s.at(*s.guard)).normalized();
    s.putPlayer(post + away * 7.99f);
    // Gives the guard more than a second to notice, so that a missing reaction at 7.99 units means
    // the distance is allowed and not that the check was still to come.
    s.runUntil(s.world.time().time + 1.2);
    EXPECT_FALSE(s.second->playerShoot) << "eight units is not away";
    s.putPlayer(post + away * 8.5f);
    while (!s.second->playerShoot && s.world.time().time < t0 + 30) s.world.step(engine::World::kHeadlessStep);
    // The wait above also gives up at its time limit, so the flag is asserted before the shots are
    // timed.
    ASSERT_TRUE(s.second->playerShoot);
    s.world.runFrames(1);
    EXPECT_EQ(s.second->anid->clip, s.shoot);
    const double aimed = s.world.time().time;
    s.runUntil(aimed + 0.45);
    EXPECT_EQ(s.shots(), 0u);
    s.runUntil(aimed + 0.55);
    EXPECT_EQ(s.shots(), 1u);
    s.putPlayer(post);  // whatever the player does, the chain runs on
    s.runUntil(aimed + 1.05);
    // Shots from 0.5 to 1.0 s would be six; five allows for frame rounding and still shows that
    // coming back to the post does not stop the chain.
    EXPECT_GE(s.shots(), 5u);
}

// The cell block's pieces through the triggers that join them: the door opens and the guard
// calls, the player steps out past the trigger behind the door, follows to the fourth waypoint,
// takes the document, and the chamber door's trigger starts the statue's scene.
TEST(Opening, FromTheCellPastTheGuardsToTheStatuesScene) {
    Escort s;
    // Replaces the fixture's 1000, so that the door opens by itself at 35 s and calls the guard.
    s.door->Timer = 35;
    s.door->guard1 = s.guard;
    s.door->target = &s.point("Open", {2, 0, 1});
    s.door->target2 = &s.point("Shut", {0, 0, 1});
    auto& behind = s.world.createObject("BehindDoor").addComponent<world::TriggerBehindDoor>();
    behind.Door = s.door;
    behind.guard1 = s.guard;
    auto& chamber = s.world.createObject("Statue").addComponent<story::ZEV173Event>();
    s.chamberTrigger->zevevent = &chamber;
    s.chamberTrigger->guard = s.guard;
    // The trigger is given both guards because it switches them off when the statue's scene
    // starts.
    s.chamberTrigger->guard2 = s.second;
    s.chamberTrigger->eventtrigger = true;
    s.chamberTrigger->door = &s.addDoor({0, 0, -30});
    s.putPlayer({0, 0, 4});  // in the cell, behind the guards
    const double t0 = s.world.time().time;
    s.runUntil(t0 + 35.1);
    ASSERT_EQ(s.startTimesOf("ExitCell").size(), 1u) << "the open door has the guard call the player out";
    // The player is put past the door by this call alone. It both shuts the door and frees the
    // guard to begin the escort.
    behind.onTriggerEnter(*s.playerBody);
    s.world.runFrames(1);
    EXPECT_FALSE(s.door->needtoopen) << "the door slams shut behind the player";
    EXPECT_EQ(s.linesStarting("Escort").size(), 1u);
    while (!s.document->activeSelf() && s.world.time().time < t0 + 80) {
        // Two units behind the guard on each step keeps the player within the escort's 6 units, so
        // the walk is not interrupted.
        s.putPlayer(s.at(*s.guard) + Vec3{0, 0, 2});
        s.world.step(engine::World::kHeadlessStep);
    }
    ASSERT_TRUE(s.document->activeSelf());
    s.world.destroy(*s.document);
    s.world.runFrames(2);
    // This must follow the taking of the document, because the guard sets the trigger's guardhere
    // only then.
    s.chamberTrigger->onTriggerEnter(*s.playerBody);
    EXPECT_TRUE(chamber.getSeed());
    EXPECT_FALSE(s.guard->gameObject().activeSelf());
    EXPECT_FALSE(s.second->gameObject().activeSelf());
    EXPECT_FALSE(s.gas->activeSelf()) << "no gas for a player who came out";
}

TEST(CellGas, DrainsATenthEachFrameWithoutBloodUntilThePlayerIsDead) {
    Escort s;
    s.gas->setActive(true);
    s.world.runFrames(5);
    // One hit a frame, so five frames drain 0.5 in all; the amount is fixed per frame and does not
    // scale with the frame's length.
    ASSERT_EQ(s.player.health->bloodlessHits.size(), 5u);
    for (const auto& [amount, text] : s.player.health->bloodlessHits) {
        EXPECT_FLOAT_EQ(amount, 0.1f);
        EXPECT_EQ(text, "");
    }
    // The bloodless hits are kept in a list of their own; an entry here would mean that the gas
    // had used the ordinary damage call.
    EXPECT_TRUE(s.player.health->hits.empty());
    s.player.health->Bloodloss = 100;
    s.world.runFrames(5);
    EXPECT_EQ(s.player.health->bloodlessHits.size(), 5u);
}

}  // namespace
