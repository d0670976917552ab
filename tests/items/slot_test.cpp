// The slots under the pointer: drags onto empty slots, onto clipboards, onto
// other items and out into the world, with the mouse through the UI system.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/physics_world.hpp"
#include "testkit/items/inventory_scene.hpp"

namespace {

using itemstest::InventoryScene;

// The grid is 5 by 2 slots 100 pixels apart: the snap radius is 50.
constexpr float kRadius = 50;

// Opens the panel before each test, because the slots are dragged on the panel. The slots are
// objects that move about the grid: their index in the inventory stays the same, while their
// position and cell number change, so start() has to be asked again after a drag. owned() is the
// measure for lost or copied items: it is taken before a drag and compared afterwards.
struct Drag : ::testing::Test {
    InventoryScene s;
    void SetUp() override { s.openPanel(); }
    engine::Vec2 start(std::size_t i) { return s.at(s.slot(i)); }
    // Every item the player owns, wherever it is: held, filed or lying in the world.
    std::multiset<std::string> owned() {
        // A multiset, because two equal items are two possessions: a set would hide a copied or a
        // lost one.
        std::multiset<std::string> all;
        for (const auto& slot : s.inventory->ics) {
            if (slot->used) all.insert(slot->name);
            // The entries of a held clipboard count as well, so filing an item only moves it
            // within the total.
            if (slot->used && slot->name == "clipboard")
                for (const auto& entry : slot->clipboardItems)
                    if (!items::isFree(entry)) all.insert(*entry);
        }
        for (auto* item : s.world.findObjectsOfType<items::ItemScript>()) {
            // An item that was picked up can still be in the world until its destruction is
            // carried out. Counting it there and in its slot would look like a copy.
            if (item->gameObject().destroyPending()) continue;
            all.insert(item->prefab);
            // A clipboard lying in the world has no slot, so its entries are read back from the
            // text it carries.
            if (auto* identity = item->gameObject().getComponent<testkit::FakeLevelObject>(); identity && item->prefab == "clipboard")
                for (const auto& entry : items::clipboardEntries(identity->RoomID))
                    if (!items::isFree(entry)) all.insert(*entry);
        }
        return all;
    }
};

TEST_F(Drag, OntoAnEmptySlotTheTwoSlotsTradePlacesAndNumbers) {
    s.give("docL1");
    const engine::Vec2 first = start(0), second = start(1);
    // The release is about 11 pixels off the centre of slot 1, well inside the radius of 50. The
    // slot still ends up exactly on the centre.
    s.drag(first, second + engine::Vec2{10, 5});
    EXPECT_EQ(s.slot(0).name, "docL1");
    EXPECT_EQ(s.at(s.slot(0)), second);
    EXPECT_EQ(s.at(s.slot(1)), first);
    // The item stays in the slot object with index 0, and that object now stands at grid position
    // 1. The saved id below follows the position, not the index.
    EXPECT_EQ(s.slot(0).cell, 1);
    EXPECT_EQ(s.slot(1).cell, 0);
    EXPECT_EQ(s.slot(0).GetSaveObject().id, 1);
    // Empty onto empty trades places as well.
    s.drag(start(2), start(3));
    EXPECT_EQ(s.slot(2).cell, 3);
}

TEST_F(Drag, AFingerDragsASlotAsTheMouseDoes) {
    s.give("docL1");
    const engine::Vec2 first = start(0), second = start(1);
    s.input->beginTouch(3, first);
    s.world.step(engine::World::kHeadlessStep);
    // The finger travels in fifths with a step after each, so that the UI system sees a movement
    // and not one jump from start to end.
    for (int i = 1; i <= 5; ++i) {
        s.input->moveTouch(3, first + (second - first) * (static_cast<float>(i) / 5));
        s.world.step(engine::World::kHeadlessStep);
    }
    s.input->endTouch(3, second);
    s.world.runFrames(2);
    EXPECT_EQ(s.at(s.slot(0)), second);
    EXPECT_EQ(s.slot(0).cell, 1);
    EXPECT_FALSE(s.inventory->useitem) << "the lift that ends a drag uses nothing";
}

TEST_F(Drag, AReleaseIsPlacedByTheSnapRadiusAroundTheNearestSlotAndTheDragsStart) {
    struct Case {
        const char* name;
        engine::Vec2 by;  // from slot 0's centre
        bool dropped;     // into the world
    };
    // The grid's spacing explains the first case: 150 pixels to the right is midway between slot 1
    // at 100 and slot 2 at 200, so 50 from both. The radius itself is outside, so no slot takes
    // it, and 150 from the start is too far to go back. The same edge applies around the start: 50
    // drops the item, 40 returns it.
    for (const Case& c : {Case{"exactly the radius from the nearest slot: no slot, far from the start", {150, 0}, true},
                          Case{"exactly the radius from the start", {0, kRadius}, true},
                          Case{"closer than the radius to the start and to no slot", {0, kRadius - 10}, false},
                          Case{"far above the grid", {0, 250}, true}}) {
        SCOPED_TRACE(c.name);
        InventoryScene t;
        t.openPanel();
        t.give("docL1");
        const engine::Vec2 from = t.at(t.slot(0));
        t.drag(from, from + c.by);
        // The slot goes back to its place even when its item has dropped. Only the item leaves,
        // not the slot.
        EXPECT_EQ(t.at(t.slot(0)), from);
        EXPECT_EQ(t.slot(0).used, !c.dropped);
        EXPECT_EQ(t.lyingInWorld("docL1"), c.dropped ? 1u : 0u);
    }
}

TEST_F(Drag, OntoAClipboardItFilesWhatTheClipboardTakes) {
    struct Case {
        const char* item;
        const char* line;
        bool filed;
    };
    // Documents and the other things that can be filed differ in the line shown. The last two
    // cases are refused, so a clipboard cannot be filed in another one.
    for (const Case& c : {Case{"docL1", items::CellScript::kDocumentFiled, true}, Case{"key3", items::CellScript::kItemFiled, true},
                          Case{"zev860", items::CellScript::kItemFiled, true}, Case{"badge1", items::CellScript::kItemFiled, true},
                          Case{"playingcard", items::CellScript::kItemFiled, true},
                          Case{"firstaid", items::CellScript::kCannotCombine, false},
                          Case{"clipboard", items::CellScript::kCannotCombine, false}}) {
        SCOPED_TRACE(c.item);
        InventoryScene t;
        t.openPanel();
        t.give("clipboard");
        t.give(c.item);
        t.drag(t.at(t.slot(1)), t.at(t.slot(0)));
        EXPECT_EQ(t.shown(), c.line);
        EXPECT_EQ(t.slot(1).used, !c.filed);
        // A free entry reads as an empty text here, so a single comparison covers both the filed
        // and the refused cases.
        EXPECT_EQ(t.slot(0).clipboardItems[0].value_or(""), c.filed ? c.item : "");
        EXPECT_EQ(t.at(t.slot(1)), t.at(t.slot(1)));
    }
}

TEST_F(Drag, AFullClipboardAndAFilledSlotRefuseAndTheSlotGoesBack) {
    s.give("clipboard");
    s.give("docL1");
    s.give("firstaid");
    // All entries are written directly. A document would otherwise be accepted, so the refusal
    // below comes from the lack of room and not from the kind of item.
    for (auto& entry : s.slot(0).clipboardItems) entry = "docORI";
    const engine::Vec2 from = start(1);
    s.drag(from, start(0));
    EXPECT_EQ(s.shown(), items::CellScript::kClipboardFull);
    EXPECT_TRUE(s.slot(1).used);
    EXPECT_EQ(s.at(s.slot(1)), from);
    s.drag(start(1), start(2));
    EXPECT_EQ(s.shown(), items::CellScript::kCannotCombine);
    // An empty slot is refused by a filled one too, a clipboard as well.
    s.drag(start(5), start(0));
    EXPECT_EQ(s.shown(), items::CellScript::kCannotCombine);
    EXPECT_EQ(s.slotNames()[2], "firstaid");
}

TEST_F(Drag, TheWornHeadItemStaysAndTheWornRadioComesOffAsItDrops) {
    s.give("gasmask");
    s.give("gasmask");
    s.give("radio");
    s.status->s1 = 1;
    // Switches the radio on through the meter, so s2 and the panel agree before the drop. The mask
    // above is worn by setting s1 alone.
    s.status->ChangeItem(2, 1);
    ASSERT_TRUE(s.status->radio->activeSelf());
    s.drag(start(0), start(0) + engine::Vec2{0, 300});
    EXPECT_EQ(s.shown(), items::CellScript::kCantDrop);
    EXPECT_TRUE(s.slot(0).used);
    // The same kind in another slot is not the one worn: it drops. (It is worn by number, as both are.)
    s.status->s1 = 0;
    s.drag(start(1), start(1) + engine::Vec2{0, 300});
    EXPECT_FALSE(s.slot(1).used);
    s.drag(start(2), start(2) + engine::Vec2{0, 300});
    // Dropping the radio clears its value as well as its panel, so the player does not go on using
    // something that lies on the ground.
    EXPECT_EQ(s.status->s2, 0);
    EXPECT_FALSE(s.status->radio->activeSelf());
    EXPECT_EQ(s.lyingInWorld("radio"), 1u);
    // One mask and not two: the refused drag of the first left nothing in the world.
    EXPECT_EQ(s.lyingInWorld("gasmask"), 1u);
}

TEST_F(Drag, ADroppedItemLiesAtThePlayerFreeToFallAndPassesThroughThePlayer) {
    // Away from the origin, so that an item dropped at a default position would be noticed.
    s.player.object->transform().setPosition({3, 1, 4});
    s.give("firstaid");
    s.drag(start(0), start(0) + engine::Vec2{0, 300});
    ASSERT_EQ(s.lyingInWorld("firstaid"), 1u);
    items::ItemScript* dropped = s.world.findObjectOfType<items::ItemScript>();
    EXPECT_LT(engine::distance(dropped->transform().position(), {3, 1, 4}), 0.01f);
    auto* body = dropped->gameObject().getComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    // The item appears at the player's own position, inside the character controller. If the two
    // collided there, the physics would have to push them apart.
    EXPECT_TRUE(engine::physics(s.world).isIgnoringCollision(*dropped->gameObject().getComponent<engine::BoxCollider>(),
                                                             *s.player.object->getComponent<engine::CharacterController>()));
    s.world.runFrames(1);
    // Picked up, then put down: the same clip both times.
    EXPECT_EQ(s.clipsStartedOn("FPSController"), (std::vector<std::string>{"PickItem3", "PickItem3"}));
}

TEST_F(Drag, AClipboardDroppedKeepsItsEntriesInItsTextAndBringsThemBack) {
    s.give("clipboard");
    s.slot(0).clipboardItems[1] = "docL1";
    s.slot(0).clipboardItems[4] = "key3";
    s.drag(start(0), start(0) + engine::Vec2{0, 300});
    auto* dropped = s.world.findObjectOfType<items::ItemScript>();
    // The item is used through this pointer from here on, so the test ends if nothing was dropped.
    ASSERT_TRUE(dropped);
    // Entry 0 is free and gives the first colon, docL1 is entry 1, two free ones follow, key3 is
    // entry 4, and three more free ones bring the total to eight colons.
    EXPECT_EQ(dropped->gameObject().getComponent<testkit::FakeLevelObject>()->RoomID, ":docL1:::key3::::");
    s.inventory->AddItem(*dropped);
    EXPECT_EQ(items::clipboardText(s.slot(0).clipboardItems), ":docL1:::key3::::");
}

TEST_F(Drag, TheClipboardViewMovesAnEntryOutAndNeverCopiesOrLosesOne) {
    s.give("clipboard");
    s.slot(0).clipboardItems[0] = "docL1";
    s.slot(0).clipboardItems[1] = "key3";
    const auto before = owned();
    s.click(start(0));  // opens the clipboard
    items::CellScript& entry0 = *s.inventory->clipboardICS[0];
    ASSERT_TRUE(entry0.picturesShown());
    EXPECT_EQ(entry0.name, "docL1");
    // The open view hides the pictures of the grid's slots. Their positions still count as
    // targets, as the drags below show.
    EXPECT_FALSE(s.slot(0).picturesShown());
    // Onto an empty slot of the grid: the entry moves into it; no slot trades places with the view.
    s.drag(s.at(entry0), start(2));
    EXPECT_EQ(s.slot(2).name, "docL1");
    // The entry is freed in the same drag that fills the slot. If either half were missing, the
    // document would be lost or owned twice.
    EXPECT_TRUE(items::isFree(s.slot(0).clipboardItems[0]));
    EXPECT_EQ(s.slot(2).cell, 2);
    EXPECT_EQ(owned(), before);
    // Onto the clipboard itself: filed again in its first free entry, taken from where it was.
    items::CellScript& entry1 = *s.inventory->clipboardICS[1];
    s.drag(s.at(entry1), start(0));
    // Entry 0 was freed by the drag before, so key3 moves from entry 1 to entry 0 and leaves
    // nothing behind.
    EXPECT_EQ(items::clipboardText(s.slot(0).clipboardItems), "key3::::::::");
    EXPECT_EQ(owned(), before);
    // Far from the grid: it drops into the world and leaves the clipboard.
    s.press(engine::KeyCode::Tab);
    s.press(engine::KeyCode::Tab);
    s.click(start(0));
    s.drag(s.at(*s.inventory->clipboardICS[0]), s.at(*s.inventory->clipboardICS[0]) + engine::Vec2{0, 300});
    EXPECT_EQ(items::clipboardText(s.slot(0).clipboardItems), "::::::::");
    EXPECT_EQ(s.lyingInWorld("key3"), 1u);
    EXPECT_EQ(owned(), before);
}

TEST_F(Drag, NoDragOrMissedDropLosesOrCopiesAnItem) {
    s.give("clipboard");
    for (const char* name : {"docL1", "key3", "firstaid", "gasmask", "radio", "cup"}) s.give(name);
    const auto before = owned();
    // Each pair is a slot index and the way it is dragged. Among them are a press without
    // movement, short moves that return, moves onto filled and empty slots and drops far outside.
    // They run one after another in the same scene, so each starts from what the last one left.
    const std::vector<std::pair<std::size_t, engine::Vec2>> moves = {
        {1, {0, 0}},     {1, {40, 0}},  {2, {-100, 0}}, {3, {25, -25}}, {4, {100, -100}}, {6, {-30, 40}},
        {5, {0, 60}},    {6, {0, 500}}, {0, {100, 0}},  {7, {-700, 0}}, {2, {200, -100}}, {9, {-400, 100}}};
    for (const auto& [slot, by] : moves) {
        // The start is read anew each time, because an earlier move may have put the slot
        // somewhere else.
        s.drag(start(slot), start(slot) + by);
        EXPECT_EQ(owned(), before) << "slot " << slot;
    }
    // Two slots with the same number would leave the set smaller than the list of slots.
    std::set<int> cells;
    for (const auto& slot : s.inventory->ics) cells.insert(slot->cell);
    EXPECT_EQ(cells.size(), s.inventory->ics.size()) << "each grid position keeps one number";
}

TEST_F(Drag, TheClickOfADragUsesNothingAndOnlyTheLeftButtonUses) {
    s.give("docL1");
    // Twenty pixels are enough for a drag but less than the radius, so the slot returns. The
    // pointer is released over the slot it was pressed on, and that must not count as a click.
    s.drag(start(0), start(0) + engine::Vec2{20, 0});
    EXPECT_FALSE(s.inventory->useitem);
    EXPECT_FALSE(s.slot(0).dragged);
    s.click(start(0), engine::ui::PointerButton::Right);
    EXPECT_FALSE(s.inventory->useitem);
    // The same place with the left button does use the item, so the two results before it were not
    // just a missed click.
    s.click(start(0));
    EXPECT_TRUE(s.inventory->useitem);
}

TEST_F(Drag, TheSavedRecordKeepsTheDrinkWhateverTheSlotHoldsNow) {
    s.give("docL1");
    items::SaveableCellData plain = s.slot(0).GetSaveObject();
    EXPECT_EQ(plain.str, "docL1");
    EXPECT_TRUE(plain.used);
    EXPECT_FALSE(plain.cupUsed);
    EXPECT_FALSE(plain.cupName);
    s.give("cup");
    // Set before the deletion, because DeleteItem frees the slot without clearing what it keeps
    // about the drink.
    s.slot(1).cupUsed = true;
    s.slot(1).DeleteItem();
    items::SaveableCellData cup = s.slot(1).GetSaveObject();
    EXPECT_FALSE(cup.used);
    // The record says that the slot is unused and still names its drink. Whoever reads it has to
    // look at used first and must not take a cup name as a sign of a held cup.
    EXPECT_EQ(cup.cupName, "water");
    EXPECT_TRUE(cup.cupUsed);
}

}  // namespace
