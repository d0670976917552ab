// The storage corridor that repeats itself: passes, the doors and swap objects
// they move, what set counts do to the corridor and the player, and a restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "devices/door_script.hpp"
#include "engine/anim/animator.hpp"
#include "events/room2storage.hpp"
#include "testkit/items/inventory_scene.hpp"

namespace {

using engine::Vec3;
using itemstest::clip;

// Builds the whole corridor around the origin, so local and world positions agree and the expected
// numbers can be read straight from the coordinates given here.
struct Corridor : itemstest::InventoryScene {
    explicit Corridor(int saved = 0) {
        sounds().ZEV970 = {clip("Steps"), clip("Corpse1")};
        sounds().RadioFranklinSFX = {clip("franklin3"), clip("franklin4")};
        catalogue->Objects.push_back(itemstest::itemTemplate({"docStrange"}));
        room = &world.createObject("room2storage");
        lv = &room->addComponent<testkit::FakeLevelObject>();
        // The count is set before the event is switched on, because the script restores from it at
        // its start. Any saved value other than 0 therefore plays as a loaded game.
        lv->EventState = saved;
        event = &room->createChild("Event");
        // Kept inactive until its parts exist and the scripts are fitted. Otherwise they could
        // start on a half-built corridor.
        event->setActive(false);
        for (auto [name, z] : {std::pair{"North", 10.f}, {"South", -10.f}}) {
            engine::GameObject& o = world.createObject(name);
            o.transform().setPosition({0, 0, z});
            o.addComponent<engine::Animator>();
            doors.push_back(&o.addComponent<devices::DoorScript>());
        }
        part("CopyA", {1, 1.5f, 4.5f});
        part("CopyB", {-1, 1.5f, -4.5f});
        part("ReturnA", {0, 0, -2.5f});
        part("ReturnB", {0, 0, 2.5f});
        // Each door point stands one unit from its own door and 19 from the other: A at z = 9
        // beside North at 10, B at z = -9 beside South at -10.
        part("DoorPointA", {0, 0, 9});
        part("DoorPointB", {0, 0, -9});
        part("SwapA", {-2, 0.5f, -1});
        part("SwapB", {2, 0.5f, 1});
        // Hidden by hand, so that whatever is visible after the first frame was shown by the
        // restore.
        for (const char* name : {"FloorDecal", "Corpse", "CorpseRot", "Decals", "DocStrange"}) part(name).setActive(false);
        part("Corpse970").addComponent<engine::AudioSource>();
        events::room2storage::script().fit(*event, *room);
        event->setActive(true);
        world.runFrames(1);
        a = event->transform().find("CopyA")->gameObject().getComponent<events::room2storage>();
        b = event->transform().find("CopyB")->gameObject().getComponent<events::room2storage>();
    }
    engine::GameObject& part(const char* name, Vec3 at = {}) {
        engine::GameObject& o = event->createChild(name);
        o.transform().setLocalPosition(at);
        return o;
    }
    engine::GameObject* find(const char* name) { return event->transform().find(name) ? &event->transform().find(name)->gameObject() : nullptr; }
    bool shown(const char* name) { return find(name)->activeSelf(); }
    // One entry into a copy's volume, made by calling its handler with the player's controller.
    // The frame afterwards lets the results settle before they are read.
    void pass(events::room2storage* copy) {
        copy->onTriggerEnter(*player.object->getComponent<engine::CharacterController>());
        world.runFrames(1);
    }
    void fill(const std::vector<std::string>& names) {
        for (const std::string& name : names) give(name);
    }
    int starts(std::string_view clipName) { return audio().starts(clipName); }
    // The names in the used slots, in slot order, so comparing whole lists also notices items that
    // changed places.
    std::vector<std::string> held() {
        std::vector<std::string> out;
        for (const auto& s : inventory->ics)
            if (s->used) out.push_back(s->name);
        return out;
    }

