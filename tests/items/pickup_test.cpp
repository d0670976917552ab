// Items lying in the world: the pick-up hand, the tap, the first free slot and
// the names that run an action of their own.
#include <gtest/gtest.h>

#include "creatures/api/creature_services.hpp"
#include "devices/api/devices_services.hpp"
#include "testkit/items/inventory_scene.hpp"

namespace {

using itemstest::InventoryScene;

// Carries no behaviour of its own. It is a component that also answers to the ZEV294Service
// interface, so an action running on the object that holds it can reach it, and its enabled flag
// is the one thing a test can read back.
struct FakeDrinkMachine : engine::Component, devices::ZEV294Service {};

TEST(PickUp, AnItemWithinReachTakesTheHandWithItsCaptionAndATapTakesItIntoTheFirstFreeSlot) {
    InventoryScene s;
    // At 1.5 units the card lies inside the reach of 2 units, so two frames are enough for it to
    // claim the hand.
    items::ItemScript& key = s.place("key3", {1.5f, 0, 0});
    s.world.runFrames(2);
    EXPECT_TRUE(key.canuse);
    EXPECT_EQ(s.hub->usehand.get(), &key.gameObject());
    EXPECT_EQ(s.hand->objectToFollow.get(), &key.gameObject());
    s.tapWorld();
    EXPECT_EQ(s.slotNames()[0], "key3");
    EXPECT_TRUE(s.slot(0).used);
    // No frame is run between the tap and this check, so the slot and the world agree at once and
    // the card is not counted in both places.
    EXPECT_EQ(s.lyingInWorld("key3"), 0u);
    EXPECT_EQ(s.clipsStartedOn("FPSController"), (std::vector<std::string>{"PickItem2"}));
    // Its hand lapses with it.
    s.world.runFrames(1);
    EXPECT_FALSE(s.hub->usehand);
}

TEST(PickUp, TheHandStaysWithTheFirstClaimantAndLeavesAtTheReach) {
    InventoryScene s;
    // Placed first and given two frames alone, so it holds the hand before the other item exists.
    // At 1.9 units it is the farther of the two, which shows that an earlier claim outweighs a
    // shorter distance.
    items::ItemScript& first = s.place("key1", {1.9f, 0, 0});
    s.world.runFrames(2);
    items::ItemScript& nearer = s.place("key3", {0.5f, 0, 0});
    s.world.runFrames(2);
    EXPECT_EQ(s.hub->usehand.get(), &first.gameObject());
    EXPECT_FALSE(nearer.canuse);
    // From 2 units on the first lets go, and the nearer one takes it.
    first.transform().setPosition({3, 0, 0});
    s.world.runFrames(2);
    EXPECT_EQ(s.hub->usehand.get(), &nearer.gameObject());
    // Exactly at the reach an item takes the hand and gives it up in the next frame.
    InventoryScene edge;
    // The offset is along y, so height counts towards the distance just as the ground axes do.
    items::ItemScript& item = edge.place("key1", {0, 2, 0});
    edge.world.runFrames(1);
    std::vector<bool> owned;
    for (int i = 0; i < 4; ++i) {
        // One headless step at a time, so that the owner of the hand is recorded after each frame
        // and not only at the end.
        edge.world.step(engine::World::kHeadlessStep);
        owned.push_back(edge.hub->usehand.get() == &item.gameObject());
    }
    // Neighbouring frames are compared with each other and not with a fixed value, because the
    // phase the item starts in does not matter: true, false, true passes, and so does false, true,
    // false.
    EXPECT_EQ(owned[0], !owned[1]);
    EXPECT_EQ(owned[1], !owned[2]);
}

TEST(PickUp, SlotsFillInTheirOrderAndAFullInventoryLeavesTheItemSilently) {
    InventoryScene s;
    // Equal items do not stack: each docL1 takes a slot of its own, so as many gives as there are
    // slots leave no room.
    for (std::size_t i = 0; i < s.inventory->ics.size(); ++i) s.give("docL1");
    // The gap is made at index 1, so the next item must go back to the first free slot instead of
    // going on from the last one filled.
    s.slot(1).DeleteItem();
    s.give("key1");
    EXPECT_EQ(s.slotNames()[1], "key1");
    s.world.runFrames(1);
    // Counted after a frame, so that the clips of the earlier pick-ups are already in the list and
    // an equal count later means that the refused tap made no sound.
    const auto before = s.audio().events().size();
    items::ItemScript& more = s.place("firstaid", {1, 0, 0});
    s.world.runFrames(2);
    s.tapWorld();
    EXPECT_EQ(s.lyingInWorld("firstaid"), 1u);
    EXPECT_EQ(s.audio().events().size(), before);
    EXPECT_EQ(s.shown(), "");
    // The next tap tries again, once there is room.
    s.slot(4).DeleteItem();
    // The refused tap did not cost the item its hand, so no further frames are needed before
    // trying again.
    EXPECT_EQ(s.hub->usehand.get(), &more.gameObject());
    s.tapWorld();
    EXPECT_EQ(s.slotNames()[4], "firstaid");
}

TEST(PickUp, ATapOnAWidgetIsNotATapOnTheWorld) {
    InventoryScene s;
    s.give("docL1");
    // The card is within reach and has had its frames, so a tap on the world would take it into
    // slot 1. The two checks at the end would then both fail.
    s.place("key1", {1, 0, 0});
    s.world.runFrames(2);
    s.openPanel();
    // A click on the open panel's document slot opens the document, and the card stays where it lies.
    s.click(s.at(s.slot(0)));
    EXPECT_EQ(s.lyingInWorld("key1"), 1u);
    EXPECT_EQ(s.slotNames()[1], "");
}

TEST(PickUp, SomeNamesGrantAnAchievement) {
    InventoryScene s;
    // Four names go in and three grants come out, in the order of the pick-ups: key1 is an
    // ordinary card and adds nothing.
    for (const char* name : {"zev148ingot", "key6", "navU", "key1"}) s.give(name);
    EXPECT_EQ(s.achievements->granted, (std::vector<std::string>{"148", "omni", "snav"}));
}

TEST(PickUp, ThingsThatStayWhereTheyAreRunTheirOwnActionAtEveryTap) {
    InventoryScene s;
    s.give("veryfinevest");
    EXPECT_EQ(s.shown(), "The vest is too heavy to pick up.");
    s.give("killbat");
    // The checks below index the first hit, so the test has to stop here if the list is empty.
    ASSERT_EQ(s.player.health->hits.size(), 1u);
    EXPECT_EQ(s.player.health->hits[0].first, 9999999.0f);
    // Only the first 40 characters are compared, which is the length of the expected text. The
    // rest of the message is left open.
    EXPECT_EQ(s.player.health->hits[0].second.substr(0, 40), "Subject D-9341 found dead inside ZEV-914");
    EXPECT_EQ(s.blink->flashes, (std::vector<float>{0.2f}));
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("FPSController"), (std::vector<std::string>{"Light2"}));
    items::ItemScript& machine = s.place("294", {10, 0, 0});
    auto& keyboard = machine.gameObject().addComponent<FakeDrinkMachine>();
    // Switched off beforehand, so that finding it enabled later can only be the work of AddItem.
    keyboard.setEnabled(false);
    // AddItem is called directly, which needs neither the hand nor the reach: the machine stands
    // 10 units away.
    s.inventory->AddItem(machine);
    EXPECT_TRUE(keyboard.enabled());
    // Only the machine that place() put down is still lying there. The two things handed over
    // through give() leave nothing in the world, and the loop below shows that they took no slot
    // either.
    for (const char* name : {"veryfinevest", "killbat", "294"}) EXPECT_EQ(s.lyingInWorld(name), name == std::string("294") ? 1u : 0u);
    for (const auto& slot : s.inventory->ics) EXPECT_FALSE(slot->used);
}

