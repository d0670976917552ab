// The use meter: 20 segments a step apart, the item's effect one step after
// the last, and the Tab that cancels it.
#include <gtest/gtest.h>

#include <set>

#include "testkit/items/inventory_scene.hpp"

namespace {

using itemstest::InventoryScene;

// The scene for items that take time. Times given to `runTo` count from the last `start`, so a
// test can start a second item without adding up clock values.
struct Meter : InventoryScene {
    double started = 0;
    void start(const std::string& item) {
        openPanel();
        give(item);
        slot(inventory->ics.size() - 1).DeleteItem();  // the give may not take the last slot
        // The first slot with the name is tapped. After a second start with the same item there
        // are two of them, and the earlier one is used again.
        for (std::size_t i = 0; i < inventory->ics.size(); ++i)
            if (slot(i).name == item) {
                slot(i).UseItem();
                break;
            }
        started = world.time().time;
    }
    int lit() const {
        int n = 0;
        for (const auto& segment : inventory->stateUI->metters) n += segment->activeSelf() ? 1 : 0;
        return n;
    }
    // Tells whether the player can move: the controller is switched off while the meter runs.
    bool body() const { return player.object->getComponent<engine::CharacterController>()->enabled(); }
    void runTo(double seconds) { runUntil(started + seconds); }
};

TEST(UseMeter, AKitLightsTwentySegmentsAndTreatsAStepLaterAndAHeadItemFourTimesFaster) {
    Meter m;
    m.player.health->Injuries = 1.5f;
    m.start("finefirstaid");
    ASSERT_TRUE(m.inventory->stateUI->gameObject().activeSelf());
    EXPECT_FALSE(m.body());
    // A step is 0.4 s for a kit, so segment 19 lights at 7.6 and segment 20 at 8.0. The treatment
    // follows one step later, at 8.4.
    m.runTo(7.97);
    EXPECT_EQ(m.lit(), 19);
    m.runTo(8.01);
    EXPECT_EQ(m.lit(), 20);
    // A full meter alone heals nothing yet.
    EXPECT_EQ(m.player.health->Injuries, 1.5f);
    m.runTo(8.41);
    EXPECT_EQ(m.player.health->Injuries, 0);
    EXPECT_FALSE(m.inventory->stateUI->gameObject().activeSelf());
    EXPECT_FALSE(m.inventory->useitem);
    EXPECT_TRUE(m.body());

    Meter head;
    head.start("gasmask");
    // At a quarter of the time a step is 0.1 s and the mask goes on at 21 × 0.1 = 2.1, between
    // these two looks.
    head.runTo(2.07);
    EXPECT_EQ(head.status->s1, 0);
    head.runTo(2.11);
    EXPECT_EQ(head.status->s1, 1);
}

TEST(UseMeter, TabCancelsAtAnySegmentAndNothingIsApplied) {
    Meter m;
    m.player.health->Injuries = 1.5f;
    m.start("finefirstaid");
    m.runTo(3.1);
    // 3.1 / 0.4 = 7.75, so seven segments are lit.
    EXPECT_EQ(m.lit(), 7);
    m.press(engine::KeyCode::Tab);
    EXPECT_FALSE(m.inventory->stateUI->gameObject().activeSelf());
    EXPECT_FALSE(m.inventory->useitem);
    EXPECT_TRUE(m.body());
    EXPECT_EQ(m.player.stamina->changes, (std::vector<int>{19}));
    // Well past 8.4, when the treatment would have come, to show that the cancelled meter leaves
    // nothing pending.
    m.runTo(10);
    EXPECT_EQ(m.player.health->Injuries, 1.5f);
    EXPECT_EQ(m.slotNames()[0], "finefirstaid");
    // The count keeps its value after the cancel; it is the next start that puts it back to 0.
    EXPECT_EQ(m.inventory->stateUI->m, 7);
    // The next start begins from an empty meter.
    m.start("finefirstaid");
    EXPECT_EQ(m.inventory->stateUI->m, 0);
    EXPECT_EQ(m.lit(), 0);
}

TEST(UseMeter, TheKitsTreatByTheWoundsTheyFind) {
    struct Case {
        const char* kit;
        float injuries;
        float lo, hi;  // the wounds afterwards
        const char* line;
    };
    // Equal bounds mean a fixed result, a span means a random one. The fine kit takes off 2 and
    // stops at 0: 3.2 gives 1.2, 2.5 gives 0.5 and 1.5 gives 0.
    for (const Case& c : {Case{"firstaid", 0.3f, 0.5f, 0.5f, "You took a painkiller, but it still hurts to walk."},
                          Case{"firstaid", 0.8f, 0.5f, 0.5f, "You took a painkiller, easing the pain slightly."},
                          Case{"firstaid", 2.5f, 1.5f, 2.0f, "You bandaged the wounds but were unable to staunch the bleeding completely."},
                          Case{"firstaid", 1.2f, 0.5f, 0.7f, "You managed to stop the bleeding."},
                          Case{"firstaid", 3.0f, 2.5f, 2.7f, "The wounds were way too severe to staunch the bleeding completely."},
                          Case{"finefirstaid", 1.5f, 0, 0, "You bandaged the wounds and took a painkiller. You feel fine."},
                          Case{"finefirstaid", 3.2f, 1.2f, 1.2f, "You bandaged the wounds and took a painkiller, but you were not able to stop the bleeding."},
                          Case{"finefirstaid", 2.5f, 0.5f, 0.5f, "You bandaged the wounds and took a painkiller, but you still feel sore."}}) {
        SCOPED_TRACE(std::string(c.kit) + " " + std::to_string(c.injuries));
        Meter m;
        m.player.health->Injuries = c.injuries;
        m.player.health->Bloodloss = 30;
        m.start(c.kit);
        m.runTo(8.5);
        // The small margin absorbs float rounding, as 3.2 - 2 need not be exactly the float
        // nearest 1.2.
        EXPECT_GE(m.player.health->Injuries, c.lo - 1e-5f);
        EXPECT_LE(m.player.health->Injuries, c.hi + 1e-5f);
        EXPECT_EQ(m.shown(), c.line);
        EXPECT_FALSE(m.slot(0).used);
        if (std::string(c.kit) == "firstaid") {
            // The plain kit takes 10 to 19 off the bloodloss of 30; the fine one clears it.
            EXPECT_GE(m.player.health->Bloodloss, 11);
            EXPECT_LE(m.player.health->Bloodloss, 20);
        } else {
            EXPECT_EQ(m.player.health->Bloodloss, 0);
        }
    }
}

TEST(UseMeter, TheBlueKitGivesOneOfSixOutcomes) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Meter m;
        m.player.health->Injuries = 1;
        // A known walking speed, so the superman outcome can be recognised by its 9.
        m.controller->m_WalkSpeed = 3;
        m.world.random().seed(seed);
        m.start("firstaid2");
        m.runTo(8.5);
        EXPECT_FALSE(m.slot(0).used);
        std::string outcome = m.shown();
        if (!m.player.stamina->supermen.empty()) outcome += " walk " + std::to_string(static_cast<int>(m.controller->m_WalkSpeed));
        // Here the label replaces the message instead of adding to it, so the blink outcome is
        // judged by its effect and a timer of 20 to 29, not by its text.
        if (m.blink->BlinkEffect == 0.6f) outcome = m.blink->BlinkEffectTimer >= 20 && m.blink->BlinkEffectTimer <= 29 ? "blink" : "bad blink";
        if (m.player.health->noBlurChange) outcome += m.blur->blurAmount == 0.8f ? " blurred" : " unblurred";
        seen.insert(outcome);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"You have becomed overwhelmedwithadrenalineholyshitWOOOOOO~! walk 9",
                                           "You feel nauseated. blurred", "blink",
                                           "You bandaged the wounds. The bleeding stopped completely and you feel fine.",
                                           "You bandaged the wounds and blood started pouring heavily through the bandages."}));
}

