// The player's condition in the game a player starts: the start blackout, the
// blink and stamina meters, being hurt and dying, the pocket dimension, steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/input/on_screen_controls.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ui/graphic.hpp"
#include "facility_run.hpp"
#include "frontend/play/die_screen.hpp"
#include "player/anim_test.hpp"
#include "player/blink.hpp"
#include "player/first_person_controller.hpp"
#include "player/foot_steps.hpp"
#include "player/game_scene_parts.hpp"
#include "player/health.hpp"
#include "player/motion_blur.hpp"
#include "player/stamina.hpp"
#include "creatures/zev106_ai.hpp"
#include "testkit/player/fake_player.hpp"

using frontendtest::FacilityRun;

namespace {

// From the first scene to the first moments of play.
bool play(FacilityRun& game, const char* name) {
    // The helper returns false rather than asserting, so the caller's ASSERT_TRUE ends the test
    // before it uses a game that never began.
    if (!game.contentError.empty()) return false;
    game.startUp();
    if (!game.startNewGame(name, "42")) return false;
    game.waitForTap();
    // The wait may end without the loading screen being ready, so the flag is checked before the
    // tap.
    if (!game.screen()->WaitForPlayer) return false;
    game.tap();
    game.holdTheStatue();
    return true;
}

// Hands back a reference, so a test needs no null check. A missing object throws, which GoogleTest
// reports as a failure of that test. Objects that may be inactive have to be looked up in another
// way.
template <class T>
T& the(FacilityRun& game) {
    T* found = game.world.findObjectOfType<T>();
    if (!found) throw std::runtime_error("the game has none");
    return *found;
}

// Steps to a point on the game clock, not by a length of time, so successive checks do not add up
// rounding errors. The 1e-6 counts a clock at 2.8999999 as having reached 2.9, which saves a
// surplus frame. A time already past takes no step, and the clock must be running or the loop
// would not end.
void stepTo(FacilityRun& game, double time) {
    while (game.world.time().time + 1e-6 < time) game.world.step(engine::World::kHeadlessStep);
}

}  // namespace

