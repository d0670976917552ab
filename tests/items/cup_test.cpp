// Cups: the drink a cup carries in the world, in a slot, in a saved name, and drinking it.
#include <gtest/gtest.h>

#include "engine/render/renderers.hpp"
#include "testkit/items/inventory_scene.hpp"

namespace {

using itemstest::InventoryScene;

// Each call makes a record of its own, so the tests can tell drinks apart by pointer. The liquid
// colour is the same for all of them and is what the poured cup's material is compared with.
std::shared_ptr<items::ZEV294CupsType> drink(std::vector<std::string> names) {
    auto d = std::make_shared<items::ZEV294CupsType>();
    d->names = std::move(names);
    d->liquidColor = {0.2f, 0.1f, 0.05f, 1};
    return d;
}

// The scene with two drinks in the hub. The hub and `coffee` share one record, so a test that
// changes `coffee` later, for instance by giving it a refuse message, changes what the hub holds
// as well.
struct Cups : InventoryScene {
    std::shared_ptr<items::ZEV294CupsType> coffee = drink({"Coffee", "espresso"});
    Cups() {
        coffee->message = "The drink tastes like coffee.";
        coffee->sound = "slurp";
        coffee->damage = -1;
        coffee->bloodloss = 5;
        coffee->blinkEffect = 0.5f;
        coffee->blinkEffectTimer = 12;
        // Water comes first, so a lookup that just took the first record would not find the
        // coffee.
        hub->zev294 = {drink({"water"}), coffee};
        openPanel();
    }
    // Gives back the cup in the world, already filled; `typed` may be any of the drink's names in
    // any letter case.
    items::Cup& pour(const std::string& typed) {
        items::ItemScript& item = place("cup", {30, 0, 0});
        auto& cup = *item.gameObject().getComponent<items::Cup>();
        cup.SetCup(coffee.get(), typed, false);
        return cup;
    }
    // The level object's RoomID doubles as the cup's saved name: the saved-cup test writes it
    // there before the first frame.
    std::string roomId(const items::Cup& cup) { return cup.gameObject().getComponent<testkit::FakeLevelObject>()->RoomID; }
    std::string caption(const items::Cup& cup) { return cup.gameObject().getComponent<items::ItemScript>()->itemText; }
};

TEST(Cups, APouredCupKeepsTheNameAsTypedAndShowsItsDrink) {
    Cups c;
    // The second name in other letters, so the text kept can be confused neither with "Coffee" nor
    // with "espresso".
    items::Cup& cup = c.pour("ESPRESSO");
    EXPECT_EQ(cup.cupName, "ESPRESSO");
    EXPECT_EQ(c.roomId(cup), "ESPRESSO");
    EXPECT_EQ(c.caption(cup), "Cup of ESPRESSO");
    ASSERT_TRUE(cup.newMat);
    EXPECT_EQ(cup.newMat->color, c.coffee->liquidColor);
    EXPECT_EQ(cup.cylinder->material(), cup.newMat);
    // Taken and put down again, it is named by its drink's first name, in that name's letters.
    c.inventory->AddItem(*cup.gameObject().getComponent<items::ItemScript>());
    EXPECT_EQ(c.slot(0).cup->names.front(), "Coffee");
    EXPECT_NE(c.slot(0).cup.get(), c.coffee.get());  // the slot's own copy
    // Letting go 300 units away from the slot puts the item back into the world.
    c.drag(c.at(c.slot(0)), c.at(c.slot(0)) + engine::Vec2{0, 300});
    items::Cup* dropped = c.world.findObjectOfType<items::Cup>();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->cupName, "Coffee");
    EXPECT_FALSE(dropped->cupused);
}

