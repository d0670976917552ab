// A tap on a slot uses its item: every row of the name table by its effect.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "items/apparitions/zev5131.hpp"
#include "items/item_use.hpp"
#include "testkit/items/inventory_scene.hpp"

namespace {

using itemstest::InventoryScene;

// The document pictures the viewer can show in these tests.
engine::SpritePtr picture(const std::string& name) {
    // The name is what ties a picture to its item: "docL1.jpg" serves the item "docL1".
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->width = 300;
    s->height = 450;
    return s;
}

// The scene for taps on single items. It supplies what some of them look for when used: document
// pictures, and the "513-1" template the bell creates its apparition from.
struct Use : InventoryScene {
    Use() {
        status->documents = {picture("docL1.jpg"), picture("badge1.jpg"), picture("leaflet.jpg")};
        // Pages 1025_0 to 1025_5, one for each of the six entries of ZEV1025state.
        for (int page = 0; page < 6; ++page) status->documents.push_back(picture("1025_" + std::to_string(page) + ".jpg"));
        catalogue->Objects.push_back(engine::makeTemplate("513-1", [](engine::GameObject& root) { root.addComponent<items::ZEV5131>(); }));
        openPanel();
    }
    // Puts the item in the first slot and taps it; the pick-up clip of the give is not counted.
    items::CellScript& use(const std::string& name) {
        give(name);
        world.runFrames(1);
        audio().clearEvents();
        // The frame after this tap lets its effects and clips show before the checks. The slot is
        // returned even when the use has emptied it.
        slot(0).UseItem();
        world.runFrames(1);
        return slot(0);
    }
    // The panel is hidden in both of these states; `useitem` tells whether the item is still in
    // use, as with a document or keycard, or the use is already over.
    bool closed() const { return !inventory->show && !inventory->useitem; }
    bool heldUp() const { return !inventory->show && inventory->useitem; }
};

TEST(ItemUse, EveryItemOfTheTableHasItsEffect) {
    // One tap and its expected effect. `before` prepares the scene ahead of the give and may be
    // null; `check` looks at the result one frame after the tap.
    struct Row {
        const char* item;
        std::function<void(Use&)> before;
        std::function<void(Use&)> check;
    };
    const std::vector<Row> rows = {
        {"clipboard", nullptr, [](Use& u) {
             // The clipboard opens its own set of slots, so the panel has to stay up.
             EXPECT_TRUE(u.inventory->clipboardICS[0]->picturesShown());
             EXPECT_TRUE(u.inventory->show);
         }},
        {"syringe", nullptr, [](Use& u) {
             // `used` false means the slot was emptied: the syringe is spent.
             EXPECT_FALSE(u.slot(0).used);
             EXPECT_EQ(u.player.stamina->StaminaEffectTimer, 20);
             EXPECT_EQ(u.player.stamina->StaminaEffect, 0.5f);
             EXPECT_EQ(u.player.health->HealTimer, 30);
             EXPECT_EQ(u.shown(), "You injected yourself with the syringe and feel a slight adrenaline rush.");
             EXPECT_TRUE(u.closed());
         }},
        {"docL1", nullptr, [](Use& u) {
             EXPECT_TRUE(u.status->documentObject->activeSelf());
             EXPECT_TRUE(u.slot(0).used);
             EXPECT_TRUE(u.heldUp());
         }},
        {"badge1", nullptr, [](Use& u) { EXPECT_TRUE(u.status->documentObject->activeSelf()); }},
        {"leaflet", nullptr, [](Use& u) { EXPECT_TRUE(u.status->documentObject->activeSelf()); }},
        {"zev1025", nullptr, [](Use& u) {
             EXPECT_EQ(u.achievements->granted, (std::vector<std::string>{"1025"}));
             // Which of the six illnesses is caught is left to chance, so the row counts those at
             // level 1 and wants exactly one.
             int ill = 0;
             for (float level : u.hub->ZEV1025state) ill += level == 1 ? 1 : 0;
             EXPECT_EQ(ill, 1);
             EXPECT_TRUE(u.status->documentObject->activeSelf());
             EXPECT_TRUE(u.heldUp());
             EXPECT_TRUE(u.slot(0).used);
         }},
        {"zev1025", [](Use& u) { u.status->wearing714 = true; }, [](Use& u) {
             // With 714 worn the page still opens, but no illness starts.
             for (float level : u.hub->ZEV1025state) EXPECT_EQ(level, 0);
             EXPECT_TRUE(u.status->documentObject->activeSelf());
         }},
        {"gasmask", nullptr, [](Use& u) {
             // The tap only opens the use meter; putting the mask on takes until the meter has run
             // out, which the meter tests follow.
             EXPECT_TRUE(u.inventory->stateUI->gameObject().activeSelf());
             EXPECT_TRUE(u.heldUp());
         }},
        {"radio", nullptr, [](Use& u) {
             EXPECT_EQ(u.status->s2, 1);
             EXPECT_TRUE(u.status->radio->activeSelf());
             EXPECT_TRUE(u.closed());
         }},
        {"key3", nullptr, [](Use& u) {
             // The number in the item's name becomes the card level held out to doors, and the
             // held image shows the slot's own picture. The zev860 row expects -1 in the same
             // field.
             EXPECT_EQ(u.hub->UseKeyCard, 3);
             EXPECT_TRUE(u.heldUp());
             EXPECT_EQ(u.inventory->useit->getComponent<engine::ui::Image>()->sprite, u.slot(0).img);
             EXPECT_TRUE(u.slot(0).used);
         }},
        {"zev860", nullptr, [](Use& u) { EXPECT_EQ(u.hub->UseKeyCard, -1); }},
        {"firstaid", nullptr, [](Use& u) {
             // Without wounds the kit is refused before any meter opens, and it is kept.
             EXPECT_EQ(u.shown(), items::ItemUse::kNotNeeded);
             EXPECT_TRUE(u.slot(0).used);
             EXPECT_TRUE(u.closed());
         }},
        {"firstaid", [](Use& u) { u.player.health->Injuries = 1; }, [](Use& u) {
             // The kit is still in its slot while the meter runs; it is spent only when the
             // treatment is applied.
             EXPECT_TRUE(u.inventory->stateUI->gameObject().activeSelf());
             EXPECT_TRUE(u.slot(0).used);
         }},
        {"finevest", nullptr, [](Use& u) { EXPECT_TRUE(u.inventory->stateUI->gameObject().activeSelf()); }},
        {"420", nullptr, [](Use& u) {
             EXPECT_FALSE(u.slot(0).used);
             EXPECT_EQ(u.shown(), "MAN DATS SUM GOOD ASS SHIT");
             EXPECT_EQ(u.achievements->granted, (std::vector<std::string>{"420"}));
             // PickItem0 belongs to the use, as the clips of the give were cleared before the tap.
             EXPECT_EQ(u.clipsStartedOn("FPSController"), (std::vector<std::string>{"PickItem0", "420J.ogg"}));
             EXPECT_EQ(u.blur->blurAmount, 0.6f);
             EXPECT_TRUE(u.blur->inPDFlag);
         }},
        {"420", [](Use& u) { u.status->wearing714 = true; }, [](Use& u) {
             // Under the ring the item is spent all the same, but its achievement is not granted.
             EXPECT_FALSE(u.slot(0).used);
             EXPECT_EQ(u.shown(), items::ItemUse::kDudeNoEffect);
             EXPECT_TRUE(u.achievements->granted.empty());
         }},
        {"420s", nullptr, [](Use& u) {
             EXPECT_TRUE(u.slot(0).used);
             // The health double records each hit with its amount and death message, so a deadly
             // use can be checked without ending the scene.
             ASSERT_EQ(u.player.health->hits.size(), 1u);
             EXPECT_EQ(u.player.health->hits[0], std::make_pair(9999999.0f, std::string(items::ItemUse::kLacedDeath)));
         }},
        {"420sj", [](Use& u) { u.status->wearing714 = true; }, [](Use& u) {
             EXPECT_TRUE(u.slot(0).used);
             // The ring holds off the deadly hit, and the item stays in the slot whether it is
             // worn or not.
             EXPECT_TRUE(u.player.health->hits.empty());
             EXPECT_EQ(u.shown(), items::ItemUse::kDudeNoEffect);
         }},
        {"zev500", [](Use& u) {
             u.player.health->Injuries = 2;
             u.player.health->Bloodloss = 40;
             // Three illnesses, one of them at level 2, so clearing only the entries at level 1
             // would not pass.
             u.hub->ZEV1025state = {1, 0, 2, 0, 0, 1};
             u.player.stamina->StaminaEffect = 2;
             auto& room = u.world.createObject("008");
             room.addComponent<testkit::FakeInfectionRoom>().infection = 0.5f;
             // The inactive room checks that the pill reaches the infection there too. The search
             // in the check passes true for the same reason, or it would not find the component.
             room.setActive(false);  // culled: the player is far from it
         }, [](Use& u) {
             EXPECT_EQ(u.achievements->granted, (std::vector<std::string>{"500"}));
             EXPECT_FALSE(u.slot(0).used);
             EXPECT_EQ(u.player.health->Injuries, 0);
             EXPECT_EQ(u.player.health->Bloodloss, 0);
             for (float level : u.hub->ZEV1025state) EXPECT_EQ(level, 0);
             // An effect of 2 is brought down to 1. The next row starts at 0.5 and expects it
             // unchanged, so only values above 1 are cut.
             EXPECT_EQ(u.player.stamina->StaminaEffect, 1);
             EXPECT_EQ(u.player.stamina->StaminaEffectTimer, 1);
             // This line belongs to a player who was ill; the next row, with no illness set,
             // expects the plain pill text.
             EXPECT_EQ(u.shown(), "You swallowed the pill. Your nausea is fading.");
             EXPECT_EQ(u.world.findObjectOfType<testkit::FakeInfectionRoom>(true)->infection, 0);
         }},
        {"zev500", [](Use& u) { u.player.stamina->StaminaEffect = 0.5f; }, [](Use& u) {
             EXPECT_EQ(u.player.stamina->StaminaEffect, 0.5f);  // a slowing effect stays
             EXPECT_EQ(u.shown(), items::ItemUse::kPill);
         }},
        {"zev427", nullptr, [](Use& u) {
             EXPECT_TRUE(u.status->using427);
             EXPECT_EQ(u.shown(), "You opened the locket.");
             EXPECT_EQ(u.achievements->granted, (std::vector<std::string>{"427"}));
         }},
        {"zev513", nullptr, [](Use& u) {
             EXPECT_EQ(u.clipsStartedOn("FPSController"), (std::vector<std::string>{"PickItem1", "Bell1"}));
             // Inactive objects are counted as well, so a second, hidden apparition would be
             // noticed.
             EXPECT_EQ(u.world.findObjectsOfType<items::ZEV5131>(true).size(), 1u);
             EXPECT_EQ(u.achievements->granted, (std::vector<std::string>{"513"}));
         }},
        {"pill", nullptr, [](Use& u) {
             EXPECT_EQ(u.shown(), items::ItemUse::kPill);
             EXPECT_FALSE(u.slot(0).used);
             EXPECT_TRUE(u.closed());
         }},
        {"zev500death", [](Use& u) { u.status->timer427 = 100; }, [](Use& u) {
             // The timer is raised to 360 but never lowered: 100 becomes 360, while the next row's
             // 400 stays 400.
             EXPECT_EQ(u.status->timer427, 360);
             EXPECT_FALSE(u.slot(0).used);
         }},
        {"zev500death", [](Use& u) { u.status->timer427 = 400; }, [](Use& u) { EXPECT_EQ(u.status->timer427, 400); }},
        {"navU", nullptr, [](Use& u) {
             // The tap gives its click and nothing else: the panel stays open and the item stays
             // in its slot.
             EXPECT_EQ(u.clipsStartedOn("FPSController"), (std::vector<std::string>{"PickItem2"}));
             EXPECT_TRUE(u.inventory->show);
             EXPECT_TRUE(u.slot(0).used);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // A new scene for every row, so no ring, wound or achievement is carried from one item to
        // the next.
        Use u;
        // Calling an empty std::function throws, so rows without a preparation are skipped here.
        if (row.before) row.before(u);
        u.use(row.item);
        row.check(u);
    }
}

TEST(ItemUse, TheRingAndTheBellRepeat) {
    Use u;
    u.use("zev714");
    EXPECT_EQ(u.shown(), "You put on the ring.");
    // The first use closed the panel, so it is opened again before the second tap.
    u.openPanel();
    u.slot(0).UseItem();
    EXPECT_EQ(u.shown(), "You removed the ring.");
    // Putting the ring on asks for stamina change 2 and taking it off for 19, in that order.
    EXPECT_EQ(u.player.stamina->changes, (std::vector<int>{2, 19}));
    Use bell;
    bell.use("zev513");
    // The second ring must not add another apparition while the first exists, yet the achievement
    // is asked for again, which the double records twice.
    bell.slot(0).UseItem();
    bell.world.runFrames(1);
    EXPECT_EQ(bell.world.findObjectsOfType<items::ZEV5131>(true).size(), 1u);
    EXPECT_EQ(bell.achievements->granted, (std::vector<std::string>{"513", "513"}));
}

TEST(ItemUse, AnEmptySlotDoesNothingAndAKeycardLastsAsLongAsItsUse) {
    Use u;
    // Nothing was ever put into slot 3; the tap must make no sound and leave the panel open.
    u.slot(3).UseItem();
    u.world.runFrames(1);
    EXPECT_TRUE(u.audio().events().empty());
    EXPECT_TRUE(u.inventory->show);
    u.use("key3");
    // Several frames pass to show that the card's level holds for as long as the card is held up,
    // not just for the frame of the tap.
    u.world.runFrames(5);
    EXPECT_EQ(u.hub->UseKeyCard, 3);
    // This Tab only ends the use and does not bring the panel back; it takes the second one below
    // to open it.
    u.press(engine::KeyCode::Tab);  // ends the use
    EXPECT_EQ(u.hub->UseKeyCard, 0);
    EXPECT_FALSE(u.inventory->show);
    u.press(engine::KeyCode::Tab);
    EXPECT_TRUE(u.inventory->show);
}

// Draws over many seeds: every outcome its Part gives shows up, and nothing else.
template <class Observe>
std::set<std::string> outcomes(const char* item, Observe observe, std::function<void(Use&)> before = nullptr) {
    std::set<std::string> seen;
    // The seeds are fixed, so a pass or failure repeats. With six equally likely outcomes, 80
    // draws would miss a given one about once in two million.
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        Use u;
        if (before) before(u);
        // Seeded after the scene is built and prepared, so draws made during set-up cannot shift
        // the result of the use.
        u.world.random().seed(seed);
        u.use(item);
        seen.insert(observe(u));
    }
    return seen;
}

TEST(ItemUse, TheRandomItemsGiveEachOfTheirOutcomes) {
    EXPECT_EQ(outcomes("finesyringe", [](Use& u) {
                  const float timer = u.player.stamina->StaminaEffectTimer, effect = u.player.stamina->StaminaEffect;
                  const float heal = u.player.health->HealTimer;
                  // The floor comparisons demand whole seconds: a timer of 24 passes, 24.5 does
                  // not. The effect itself may be any fraction from 0.5 to 0.8.
                  const bool ok = timer >= 20 && timer <= 29 && timer == std::floor(timer) && effect >= 0.5f && effect <= 0.8f &&
                                  heal >= 20 && heal <= 39 && heal == std::floor(heal);
                  // The set must hold "in range" alone, so a single bad draw among the 80 seeds
                  // adds a second entry and fails the test.
                  return std::string(ok ? "in range" : "out of range");
              }),
              (std::set<std::string>{"in range"}));
    EXPECT_EQ(outcomes("veryfinesyringe", [](Use& u) {
                  // The strongest outcome is recognised by the superman call, the rush by its
                  // effect of 0.1, and what remains must be the stomach pain. A rush with wrong
                  // timers gets a label that is not in the expected set.
                  if (!u.player.stamina->supermen.empty()) return std::string("superman: ") + u.shown();
                  if (u.player.stamina->StaminaEffect == 0.1f)
                      return std::string(u.player.stamina->StaminaEffectTimer == 30 && u.player.health->HealTimer >= 40 &&
                                                 u.player.health->HealTimer <= 59
                                             ? "rush: "
                                             : "wrong rush: ") +
                             u.shown();
                  return u.shown();
              }),
              (std::set<std::string>{"rush: You injected yourself with the syringe and feel a huge adrenaline rush.",
                                     "superman: You injected yourself with the syringe and feel a humongous adrenaline rush.",
                                     "You injected yourself with the syringe and feel a pain in your stomach."}));
    // Two of the six lines use up the cigarette. The suffix ties each line to that, so a right
    // text with the wrong fate of the item fails as well.
    EXPECT_EQ(outcomes("cigarette", [](Use& u) { return u.shown() + (u.slot(0).used ? "" : " (gone)"); }),
              (std::set<std::string>{"I don't have anything to light it with. Umm, what about that... Nevermind",
                                     "You are unable to get lit.", "I quit that a long time ago. (gone)",
                                     "Even if I wanted one, I have nothing to light it with.",
                                     "Could really go for one now... Wish I had a lighter.",
                                     "Don't plan on starting, even at a time like this. (gone)"}));
}

TEST(ItemUse, TheVeryFineKitWorksAtFullHealthAndLeavesThePanelOpen) {
    auto pocketRoom = [](Use& u) {
        // The room the kit may send the player to. It stands away from the origin, so an arrival
        // there cannot be mistaken for staying put.
        u.world.createObject("room2pd").transform().setPosition({100, 50, 0});
        u.player.health->Injuries = 3;
        u.player.health->Bloodloss = 50;
    };
    const auto seen = outcomes("veryfinefirstaid", [](Use& u) {
        // These two hold for every outcome: the kit is spent, and the panel stays open.
        EXPECT_FALSE(u.slot(0).used);
        EXPECT_TRUE(u.inventory->show);
        const auto& h = *u.player.health;
        if (u.shown() == "For some inexplicable reason, you find yourself inside the pocket dimension.") {
            // The player is set 1.6 above the room's position: 50 + 1.6 = 51.6.
            EXPECT_LT(engine::distance(u.player.object->transform().position(), {100, 51.6f, 0}), 0.01f);
            EXPECT_EQ(u.blink->blackouts, (std::vector<float>{0.5f}));
        }
        if (u.shown() == "You feel much better.") {
            // Starting from wounds of 3 and a bloodloss of 50, this outcome must take off at least
            // 0.5 and 10.
            EXPECT_TRUE(h.Injuries <= 2.5f && h.Bloodloss <= 40);
        }
        if (u.shown() == "You feel nauseated.") {
            EXPECT_TRUE(h.noBlurChange && h.Bloodloss == 0 && u.blur->blurAmount == 0.8f);
        }
        if (u.shown() == "Your wounds are healing up rapidly.") {
            EXPECT_TRUE(h.Injuries == 0 && h.Bloodloss == 0);
        }
        if (u.shown() == "You started bleeding heavily.") {
            // Ordinary bleeding adds half a point: 3 + 0.5 = 3.5.
            EXPECT_EQ(h.Injuries, 3.5f);
        }
        return u.shown();
    }, pocketRoom);
    EXPECT_EQ(seen.size(), 5u);
    // From the gates, the other dimension and the forest the pocket dimension can't be reached: the kit makes the player bleed.
    for (const char* room : {"dimension1499", "zev1499dimension", "gateA", "exit1", "ZEV860"}) {
        SCOPED_TRACE(room);
        const auto there = outcomes("veryfinefirstaid", [](Use& u) {
            // The same line is shown with different wounds, so the amount goes into the label.
            // std::to_string writes six decimals, hence "bleeds 2.500000" below, against the 3.5
            // of the ordinary outcome.
            return u.shown() == "You started bleeding heavily." ? "bleeds " + std::to_string(u.player.health->Injuries) : u.shown();
        }, [room, pocketRoom](Use& u) {
            // The target room exists here too, so it is the current room's name that rules out the
            // journey, not a missing destination.
            pocketRoom(u);
            u.hub->roomName = room;
        });
        EXPECT_FALSE(there.count("For some inexplicable reason, you find yourself inside the pocket dimension."));
        EXPECT_TRUE(there.count("bleeds 2.500000"));
    }
}

}  // namespace