TEST(PlayerInPlay, PlayStartsWithABlackoutAndTheBlinkButtonBlinks) {
    FacilityRun game;
    ASSERT_TRUE(play(game, "blackout"));
    auto& blink = the<player::Blink>(game);
    ASSERT_TRUE(blink.blackScreen);
    EXPECT_TRUE(blink.blscreentime);
    EXPECT_TRUE(blink.blackScreen->enabled());
    EXPECT_EQ(blink.blackScreen->color.a, 1.0f);
    game.world.runFor(0.2);
    EXPECT_FALSE(blink.blscreentime);
    // The meter stands at 19, its full value, once the opening blackout is over.
    EXPECT_EQ(blink.m, 19);
    game.world.runFor(0.1);
    // The fade may overshoot slightly below zero, so anything up to 0 counts as clear, 0.3 s into
    // the run.
    EXPECT_LE(blink.blackScreen->color.a, 0.0f);

    // On a touch screen the blink button is the blink key; the loading screen dressed it.
    engine::GameObject* button = game.world.find("BlinkButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(game.screen()->blinkButton.get(), button->getComponent<engine::ui::Image>());
    // The region is in fractions of the screen, so its centre is scaled by 1280 and 720 below: a
    // centre of (0.5, 0.5) would be touched at (640, 360).
    const engine::ScreenRegion region = button->getComponent<engine::OnScreenButton>()->region;
    game.world.runFor(1.0);
    // The meter has to have dropped first, or its return to 19 after the touch would show nothing.
    EXPECT_LT(blink.m, 19);
    game.input->beginTouch(7, {region.center().x * 1280, region.center().y * 720});
    game.world.runFrames(2);
    EXPECT_TRUE(blink.blscreentime);
    EXPECT_EQ(blink.m, 19);
    EXPECT_EQ(blink.blackScreen->color.a, 1.0f);
}

TEST(PlayerInPlay, RunningTiresThePlayerUntilTheyWalkAndRestRefillsTheMeter) {
    FacilityRun game;
    ASSERT_TRUE(play(game, "tired"));
    auto& stamina = the<player::Stamina>(game);
    auto& controller = the<player::FirstPersonController>(game);
    EXPECT_EQ(stamina.Player.get(), &controller);
    EXPECT_EQ(stamina.m, 19);

    game.input->pressKey(engine::KeyCode::W);
    // Shift is down for a single frame, yet the player is still running a second after its
    // release: the key switches running on, and W alone keeps it going.
    game.input->pressKey(engine::KeyCode::LeftShift);
    game.world.step(engine::World::kHeadlessStep);
    game.input->releaseKey(engine::KeyCode::LeftShift);
    // Taken as the start of the run, so that the exhaustion check below does not depend on the
    // frames before it.
    const double from = game.world.time().time;
    game.world.runFor(1.0);
    EXPECT_TRUE(stamina.run);
    EXPECT_FALSE(controller.m_IsWalking);
    // One segment goes every quarter second, so 1.0 s costs 4 and leaves 15. The tolerance of 1
    // allows for where the tick falls within the second.
    EXPECT_NEAR(stamina.m, 19 - 4, 1);
    // Twenty segments of a quarter second, then exhaustion on the next tick.
    stepTo(game, from + 5.3);
    // Twenty segments take 20 * 0.25 = 5.0 s and the tick after them comes at 5.25 s, so 5.3 s
    // lies just behind it.
    EXPECT_FALSE(stamina.run);
    EXPECT_EQ(stamina.m, player::Stamina::kExhausted);
    EXPECT_FALSE(controller.canrun);
    game.world.runFor(0.2);
    // W is still held, so the player goes on moving, but at a walk.
    EXPECT_TRUE(controller.m_IsWalking);

    game.input->releaseKey(engine::KeyCode::W);
    game.world.runFor(5.0);
    // Rest gives back 10 segments in 5 s, one every half second, which is half as fast as running
    // uses them.
    EXPECT_NEAR(stamina.m, player::Stamina::kExhausted + 10, 1);
}

TEST(PlayerInPlay, AHarnessHurtsThePlayerWhoBleedsAndDiesOnce) {
    FacilityRun game;
    ASSERT_TRUE(play(game, "hurt"));
    game.world.runFor(0.5);
    // The game's death screen steps aside for one that counts its showings.
    game.world.destroy(*game.world.findObjectOfType<frontend::DieScreen>());
    auto& screen = game.world.createObject("DieScreen").addComponent<testkit::FakeDieScreen>();
    auto& health = the<player::Health>(game);
    ASSERT_EQ(&health.gameObject(), game.player());

    health.ChangeHealth(30, "A hit.");
    EXPECT_FLOAT_EQ(health.Bloodloss, 30);
    // The injuries come to a tenth of the damage: 30 gives 3.
    EXPECT_FLOAT_EQ(health.Injuries, 3);
    game.world.runFor(2.0);
    // Each tick adds 0.1 for each injury, here 0.3. Four ticks would reach 31.2, while the bound
    // asks for more than three, 30.9, so a small shift in timing does no harm.
    EXPECT_GT(health.Bloodloss, 30 + 3 * 0.1f * 3);  // four ticks of bleeding
    EXPECT_GT(health.blurAmount, 0.3f);

    // The health has no way back from this hit, and its message is the one that must reach the
    // screen.
    health.ChangeHealth(200, "Torn apart.");
    game.world.step(engine::World::kHeadlessStep);
    auto* body = game.player()->getComponentInChildren<player::AnimTest>();
    EXPECT_TRUE(body->death);
    EXPECT_FALSE(game.player()->getComponent<engine::CharacterController>()->enabled());
    // The view blurs fully; the next tick keeps it so.
    game.world.runFor(0.5);
    EXPECT_FLOAT_EQ(game.player()->getComponentInChildren<player::MotionBlur>()->blurAmount, 0.92f);
    // A hit on a player already dead must change neither the message nor the number of showings.
    health.ChangeHealth(500, "Torn apart again.");
    EXPECT_EQ(health.deathMSG, "Torn apart.");
    game.world.runFor(4.0);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].text, "Torn apart.");
    // Long enough for a second screen to turn up, had the later hit started a death of its own.
    game.world.runFor(6.0);
    EXPECT_EQ(screen.shown.size(), 1u);
    // The view has fallen over and stays there.
    EXPECT_NEAR(body->transform().localPosition().y, -1, 1e-4f);
    EXPECT_GE(body->deathAngle, 90.0f);
}