    engine::GameObject* room = nullptr;
    engine::GameObject* event = nullptr;
    testkit::FakeLevelObject* lv = nullptr;
    std::vector<devices::DoorScript*> doors;  // north (copy A's), south (copy B's)
    events::room2storage* a = nullptr;
    events::room2storage* b = nullptr;
};

TEST(StorageCorridor, APassPutsThePlayerBackHandsTheDoorsOverAndTradesTheSwapObjects) {
    Corridor c;
    c.doors[0]->opened = true;
    // The player stands at z = 4.3, which is 0.2 before copy A at 4.5. The same 0.2 before the
    // marker at -2.5 gives -2.7. The sideways offset is dropped: x goes from 3 to the marker's 0,
    // while y stays 1.3.
    c.player.object->transform().setPosition({3, 1.3f, 4.3f});
    const Vec3 swapA = c.find("SwapA")->transform().position(), swapB = c.find("SwapB")->transform().position();
    c.pass(c.a);
    EXPECT_EQ(c.lv->EventState, 1);
    const Vec3 at = c.player.object->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-4f) << "on the marker's line";
    EXPECT_NEAR(at.y, 1.3f, 1e-4f) << "at their own height";
    EXPECT_NEAR(at.z, -2.7f, 1e-4f) << "as far before the marker as they stood before the volume";
    EXPECT_EQ(c.player.object->transform().parent(), nullptr);
    EXPECT_FALSE(c.doors[0]->opened) << "the copy's own door shuts";
    EXPECT_TRUE(c.doors[1]->opened) << "the partner's door takes its state";
    for (devices::DoorScript* d : c.doors) EXPECT_GT(d->anim->speed, 1000) << "snapping to the new state";
    // The high speed makes the doors jump to their new state unseen. It has to fall back to 1, or
    // the next ordinary use of a door would be instant too.
    c.world.runFor(0.25f);
    for (devices::DoorScript* d : c.doors) EXPECT_EQ(d->anim->speed, 1);
    EXPECT_EQ(c.find("SwapA")->transform().position(), swapB);
    EXPECT_EQ(c.find("SwapB")->transform().position(), swapA);
    EXPECT_EQ(c.achievements->granted, std::vector<std::string>{"970"});

    // Copy B is entered twice running, without a pass through A between. With the first pass that
    // makes three swaps, an odd number, so the objects end up exchanged.
    c.pass(c.b);
    c.pass(c.b);
    EXPECT_EQ(c.lv->EventState, 3) << "every entry counts, from either copy";
    EXPECT_EQ(c.find("SwapA")->transform().position(), swapB) << "two more swaps";
}

TEST(StorageCorridor, AnItemDroppedInASwapObjectGoesWithItOnLaterPasses) {
    Corridor c;
    engine::GameObject* swap = c.find("SwapA");
    items::ItemScript& key = c.place("key1", swap->transform().position());
    // The swap object learns of the item through its own trigger, called here by hand because
    // nothing falls into it in this scene.
    swap->getComponent<events::room2storageSwap>()->onTriggerEnter(*key.gameObject().getComponent<engine::BoxCollider>());
    c.pass(c.a);
    EXPECT_EQ(key.transform().position(), swap->transform().position());
    // The second pass brings the swap object home. The first check catches an item that never
    // left, this one an item left behind on the far side.
    c.pass(c.a);
    EXPECT_EQ(key.transform().position(), swap->transform().position());
}