TEST(UseMeter, VestsGoOnAndComeOffAndAHeadItemReplacesTheWornOne) {
    Meter m;
    // A value other than 2 lets the vest go on and become 2; with 2 already worn, the same item
    // takes it off and leaves 1.
    m.status->wearingVest = 3;
    m.start("vest");
    m.runTo(8.5);
    EXPECT_EQ(m.status->wearingVest, 2);
    EXPECT_EQ(m.shown(), "You put on the vest and feel slightly encumbered.");
    EXPECT_TRUE(m.slot(0).used);
    m.start("vest");
    m.runTo(8.5);
    EXPECT_EQ(m.status->wearingVest, 1);
    EXPECT_EQ(m.shown(), "You removed the vest.");

    Meter head;
    head.status->s1 = 1;
    // Makes the preset mask really worn, so the goggles have something to replace.
    head.status->EquipItem();
    head.start("nvgoggles");
    head.runTo(2.2);
    EXPECT_EQ(head.status->s1, 4);
    EXPECT_EQ(head.status->old_s1, 4);
    // The worn one again takes it off: nothing is worn afterwards.
    head.openPanel();
    // The slot is tapped directly, without `start`, so `started` is out of date and the wait below
    // counts from the current time.
    head.slot(0).UseItem();
    head.runUntil(head.world.time().time + 2.2);
    EXPECT_EQ(head.status->s1, 0);
    EXPECT_FALSE(head.status->overlay->activeSelf());
}

}  // namespace