TEST(Cups, DrinkingAppliesTheDrinkOnceAndADrunkCupDropsEmpty) {
    Cups c;
    // The drink's damage of -1 heals: 0.5 - 1 would be -0.5, and the check below expects the floor
    // of 0.
    c.player.health->Injuries = 0.5f;
    items::Cup& cup = c.pour("coffee");
    c.inventory->AddItem(*cup.gameObject().getComponent<items::ItemScript>());
    c.world.runFrames(1);
    // Whatever sounded while the cup was taken is dropped here, so the PickItem1 expected below
    // comes from the use itself.
    c.audio().clearEvents();
    c.slot(0).UseItem();
    c.world.runFrames(1);
    EXPECT_EQ(c.clipsStartedOn("FPSController"), (std::vector<std::string>{"PickItem1", "slurp"}));
    EXPECT_EQ(c.shown(), "The drink tastes like coffee.");
    EXPECT_EQ(c.player.health->Injuries, 0);  // floored, and no vest in between
    EXPECT_EQ(c.player.health->Bloodloss, 5);
    EXPECT_EQ(c.blink->BlinkEffect, 0.5f);
    EXPECT_EQ(c.blink->BlinkEffectTimer, 12);
    // `cupUsed` says the drink is gone, `used` that the slot still holds an item: the drunk cup
    // stays in the inventory.
    EXPECT_TRUE(c.slot(0).cupUsed);
    EXPECT_TRUE(c.slot(0).used);
    EXPECT_FALSE(c.inventory->show);
    // Again: nothing but the panel closing.
    c.openPanel();
    // The first message would otherwise still stand in the popup and hide whether the second tap
    // showed one.
    c.popup->text.clear();
    c.slot(0).UseItem();
    EXPECT_EQ(c.shown(), "");
    // A drink that added its bloodloss a second time would give 10.
    EXPECT_EQ(c.player.health->Bloodloss, 5);
    EXPECT_FALSE(c.inventory->show);
    c.openPanel();
    c.drag(c.at(c.slot(0)), c.at(c.slot(0)) + engine::Vec2{0, 300});
    items::Cup* empty = c.world.findObjectOfType<items::Cup>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->cupName, "Empty Cup");
    EXPECT_EQ(c.roomId(*empty), "Empty Cup");
    EXPECT_EQ(c.caption(*empty), "Empty Cup");
    EXPECT_TRUE(empty->cupused);
    // The liquid is looked at only after a frame has run, not at the moment of the drop.
    c.world.runFrames(1);
    EXPECT_FALSE(empty->cylinder);  // the liquid is gone
    // Taking the empty cup back must carry its drunk state into the slot again, or it could be
    // refilled by a drop and a pick-up.
    c.inventory->AddItem(*empty->gameObject().getComponent<items::ItemScript>());
    EXPECT_TRUE(c.slot(0).cupUsed);
}

TEST(Cups, ARefusedDrinkIsNeverDrunkAndAnExplosiveOneKillsThroughAnyVest) {
    Cups c;
    c.coffee->refuseMessage = "The cup is frozen solid.";
    // A refused cup stays in its slot, so the second round's give lands in slot 1, which is why
    // the index follows the loop.
    for (int i = 0; i < 2; ++i) {
        c.give("cup");
        c.slot(i).SetCup(c.coffee.get(), false);
        c.slot(i).UseItem();
        EXPECT_EQ(c.shown(), "The cup is frozen solid.");
        EXPECT_FALSE(c.slot(i).cupUsed);
        c.openPanel();
    }
    // A second scene, because the first one's coffee refuses to be drunk.
    Cups boom;
    boom.coffee->explosion = true;
    boom.coffee->deathMessage = "Nothing was left.";
    boom.give("cup");
    boom.slot(0).SetCup(boom.coffee.get(), false);
    boom.slot(0).UseItem();
    boom.world.runFrames(1);
    EXPECT_EQ(boom.blink->flashes, (std::vector<float>{10}));
    ASSERT_EQ(boom.player.health->hits.size(), 1u);
    EXPECT_EQ(boom.player.health->hits[0], std::make_pair(99999.0f, std::string("Nothing was left.")));
    // Only the last clip is compared, as a pick-up clip may come before it.
    EXPECT_EQ(boom.clipsStartedOn("FPSController").back(), "Nuke2");
}

TEST(Cups, ASavedCupFindsItsDrinkByNameInAnyCaseOrDrainsItself) {
    struct Case {
        const char* saved;
        bool drink, empty;
    };
    // Three kinds of saved name: one that matches a drink, the fixed name of a drunk cup, and one
    // no drink has. The last is not marked as drunk and keeps its name in the caption.
    for (const Case& k : {Case{"ESPRESSO", true, false}, Case{"Empty Cup", false, true}, Case{"lemonade", false, false}}) {
        SCOPED_TRACE(k.saved);
        Cups c;
        items::ItemScript& item = c.place("cup", {30, 0, 0});
        // The name has to be in place before the first frame, which is when the cup looks up its
        // drink.
        item.gameObject().getComponent<testkit::FakeLevelObject>()->RoomID = k.saved;
        auto& cup = *item.gameObject().getComponent<items::Cup>();
        c.world.runFrames(1);
        EXPECT_EQ(cup.cup.get() == c.coffee.get(), k.drink);  // the hub's own record
        EXPECT_EQ(cup.cupused, k.empty);
        EXPECT_EQ(cup.cupName, k.saved);
        EXPECT_EQ(c.caption(cup), k.empty ? std::string("Empty Cup") : "Cup of " + std::string(k.saved));
    }
    // A drink the game no longer knows holds nothing to drink.
    Cups c;
    c.give("cup");
    // The slot still holds a cup, but with no drink record; the tap must cope with the null, close
    // the panel and hurt nobody.
    c.slot(0).cup = nullptr;
    c.slot(0).UseItem();
    EXPECT_FALSE(c.inventory->show);
    EXPECT_TRUE(c.player.health->hits.empty());
}

}  // namespace