// What each count brings, from the count before it.
TEST(StorageCorridor, EachCountChangesWhatItsRowSaysAndNothingElse) {
    // Fields left at their defaults mean that nothing of that kind may happen at this count.
    struct Row {
        int count;
        std::vector<const char*> shown;
        bool corpseSound = false;
        float injuries = 0;
        bool radio = false;
    };
    // Counts 2, 14 and 30 are missing because they change the inventory; the tests below cover
    // them. Rows such as 3 and 9 hold nothing and guard against an effect that comes too early.
    const std::vector<Row> rows = {
        {1, {}},           {3, {}},
        {5, {}, false, 0.3f}, {9, {}},
        {10, {"FloorDecal"}}, {18, {"DocStrange"}},
        {25, {"Corpse"}},  {26, {}, true},
        {35, {"Decals"}},  {40, {}, false, 0, true},
        {50, {"CorpseRot"}}, {51, {"CorpseRot"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        // Starting one short of the row's count makes the single advance land on it: for 25 the
        // corridor is restored at 24 and then advanced.
        Corridor c(row.count - 1);
        // The restore has already shown what earlier counts left behind. Hiding it again means
        // that a part seen below was shown by this one advance.
        for (const char* name : {"FloorDecal", "Corpse", "CorpseRot", "Decals", "DocStrange"}) c.find(name)->setActive(false);
        // A restore from 26 on starts the corpse's sound by itself, as in the rows from 35 up, so
        // only the starts added by the advance are counted.
        const int corpseSounds = c.starts("Corpse1");
        c.a->AdvancePassCount();
        c.world.runFrames(1);
        EXPECT_EQ(c.lv->EventState, row.count);
        for (const char* name : {"FloorDecal", "Corpse", "CorpseRot", "Decals", "DocStrange"})
            EXPECT_EQ(c.shown(name), std::count(row.shown.begin(), row.shown.end(), std::string_view(name)) == 1) << name;
        EXPECT_EQ(c.starts("Corpse1") - corpseSounds, row.corpseSound ? 1 : 0);
        EXPECT_FLOAT_EQ(c.player.health->Injuries, row.injuries);
        EXPECT_EQ(c.starts("franklin4"), row.radio ? 1 : 0);
    }
    // The rows start with the corpse hidden and could not tell whether it is put away, so here it
    // is made visible first.
    Corridor rotten(60);
    rotten.find("Corpse")->setActive(true);
    rotten.a->AdvancePassCount();
    EXPECT_FALSE(rotten.shown("Corpse")) << "hidden again on every pass from 50 on";
}

TEST(StorageCorridor, ItemLossAndTheStrangeDocumentReachIntoTheInventory) {
    // The advance takes these to counts 2 and 30. Both take an item, and 30 also gives the strange
    // document.
    for (int saved : {1, 29}) {
        SCOPED_TRACE(saved);
        Corridor empty(saved);
        empty.a->AdvancePassCount();
        EXPECT_EQ(empty.held().size(), saved == 29 ? 1u : 0u) << "an empty slot loses nothing";

        Corridor full(saved);
        // With an item in every slot, whichever one the loss picks is sure to hold something. The
        // result is then one item fewer at count 2 and an unchanged total at 30, where the
        // document fills the gap.
        std::vector<std::string> names;
        for (std::size_t i = 0; i < full.inventory->ics.size(); ++i) names.push_back(i % 2 ? "key1" : "firstaid");
        full.fill(names);
        full.a->AdvancePassCount();
        const auto held = full.held();
        EXPECT_EQ(held.size(), names.size() - (saved == 29 ? 0 : 1)) << "one item lost";
        EXPECT_EQ(std::count(held.begin(), held.end(), "docStrange"), saved == 29 ? 1 : 0) << "into the slot just freed";
    }
    Corridor strange(29);
    strange.a->AdvancePassCount();
    EXPECT_TRUE(strange.catalogue->GetObject("docStrange")) << "the template stays in the catalogue";
}

TEST(StorageCorridor, TheShuffleTakesEachDocumentAndMayGiveAnyNumberOfDocumentsBack) {
    // The advance from 13 reaches 14, the count of the shuffle.
    Corridor plain(13);
    plain.fill({"key1", "firstaid"});
    plain.a->AdvancePassCount();
    EXPECT_EQ(plain.held(), (std::vector<std::string>{"key1", "firstaid"})) << "no documents, no change";

    int allGone = 0, cameBack = 0;
    for (int seed = 0; seed < 16; ++seed) {
        Corridor c(13);
        // Seeded after the scene is built, so random numbers drawn during the building do not
        // change the outcome.
        c.world.random().seed(static_cast<std::uint64_t>(seed));
        c.fill({"doc173", "key1", "docL1"});
        c.a->AdvancePassCount();
        const auto held = c.held();
        EXPECT_EQ(std::count(held.begin(), held.end(), "key1"), 1) << "other items stay";
        // A document that comes back may be any in the catalogue, even one just taken, so only the
        // kind of name is checked.
        for (const std::string& name : held) EXPECT_TRUE(name == "key1" || name.find("doc") != std::string::npos) << name;
        // key1 is always still there, so one item held means that both documents went and none
        // came, and more than one means that some were given.
        allGone += held.size() == 1;
        cameBack += held.size() > 1;
    }
    EXPECT_GT(allGone, 0) << "each document held goes";
    EXPECT_GT(cameBack, 0) << "and documents come in their place in some games";
}

TEST(StorageCorridor, ARestoreBringsBackWhatTheSavedCountShowsButNotTheDocumentOrTheInventory) {
    struct Row {
        int saved;
        std::vector<const char*> shown;
        bool corpseSound;
    };
    // The corridor's parts add up as the count grows: a restore at 35 shows the decal of 10 and
    // the corpse of 25 as well. At 50 the rotten corpse takes the fresh one's place. The document
    // of 18 is not shown again.
    const std::vector<Row> rows = {
        {0, {}, false},
        {9, {}, false},
        {10, {"FloorDecal"}, false},
        {18, {"FloorDecal"}, false},
        {25, {"FloorDecal", "Corpse"}, false},
        {26, {"FloorDecal", "Corpse"}, true},
        {35, {"FloorDecal", "Corpse", "Decals"}, true},
        {50, {"FloorDecal", "CorpseRot", "Decals"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.saved);
        Corridor c(row.saved);
        for (const char* name : {"FloorDecal", "Corpse", "CorpseRot", "Decals", "DocStrange"})
            EXPECT_EQ(c.shown(name), std::count(row.shown.begin(), row.shown.end(), std::string_view(name)) == 1) << name;
        EXPECT_EQ(c.starts("Corpse1") > 0, row.corpseSound);
        EXPECT_EQ(c.lv->EventState, row.saved);
        // Several of these counts lie beyond 5, where a pass wounds the player by 0.3. Loading
        // must not deal that wound again.
        EXPECT_FLOAT_EQ(c.player.health->Injuries, 0);
    }
}

}  // namespace