TEST(PlayerInPlay, TheOldCreaturesCatchCarriesThePlayerIntoThePocketDimension) {
    FacilityRun game;
    ASSERT_TRUE(play(game, "pocket"));
    game.world.runFor(1.0);
    auto& creature = the<creatures::ZEV106AI>(game);
    engine::GameObject* room = nullptr;  // switched off by the culling while the player is far
    // The room is inactive, so the test goes through the full list of objects by name.
    for (engine::GameObject* o : game.world.allObjects())
        if (o->name() == "room2pd") room = o;
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->activeSelf());
    EXPECT_FLOAT_EQ(room->transform().position().y, player::kPocketDimensionDepth);
    engine::GameObject& player = *game.player();
    auto& health = the<player::Health>(game);
    auto& blink = the<player::Blink>(game);
    auto& body = *player.getComponent<engine::CharacterController>();
    // A copy of the position, to compare with once the player has been moved.
    const engine::Vec3 caught = player.transform().position();

    // The catch runs on a fixed timetable from here. The checks sit in pairs just before and just
    // after each stage: 3 s for the creature's exit, 5 s for the player's move, and about 10.5 s
    // for the return of control.
    const double t0 = game.world.time().time;
    health.TeleportToPD();
    // The controller goes off at once and stays off until the last stage, so the player cannot
    // walk away in between.
    EXPECT_FALSE(body.enabled());
    const engine::Vec3 lurking = creature.transform().position();
    stepTo(game, t0 + 2.9);
    EXPECT_EQ(creature.transform().position(), lurking);
    EXPECT_FALSE(blink.blscreentime);
    stepTo(game, t0 + 3.05);
    EXPECT_EQ(creature.transform().position(), creatures::ZEV106AI::kAway) << "sent away into its dormancy";
    EXPECT_TRUE(blink.blscreentime);
    stepTo(game, t0 + 4.9);
    EXPECT_LT(engine::distance(player.transform().position(), caught), 0.1f);
    stepTo(game, t0 + 5.05);
    // The player is placed 1.6 above the room's origin, and the room, switched off until now, has
    // to be on by then.
    EXPECT_LT(engine::distance(player.transform().position(), room->transform().position() + engine::Vec3{0, 1.6f, 0}), 1e-3f);
    EXPECT_TRUE(room->activeSelf());
    EXPECT_EQ(the<player::Stamina>(game).maxStamina, 0);
    EXPECT_FLOAT_EQ(player.getComponentInChildren<player::AnimTest>()->addRotAngle, 15);
    stepTo(game, t0 + 10.45);
    EXPECT_FALSE(body.enabled());
    EXPECT_TRUE(blink.blscreentime);
    stepTo(game, t0 + 10.6);
    EXPECT_TRUE(body.enabled());
    EXPECT_FALSE(blink.blscreentime);
    EXPECT_TRUE(player.getComponentInChildren<player::MotionBlur>()->inPD);
    // The player lands on the pocket dimension's floor and stays there.
    game.world.runFor(2.0);
    // The position is the middle of the body, so at rest it lies half a body height above the
    // floor: 0.9 for a body 1.8 high.
    EXPECT_NEAR(player.transform().position().y, player::kPocketDimensionDepth + body.height() / 2, 0.1f);
}

TEST(PlayerInPlay, StepsSoundOfTheFloorUnderfootWalkingAndRunning) {
    FacilityRun game(true);
    // Added before play begins, so the recording covers the whole run.
    auto& audio = game.world.addSystem<engine::AudioSystem>();
    ASSERT_TRUE(play(game, "steps"));
    game.world.runFor(0.5);
    auto* steps = game.player()->getComponentInChildren<player::FootSteps>();
    ASSERT_NE(steps, nullptr);
    // Returns the clips started on the steps object since the beginning, not since the last call,
    // so a later result begins with the earlier one.
    auto played = [&] {
        std::vector<std::string> clips;
        for (const auto& e : audio.backendAs<engine::RecordingAudioBackend>()->events())
            if (e.kind == engine::AudioEvent::Kind::Start && e.object == steps->gameObject().name()) clips.push_back(e.clip);
        return clips;
    };
    // Clips are matched by name, since the recorded events carry names only, and empty entries in
    // the set are skipped.
    auto among = [](const std::vector<engine::AudioClipPtr>& set, const std::string& clip) {
        return std::any_of(set.begin(), set.end(), [&](const engine::AudioClipPtr& c) { return c && c->name == clip; });
    };
    game.input->pressKey(engine::KeyCode::W);
    game.world.runFor(2.0);
    std::vector<std::string> walking = played();
    // A step every 0.8 s, each from the walking set of the floor the start room has.
    EXPECT_GE(walking.size(), 2u);
    // The last ".jpg" must begin four characters from the end, which means that the texture name
    // ends in it.
    EXPECT_EQ(steps->floorTextureName.rfind(".jpg"), steps->floorTextureName.size() - 4) << steps->floorTextureName;
    for (const std::string& clip : walking) EXPECT_TRUE(among(steps->stepsFor(steps->floorTextureName, false), clip)) << clip;

    // One frame of Shift switches to running, as in the stamina test, while W stays held from
    // before.
    game.input->pressKey(engine::KeyCode::LeftShift);
    game.world.step(engine::World::kHeadlessStep);
    game.input->releaseKey(engine::KeyCode::LeftShift);
    game.world.runFor(2.0);
    std::vector<std::string> running = played();
    // Cuts the walking clips off the front, so that the running checks see the new ones alone.
    running.erase(running.begin(), running.begin() + static_cast<std::ptrdiff_t>(walking.size()));
    // Running steps come closer together: at least 3 in the 2 s that called for only 2 at a walk.
    EXPECT_GE(running.size(), 3u);
    for (const std::string& clip : running) EXPECT_TRUE(among(steps->stepsFor(steps->floorTextureName, true), clip)) << clip;
}