TEST(PickUp, TheSkullWakesItsRoomOnlyBeforeItsEventAndWithoutTheRing) {
    struct Case {
        const char* name;
        bool ring;
        int eventState;
        bool wakes;
    };
    // Each case changes one condition from the first one, so a failure points at the ring or at
    // the event state. A fresh scene per case keeps an event that was woken from leaking into the
    // next.
    for (const Case& c : {Case{"first touch", false, 0, true}, Case{"ring worn", true, 0, false},
                          Case{"event begun", false, 1, false}}) {
        SCOPED_TRACE(c.name);
        InventoryScene s;
        auto& room = s.world.createObject("room1123");
        room.setTag("room1123");
        auto& identity = room.addComponent<testkit::FakeLevelObject>();
        auto& event = s.world.createObject("Event");
        // The event starts switched off, so its active flag afterwards is exactly the answer to
        // whether the skull woke it.
        event.setActive(false);
        identity.Event = &event;
        identity.EventState = c.eventState;
        s.status->wearing714 = c.ring;
        s.give("1123");
        EXPECT_EQ(event.activeSelf(), c.wakes);
    }
}

TEST(PickUp, AScreenShowsItsPictureAndAnUnnamedOneTurnsTheView) {
    InventoryScene s;
    auto picture = std::make_shared<engine::Sprite>();
    picture->name = "372.jpg";
    picture->width = 300;
    picture->height = 150;
    s.status->monitors = {picture};
    items::ItemScript& named = s.place("screen", {5, 0, 0});
    // The picture is found by its name without the extension: "372" opens "372.jpg".
    named.img = "372";
    s.inventory->AddItem(named);
    EXPECT_TRUE(s.status->documentObject->activeSelf());
    // A screen that has its picture opens the document view and leaves the player's look alone.
    // The second screen below does it the other way and turns the look to itself.
    EXPECT_FALSE(s.look->toLook);
    items::ItemScript& unnamed = s.place("screen", {1, 0, 0});
    unnamed.img = "";
    s.inventory->AddItem(unnamed);
    EXPECT_EQ(s.look->toLook.get(), &unnamed.gameObject());
    EXPECT_EQ(s.status->monitor.get(), &unnamed.gameObject());
    // Both screens are still in the world, since using one does not pick it up.
    EXPECT_EQ(s.lyingInWorld("screen"), 2u);
}

