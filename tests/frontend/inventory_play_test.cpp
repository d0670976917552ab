// The inventory in the game a player starts: the starting documents of the
// outbreak start, a keycard found in a room that opens a keycard door, and the
// card that takes the player through a zone checkpoint once its lockdown is lifted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "creatures/zev008.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "content/lookup/resources_manager.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/play/super_nv.hpp"
#include "facility_run.hpp"
#include "items/cell_script.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "items/apparitions/zev178.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "items/items_status.hpp"
#include "player/first_person_controller.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"

namespace {

using frontendtest::FacilityRun;

struct InPlay : ::testing::Test {
    FacilityRun game;
    items::Inventory* inventory = nullptr;
    world::RoomTemplates* hub = nullptr;

    void SetUp() override {
        ASSERT_EQ(game.contentError, "");
        game.world.addSystem<engine::ui::UiSystem>(game.world);
        game.startUp();
        game.newGame("items", "42");
        ASSERT_TRUE(game.screen()->WaitForPlayer);
        game.world.runFor(1.5);
        game.tap();
        inventory = game.world.findObjectOfType<items::Inventory>();
        hub = game.world.findObjectOfType<world::RoomTemplates>();
        ASSERT_TRUE(inventory && hub);
        game.world.runFor(3.5);  // the player is found by the things that look for it
    }
    void press(engine::KeyCode key) {
        game.input->pressKey(key);
        game.world.step(engine::World::kHeadlessStep);
        game.input->releaseKey(key);
        game.world.step(engine::World::kHeadlessStep);
    }
    // Puts the player at a point of the floor it stands on and lets the culling see it there.
    void moveTo(engine::Vec3 at) {
        engine::GameObject* player = game.player();
        player->transform().setPosition({at.x, player->transform().position().y, at.z});
        player->getComponent<world::Enable_Disable>()->Check();
        game.world.runFrames(2);
    }
    // Turns to face a point and walks until within reach of it.
    bool walkTo(engine::Vec3 target, float reach) {
        engine::GameObject* player = game.player();
        auto* controller = player->getComponent<player::FirstPersonController>();
        for (int i = 0; i < 600; ++i) {
            const engine::Vec3 d = target - player->transform().position();
            if (std::hypot(d.x, d.z) < reach) {
                game.input->releaseKey(engine::KeyCode::W);
                game.world.runFrames(2);
                return true;
            }
            const engine::Quat facing = engine::Quat::euler(0, std::atan2(d.x, d.z) * engine::kRadToDeg, 0);
            controller->m_MouseLook.m_CharacterTargetRot = facing;
            player->transform().setRotation(facing);
            game.input->pressKey(engine::KeyCode::W);
            game.world.step(engine::World::kHeadlessStep);
        }
        game.input->releaseKey(engine::KeyCode::W);
        return false;
    }
    items::ItemScript* lyingItem(std::string_view name) {
        for (auto* item : game.world.findObjectsOfType<items::ItemScript>(true))
            if (item->prefab == name && item->gameObject().transform().parent()) return item;
        return nullptr;
    }
    // Into the item's room, and up to the item until the pick-up icon shows over it, then the press.
    void pickUp(items::ItemScript& item) {
        const engine::Vec3 at = item.transform().position();
        moveTo(item.gameObject().getComponentInParent<mapgen::Rooms>()->transform().position());  // the middle of its room
        ASSERT_TRUE(walkTo(at, 1.2f));
        for (int i = 0; i < 50 && hub->usehand.get() != &item.gameObject(); ++i) game.world.step(engine::World::kHeadlessStep);
        ASSERT_EQ(hub->usehand.get(), &item.gameObject());
        press(engine::KeyCode::E);
    }
    // A click on the worn item's slot in the panel, and the wait while the meter fills; the head slot then.
    int useWorn(std::size_t slot, int becomes) {
        if (!inventory->show) press(engine::KeyCode::Tab);
        clickSlot(slot);
        for (int i = 0; i < 600 && inventory->itemStatus->s1 != becomes; ++i) game.world.step(engine::World::kHeadlessStep);
        return inventory->itemStatus->s1;
    }
    std::size_t slotOf(std::string_view name) {
        for (std::size_t i = 0; i < inventory->ics.size(); ++i)
            if (inventory->ics[i]->name == name) return i;
        return inventory->ics.size();
    }
    void clickSlot(std::size_t i) {
        game.input->moveMouseTo(inventory->ics[i]->position2());
        game.input->pressMouseButton(0);
        game.world.step(engine::World::kHeadlessStep);
        game.input->releaseMouseButton(0);
        game.world.step(engine::World::kHeadlessStep);
    }
};

TEST_F(InPlay, TheOutbreakStartPutsTheTwoStartingDocumentsIntoTheInventory) {
    EXPECT_EQ(inventory->ics[0]->name, "docORI");
    EXPECT_EQ(inventory->ics[1]->name, "doc173");
    EXPECT_FALSE(inventory->ics[2]->used);
    // Tab opens the panel, which pauses the world and hides the touch controls; Tab again closes it.
    auto* controller = game.player()->getComponent<player::FirstPersonController>();
    press(engine::KeyCode::Tab);
    EXPECT_TRUE(inventory->show);
    EXPECT_EQ(game.world.time().timeScale, 0);
    EXPECT_FALSE(hub->input->activeSelf());
    EXPECT_TRUE(inventory->ics[0]->picturesShown());
    // The view holds still and the mouse is free to drag slots.
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(game.input->cursorLocked());
    press(engine::KeyCode::Tab);
    EXPECT_EQ(game.world.time().timeScale, 1);
    EXPECT_TRUE(hub->input->activeSelf());
    EXPECT_TRUE(controller->enabled());
}

TEST_F(InPlay, AKeycardFoundInARoomOpensTheKeycardDoorOfItsLevel) {
    items::ItemScript* card = lyingItem("key1");
    ASSERT_TRUE(card) << "the built-in rooms hold a level 1 card";
    devices::DoorScript* door = nullptr;
    // The forest doors carry a key number too, but it only picks where they lead.
    for (auto* d : game.world.findObjectsOfType<devices::DoorScript>(true))
        if (d->key == 1 && !d->zev860door) door = d;
    ASSERT_TRUE(door) << "and a door that asks for it";

    pickUp(*card);
    const std::size_t slot = slotOf("key1");
    ASSERT_LT(slot, inventory->ics.size());

    // Without the card in use, the door refuses. The player comes from the passage, outside the room.
    const engine::Vec3 roomAt = door->gameObject().getComponentInParent<mapgen::Rooms>()->transform().position();
    devices::testhand* button = nullptr;
    for (auto* b : door->gameObject().getComponentsInChildren<devices::testhand>(true))
        if (!button || engine::distance(b->transform().position(), roomAt) > engine::distance(button->transform().position(), roomAt))
            button = b;
    const engine::Vec3 buttonAt = button->transform().position();
    const engine::Vec3 away = (door->transform().position() - roomAt).normalized();
    moveTo(door->transform().position() + engine::Vec3{away.x, 0, away.z} * 1.5f);
    auto pressButton = [&] {
        for (int i = 0; i < 60 && hub->usehand.get() != &button->gameObject(); ++i) game.world.step(engine::World::kHeadlessStep);
        EXPECT_EQ(hub->usehand.get(), &button->gameObject());
        press(engine::KeyCode::E);
    };
    ASSERT_TRUE(walkTo(buttonAt, 0.9f));
    pressButton();
    EXPECT_FALSE(door->opened);
    EXPECT_EQ(hub->showText->text, "A keycard is required to operate this door.");

    // In the inventory the card is used with a click; the card in hand opens the door.
    press(engine::KeyCode::Tab);
    clickSlot(slot);
    EXPECT_TRUE(inventory->useitem);
    EXPECT_FALSE(inventory->show);
    EXPECT_EQ(hub->UseKeyCard, 1);
    pressButton();
    EXPECT_TRUE(door->opened);
    EXPECT_EQ(hub->showText->text, "The keycard was inserted into the slot.");
    // Once the card is put away, the door asks for a card again.
    press(engine::KeyCode::Tab);
    EXPECT_EQ(hub->UseKeyCard, 0);
}

TEST_F(InPlay, ACheckpointLetsThePlayerThroughOnlyWithACardInUseOnceItsLockdownIsLifted) {
    game.holdTheStatue();
    auto roomTagged = [&](std::string_view tag) -> engine::GameObject* {
        for (const auto& r : game.world.findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms)
            if (r->tag() == tag) return &r->gameObject();
        return nullptr;
    };
    items::ItemScript* card = lyingItem("key1");
    ASSERT_TRUE(card);
    inventory->AddItem(*card);
    const std::size_t slot = slotOf("key1");
    ASSERT_LT(slot, inventory->ics.size());

    struct Case {
        const char* checkpoint;
        const char* lockdownRoom;  // where the lever is that lifts the checkpoint's lockdown
        std::function<devices::Lever*(engine::GameObject&)> lever;
        std::function<bool()> lifted;
    };
    const Case cases[] = {
        {"checkpoint1", "room2sl",
         [](engine::GameObject& room) {
             engine::Transform* part = room.transform().find("LockdownLever");
             return part ? part->gameObject().getComponentInChildren<devices::Lever>(true) : nullptr;
         },
         [&] { return !hub->lczlockdown; }},
        // The entrance zone's checkpoint waits for the infection room to be sealed.
        {"checkpoint2", "008",
         [](engine::GameObject& room) {
             auto* chamber = room.getComponentInChildren<creatures::ZEV008>(true);
             return chamber ? chamber->zev008lever.get() : nullptr;
         },
         [&] { return game.world.findObjectOfType<creatures::ZEV008>(true)->closed; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        engine::GameObject* checkpoint = roomTagged(c.checkpoint);
        engine::GameObject* lockdownRoom = roomTagged(c.lockdownRoom);
        ASSERT_TRUE(checkpoint && lockdownRoom);
        devices::DoorScript* door = nullptr;
        for (auto* d : checkpoint->getComponentsInChildren<devices::DoorScript>(true))
            if (d->checkpoint) door = d;
        ASSERT_TRUE(door);

        // The player comes from inside the checkpoint room to the slot on its side.
        const engine::Vec3 doorAt = door->transform().position();
        engine::Vec3 inward = checkpoint->transform().position() - doorAt;
        inward = engine::Vec3{inward.x, 0, inward.z}.normalized();
        devices::testhand* slotOnThisSide = nullptr;
        for (auto* b : door->transform().parent()->gameObject().getComponentsInChildren<devices::testhand>(true))
            if (engine::dot(b->transform().position() - doorAt, inward) > 0) slotOnThisSide = b;
        ASSERT_TRUE(slotOnThisSide);
        moveTo(doorAt + inward * 3.0f);
        auto useSlot = [&] {
            EXPECT_TRUE(walkTo(slotOnThisSide->transform().position(), 0.9f));
            for (int i = 0; i < 60 && hub->usehand.get() != &slotOnThisSide->gameObject(); ++i)
                game.world.step(engine::World::kHeadlessStep);
            EXPECT_EQ(hub->usehand.get(), &slotOnThisSide->gameObject());
            press(engine::KeyCode::E);
        };
        auto takeOutCard = [&] {
            press(engine::KeyCode::Tab);
            clickSlot(slot);
            EXPECT_EQ(hub->UseKeyCard, 1);
        };
        const engine::Vec3 beyond = doorAt - inward * 2.5f;
        auto gotThrough = [&] {
            walkTo(beyond, 0.5f);
            return engine::dot(game.player()->transform().position() - doorAt, inward) < 0;
        };

        // No card in use: the slot asks for one, and the shut door stops the player.
        useSlot();
        EXPECT_EQ(hub->showText->text, "A keycard is required to operate this door.");
        EXPECT_FALSE(door->opened);
        EXPECT_FALSE(gotThrough());

        // The card in use, but the lockdown still holds.
        takeOutCard();
        useSlot();
        EXPECT_EQ(hub->showText->text, "The keycard was inserted into the slot but nothing happened.");
        EXPECT_FALSE(door->opened);
        press(engine::KeyCode::Tab);

        // Over to the lever to pull it and back: then the card opens the checkpoint and the player walks through.
        devices::Lever* lever = c.lever(*lockdownRoom);
        ASSERT_TRUE(lever);
        moveTo(lockdownRoom->transform().position());
        lever->Use();
        game.world.runFrames(2);
        ASSERT_TRUE(c.lifted());
        moveTo(doorAt + inward * 3.0f);
        takeOutCard();
        useSlot();
        EXPECT_TRUE(door->opened);
        press(engine::KeyCode::Tab);
        EXPECT_TRUE(gotThrough());
    }
}

TEST_F(InPlay, TheVeryFineGogglesSwitchOnThePlayScreensLabellingOverlay) {
    auto* overlay = game.world.findObjectOfType<frontend::supernv>(true);
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    const auto* catalogue = game.world.findObjectOfType<content::ResourcesManager>();
    ASSERT_TRUE(catalogue);
    engine::TemplatePtr goggles = catalogue->GetObject("veryfinenvgoggles");
    ASSERT_TRUE(goggles);
    inventory->AddItem(game.world.instantiate(goggles, {0, 0, 0}, engine::Quat::identity()));
    const std::size_t slot = slotOf("veryfinenvgoggles");
    ASSERT_LT(slot, inventory->ics.size());
    // Put on through the panel: the meter fills, then the goggles are worn.
    EXPECT_EQ(useWorn(slot, 6), 6);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // Taken off the same way, the overlay goes with them.
    EXPECT_EQ(useWorn(slot, 0), 0);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
}

TEST_F(InPlay, TheGlassesLieInARoomAndOncePutOnShowTheEntitiesOnlyTheyReveal) {
    const std::vector<items::ZEV178*> entities = game.world.findObjectsOfType<items::ZEV178>(true);
    ASSERT_FALSE(entities.empty());
    for (const items::ZEV178* entity : entities) EXPECT_FALSE(entity->gameObject().activeSelf());
    items::ItemScript* glasses = lyingItem("zev178");
    ASSERT_TRUE(glasses) << "a room of the facility holds the glasses";
    pickUp(*glasses);
    const std::size_t slot = slotOf("zev178");
    ASSERT_LT(slot, inventory->ics.size());
    EXPECT_EQ(useWorn(slot, 11), 11);
    for (const items::ZEV178* entity : entities) EXPECT_TRUE(entity->gameObject().activeSelf());
}

}  // namespace
