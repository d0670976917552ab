// The refining machine in the game a player starts: a keycard found in its
// room, put down in the intake booth and refined on Fine through the knob and
// the key on the panel, and an occupant of the intake on Rough.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "devices/door_script.hpp"
#include "engine/ui/ui_system.hpp"
#include "events/ttt.hpp"
#include "facility_run.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "player/first_person_controller.hpp"
#include "player/health.hpp"
#include "refiner/zev914.hpp"
#include "refiner/zev914_controls.hpp"
#include "refiner/zev914_ray.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"

namespace {

using engine::Vec3;
using frontendtest::FacilityRun;

// Each test starts a new game with the same seed, and SetUp() leaves it in play with the machine's
// room found and its parts looked up. The pointers are borrowed from the world, so they hold only
// as long as `game` does.
struct RefinerPlay : ::testing::Test {
    FacilityRun game;
    engine::GameObject* room = nullptr;
    refiner::ZEV914* machine = nullptr;
    refiner::ZEV914Ray* ray = nullptr;
    world::RoomTemplates* hub = nullptr;
    items::Inventory* inventory = nullptr;

    // A fatal failure in here keeps the test body from running, which is why the bodies use these
    // pointers without checking them again.
    void SetUp() override {
        ASSERT_EQ(game.contentError, "");
        game.world.addSystem<engine::ui::UiSystem>(game.world);
        game.startUp();
        game.newGame("refiner", "42");
        ASSERT_TRUE(game.screen()->WaitForPlayer);
        game.world.runFor(1.5);
        game.tap();
        game.holdTheStatue();
        game.world.runFor(3.5);  // the player is found by the things that look for it
        // The loop doesn't stop at a match: with two rooms of this tag the later one would be
        // kept, and with none `room` stays null and the assertion below ends the test.
        for (const auto& r : game.world.findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms)
            if (r->tag() == "914") room = &r->gameObject();
        ASSERT_TRUE(room) << "the generator places the machine's room";
        machine = room->getComponentInChildren<refiner::ZEV914>(true);
        ray = room->getComponentInChildren<refiner::ZEV914Ray>(true);
        hub = game.world.findObjectOfType<world::RoomTemplates>();
        inventory = game.world.findObjectOfType<items::Inventory>();
        ASSERT_TRUE(machine && ray && hub && inventory);
    }
    engine::GameObject& player() { return *game.player(); }
    // The key is down for one step and up for the next, so two calls in a row count as two
    // separate presses. The world is two steps further on when this returns.
    void press(engine::KeyCode key) {
        game.input->pressKey(key);
        game.world.step(engine::World::kHeadlessStep);
        game.input->releaseKey(key);
        game.world.step(engine::World::kHeadlessStep);
    }
    // Stands at a point of the floor facing another, as a walk there would leave the player.
    void stand(Vec3 at, Vec3 facing) {
        // The angle is measured from +z towards +x: a `d` of (0, 0, 1) gives 0 degrees and (1, 0,
        // 0) gives 90. The height difference plays no part, so the player stays upright.
        const Vec3 d = facing - at;
        const engine::Quat turn = engine::Quat::euler(0, std::atan2(d.x, d.z) * engine::kRadToDeg, 0);
        // Only x and z come from `at`. Callers pass the position of an item or a control, whose
        // height is not the player's.
        player().transform().setPosition({at.x, player().transform().position().y, at.z});
        player().transform().setRotation(turn);
        // The mouse look keeps a target rotation of its own. Setting it along with the transform
        // keeps the two in agreement, so the look doesn't turn the player back.
        player().getComponent<player::FirstPersonController>()->m_MouseLook.m_CharacterTargetRot = turn;
        // The player has jumped rather than walked, so the check is called by hand before the
        // frames in which the rest of the game meets the new position.
        player().getComponent<world::Enable_Disable>()->Check();
        game.world.runFrames(3);
    }
    // Stands before the control, in the panel's volume, and looks at it until the hand marks it.
    bool aimAt(engine::GameObject& control) {
        const Vec3 at = control.transform().position();
        // With a room facing +z and a control at z = 5, the player stands at z = 3.4 and looks
        // along +z.
        const Vec3 back = room->transform().forward() * -1.6f;
        stand(at + back, at);
        // The eye looks down a little at the panel: the hand follows the centre of the view.
        auto* camera = engine::Camera::main(game.world);
        // Read after stand() has run its frames, so the direction starts from where the camera is
        // now.
        const Vec3 eye = camera->transform().position();
        const Vec3 towards = (at - eye).normalized();
        camera->transform().setRotation(engine::Quat::lookRotation(towards, Vec3::up()));
        auto* hand = game.world.findComponentWithTag<events::ttt>("handsymbol");
        // Stops as soon as the hand marks this control and gives up after 30 steps. The result is
        // false if the hand marks nothing or a neighbouring control, so callers assert it before
        // pressing a key.
        for (int i = 0; i < 30 && hand->objectToFollow.get() != &control; ++i) game.world.step(engine::World::kHeadlessStep);
        return hand->objectToFollow.get() == &control;
    }
    // Gives prefab names, not items, so two items of one prefab count once. Items already marked
    // for destruction are left out, since they can still be found until they are removed.
    std::set<std::string> lyingNear(Vec3 at, float within) {
        std::set<std::string> out;
        for (auto* item : game.world.findObjectsOfType<items::ItemScript>())
            if (!item->gameObject().destroyPending() && engine::distance(item->transform().position(), at) < within)
                out.insert(item->prefab);
        return out;
    }
};

// Every stage asserts what the next one needs: card in hand, card in a slot, player in the intake,
// card known to the machine, control marked. A failure therefore stops at the stage that broke.
TEST_F(RefinerPlay, AKeycardPutInTheIntakeComesOutRefinedOnFine) {
    // The room's level 2 card, picked up.
    items::ItemScript* card = nullptr;
    for (auto* item : room->getComponentsInChildren<items::ItemScript>(true))
        if (item->prefab == "key2") card = item;
    ASSERT_TRUE(card);
    stand(card->transform().position() + room->transform().forward() * -0.8f, card->transform().position());
    // E is pressed only once the hub's hand is on this very card, so that no other item is picked
    // up in its place.
    for (int i = 0; i < 60 && hub->usehand.get() != &card->gameObject(); ++i) game.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(hub->usehand.get(), &card->gameObject());
    press(engine::KeyCode::E);
    // The slot count stands for "not found". The assertion after the loop catches it before `slot`
    // is used as an index.
    std::size_t slot = inventory->ics.size();
    for (std::size_t i = 0; i < inventory->ics.size(); ++i)
        if (inventory->ics[i]->name == "key2") slot = i;
    ASSERT_LT(slot, inventory->ics.size());

    // Put down inside the intake booth: dragged out of the inventory there.
    const Vec3 intake = machine->transform().position();
    stand(intake, intake + room->transform().forward());
    ASSERT_EQ(machine->Player.get(), &player());
    press(engine::KeyCode::Tab);
    auto* ui = game.world.system<engine::ui::UiSystem>();
    const engine::Vec2 from = inventory->ics[slot]->position2();
    ui->pointerDown(from);
    // Moves in five equal parts, as a hand would: from x = 360 the pointer passes 300, 240, 180
    // and 120 and ends at 60. The cast matters, as whole-number division would give 0 until the
    // last move.
    for (int i = 1; i <= 5; ++i) ui->pointerMove(from + (engine::Vec2{60, 60} - from) * (static_cast<float>(i) / 5));
    ui->pointerUp({60, 60});
    game.world.step(engine::World::kHeadlessStep);
    press(engine::KeyCode::Tab);
    game.world.runFor(1.0);
    ASSERT_EQ(machine->gameobjects.size(), 1u);
    EXPECT_EQ(machine->gameobjects[0]->prefab, "key2");

    // Out of the booth to the panel: the knob one step on to Fine, then the key.
    auto* knob = ray->knob.get();
    auto* key = ray->key.get();
    ASSERT_TRUE(aimAt(knob->gameObject()));
    press(engine::KeyCode::E);
    EXPECT_EQ(machine->g, 3);
    EXPECT_LT(engine::angleBetween(knob->transform().localRotation(), engine::Quat::euler({0, 0, -43.60f})), 0.05f)
        << "the knob turns to show Fine";
    ASSERT_TRUE(aimAt(key->gameObject()));
    // Taken before the press, because the waits below are counted from this moment. If it is 100
    // and the press ends at 100.04, the first wait is 1.56 seconds, so the steps in between don't
    // add up to a drift.
    const double turned = game.world.time().time;
    engine::LogCapture log;
    std::set<const items::ItemScript*> before;
    // Items are told apart by address, so whatever is missing from this set later was made by the
    // machine.
    for (auto* item : game.world.findObjectsOfType<items::ItemScript>(true)) before.insert(item);
    press(engine::KeyCode::E);
    EXPECT_TRUE(machine->working);
    // The key holds this turn while the machine works; the check at 9 seconds finds it back at 0.
    EXPECT_EQ(key->rotationZ, -0.9f);

    // The machine is looked at three times after the turn: at 1.6 seconds both doors are shut, at
    // 9 the product is there, and at 14.2 the doors are open and the work is over.
    game.world.runFor(turned + 1.6 - game.world.time().time);
    EXPECT_FALSE(machine->door1->opened);
    EXPECT_FALSE(machine->door2->opened);
    game.world.runFor(turned + 9.0 - game.world.time().time);
    std::set<std::string> made;
    for (auto* item : game.world.findObjectsOfType<items::ItemScript>())
        if (!before.contains(item)) made.insert(item->prefab);
    ASSERT_EQ(made.size(), 1u) << testing::PrintToString(made) << testing::PrintToString(log.lines());
    EXPECT_TRUE(std::set<std::string>({"key3", "mastercard", "playingcard"}).contains(*made.begin())) << *made.begin();
    // Comparing whole sets also shows that no other kind of item lies by the output.
    EXPECT_EQ(lyingNear(machine->toSpawn->transform().position(), 1.5f), made) << "it lies in the output booth";
    EXPECT_TRUE(lyingNear(intake, 2.5f).empty()) << "the card went into the machine";
    EXPECT_EQ(key->rotationZ, 0.0f) << "the key turned back";
    EXPECT_EQ(machine->getItemsRefined(), 1);

    game.world.runFor(turned + 14.2 - game.world.time().time);
    EXPECT_TRUE(machine->door1->opened);
    EXPECT_TRUE(machine->door2->opened);
    EXPECT_FALSE(machine->working);
}

TEST_F(RefinerPlay, AnOccupantOfTheIntakeOnRoughDiesInTheDark) {
    const Vec3 intake = machine->transform().position();
    stand(intake, intake + room->transform().forward());
    ASSERT_EQ(machine->Player.get(), &player());
    machine->g = 0;
    // The key is used directly, without a walk to the panel, because the player has to stay in the
    // intake.
    ray->key->Use();
    game.world.runFor(1.6);
    auto* health = player().getComponent<player::Health>();
    ASSERT_TRUE(health);
    EXPECT_GE(health->Bloodloss, 100.0f);
    EXPECT_EQ(health->deathMSG, refiner::ZEV914::kRoughDeath);
    EXPECT_FALSE(machine->door1->opened);
}

}  // namespace