TEST(PickUp, AClipboardBringsTheEntriesItsTextKeeps) {
    InventoryScene s;
    items::ItemScript& board = s.place("clipboard", {9, 0, 0});
    // Read from the left, the first colon closes docL1, the second closes a free entry and the
    // third closes key3. That is why key3 is expected at index 2 and not at 1.
    board.gameObject().getComponent<testkit::FakeLevelObject>()->RoomID = "docL1::key3:::::";
    s.inventory->AddItem(board);
    const items::ClipboardEntries& entries = s.slot(0).clipboardItems;
    EXPECT_EQ(entries[0], "docL1");
    EXPECT_TRUE(items::isFree(entries[1]));
    EXPECT_EQ(entries[2], "key3");
    // The slot's entries belong to the clipboard it held: an empty clipboard picked into it brings none.
    s.slot(0).DeleteItem();
    s.give("clipboard");
    for (const auto& entry : s.slot(0).clipboardItems) EXPECT_TRUE(items::isFree(entry));
}

TEST(PickUp, TheClipboardTextHoldsEightEntriesEachFollowedByAColon) {
    items::ClipboardEntries entries;
    // Free entries still write their colon, so eight free ones give eight colons and the position
    // of an entry survives the round trip.
    EXPECT_EQ(items::clipboardText(entries), "::::::::");
    entries[0] = "docL1";
    entries[3] = "key3";
    EXPECT_EQ(items::clipboardText(entries), "docL1:::key3:::::");
    EXPECT_EQ(items::clipboardText(items::clipboardEntries("docL1:::key3:::::")), "docL1:::key3:::::");
    // A short text fills what it has; what follows the eighth colon is not an entry.
    EXPECT_EQ(items::clipboardText(items::clipboardEntries("a:b")), "a:b:::::::");
    EXPECT_EQ(items::clipboardText(items::clipboardEntries("1:2:3:4:5:6:7:8:9")), "1:2:3:4:5:6:7:8:");
}

TEST(Exchange, TheMachineTakesTheOnlyItemAndGivesOneThatTheNextTapTakes) {
    InventoryScene s;
    // With a single candidate in the list the gift is known in advance and can be looked for by
    // name.
    s.inventory->zev1162spawn = {s.catalogue->GetObject("pill")};
    items::ItemScript& machine = s.place("1162", {0.5f, 0, 0});
    machine.gameObject().addComponent<engine::AudioSource>();
    s.give("key3");
    s.world.runFrames(2);
    ASSERT_EQ(s.hub->usehand.get(), &machine.gameObject());
    s.tapWorld();
    EXPECT_FALSE(s.slot(0).used);
    ASSERT_EQ(s.lyingInWorld("pill"), 1u);
    // Only the number of clips is checked here, not which one was played.
    EXPECT_EQ(s.clipsStartedOn("1162").size(), 1u);
    EXPECT_TRUE(machine.cantTouch);
    // The machine is deaf until its gift is taken.
    s.world.runFrames(5);
    // The machine is only 0.5 units away and would otherwise claim the hand again, so five frames
    // without it show that cantTouch keeps it out.
    EXPECT_NE(s.hub->usehand.get(), &machine.gameObject());
    s.tapWorld();
    EXPECT_EQ(s.slotNames()[0], "pill");
    // Nothing resets the machine by hand. Once its gift has left the world, a few frames are
    // enough for it to clear cantTouch and claim the hand again.
    s.world.runFrames(3);
    EXPECT_FALSE(machine.cantTouch);
    EXPECT_EQ(s.hub->usehand.get(), &machine.gameObject());
}

TEST(Exchange, FromAnEmptyInventoryItTakesAPieceOfThePlayerAndStillGives) {
    InventoryScene s;
    s.inventory->zev1162spawn = {s.catalogue->GetObject("pill")};
    items::ItemScript& machine = s.place("1162", {5, 0, 0});
    machine.gameObject().addComponent<engine::AudioSource>();
    s.inventory->AddItem(machine);
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("1162"), (std::vector<std::string>{"BodyHorrorExchange1"}));
    // With no item to take, the price is paid in health: a long flash of 4 and one hit of 27,
    // which brings the exchange's own death text with it.
    EXPECT_EQ(s.blink->flashes, (std::vector<float>{4}));
    ASSERT_EQ(s.player.health->hits.size(), 1u);
    EXPECT_EQ(s.player.health->hits[0].first, 27);
    EXPECT_EQ(s.player.health->hits[0].second, items::Inventory::kExchangeDeath);
    EXPECT_EQ(s.lyingInWorld("pill"), 1u);
}

TEST(Exchange, AWornThingItTakesComesOffFirst) {
    InventoryScene s;
    s.inventory->zev1162spawn = {s.catalogue->GetObject("pill")};
    // This machine has no AudioSource, and the exchange goes through all the same.
    items::ItemScript& machine = s.place("1162", {5, 0, 0});
    s.give("vest");
    s.status->wearingVest = 2;
    s.inventory->AddItem(machine);
    // The trade takes the vest's wearing state from 2 to 1, not to 0.
    EXPECT_EQ(s.status->wearingVest, 1);
    s.world.runFrames(1);
    s.give("zev714");
    s.status->wearing714 = true;
    // The second trade calls ItemExchangeTrade on the machine's object and skips AddItem. The ring
    // is the item held by then, since the first gift is still lying in the world.
    s.inventory->ItemExchangeTrade(machine.gameObject());
    EXPECT_FALSE(s.status->wearing714);
    // Taking the ring off also sets the stamina limit, so clearing the flag alone would not be
    // enough.
    EXPECT_EQ(s.player.stamina->maxStamina, 19);
}

}  // namespace
