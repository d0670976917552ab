/*
 * Follows the ear room from the moment it is armed to the player's death or escape. The player's
 * entry starts the sequence: a shriek, a shake with blur, and about 5 s in a check of whether the
 * player is still inside. Staying leads to the growth, a countdown with texts that ends in one
 * lethal hit; leaving removes the event. EarRoom calls the trigger handlers by hand with the
 * player's collider, so the tests decide when the player counts as inside. activate() has to come
 * before the entry, and a saved state has to be written before activate().
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "engine/ui/graphic.hpp"
#include "event_scene.hpp"
#include "events/newroom2.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::newroom2;

struct EarRoom : Scene {
    EarRoom() : Scene("room2_ez_b") {
        sounds().ZEV1048A = {clip("Growth", 2), clip("Shriek", 1)};
        hub = &world.createObject("Templates").addComponent<world::RoomTemplates>();
        popup = &world.createObject("Popup").addComponent<engine::ui::Text>();
        hub->showText = popup;
        ears = &addPart("Ears", {}, false);
        earBox = &ears->addComponent<engine::BoxCollider>();
        // Both boxes start opposite to what a fresh room wants, so the test can see the script
        // switch this one on and the trick box off.
        earBox->setEnabled(false);
        trickBox = &addPart("Trick").addComponent<engine::BoxCollider>();
        addSound("Shriek");
        addSound("Growth");
        script = &fit<newroom2>(newroom2::script());
        body = &player->addComponent<engine::BoxCollider>();
    }
    void walkIn() { script->onTriggerEnter(*body); }
    void walkOut() { script->onTriggerExit(*body); }
    const std::string& line() const { return popup->text; }
    world::RoomTemplates* hub = nullptr;
    engine::GameObject* ears = nullptr;
    engine::BoxCollider* earBox = nullptr;
    engine::BoxCollider* trickBox = nullptr;
    engine::BoxCollider* body = nullptr;
    newroom2* script = nullptr;
    engine::ui::Text* popup = nullptr;
};

TEST(EarRoom, ThePlayerWhoStaysIsOvergrownAndDiesOnceWithTheText) {
    EarRoom e;
    e.activate();
    e.world.runFrames(1);
    EXPECT_EQ(e.lv->EventState, newroom2::kArmed);
    EXPECT_TRUE(e.ears->activeSelf());
    EXPECT_TRUE(e.earBox->enabled());
    EXPECT_FALSE(e.trickBox->enabled());
    e.walkIn();
    EXPECT_EQ(e.achievements->granted, std::vector<std::string>{"1048"});
    e.world.runFor(1.05);
    EXPECT_EQ(e.starts("Shriek"), 1);
    e.world.runFor(1);
    ASSERT_EQ(e.shake->shakes.size(), 1u);
    EXPECT_EQ(e.shake->shakes[0].amount, 7);
    EXPECT_EQ(e.blur->blurAmount, 0.75f);
    e.world.runFor(3);
    EXPECT_EQ(e.lv->EventState, newroom2::kGrowing);
    EXPECT_EQ(e.line(), newroom2::kGrowingText);
    e.world.runFor(8.1);  // the first stage's text, 8 s into the growth
    // Only a fragment is matched, so the check does not depend on the full wording.
    EXPECT_NE(e.line().find("ar"), std::string::npos) << e.line();
    EXPECT_LT(e.script->timer1048a, 14.5f);
    // Together with the 8.1 s before, this makes about 24 s of growth, enough for the 23 s
    // countdown to run out.
    e.world.runFor(16);
    ASSERT_EQ(e.health->hits.size(), 1u) << "the lethal call comes once, not every frame";
    EXPECT_EQ(e.health->hits[0].second, newroom2::kDeathText);
    EXPECT_NEAR(e.blur->blurAmount, 23.0f / 29, 0.01f);
}

TEST(EarRoom, APlayerGoneAtTheCheckEscapesAndTheEscapeIsRemembered) {
    EarRoom e;
    // A second script on an object of its own shows that the escape removes this room's event and
    // not whichever newroom2 a search finds first.
    auto& other = e.world.createObject("OtherEarRoom").addComponent<newroom2>();
    e.activate();
    e.world.runFrames(1);
    e.walkIn();
    e.world.runFor(3);
    e.walkOut();
    // The player left at 3 s, but the escape is settled at the check about 5 s after the entry, so
    // the clock has to pass that point.
    e.world.runFor(2.1);
    EXPECT_EQ(e.blur->blurAmount, 0.2f);
    EXPECT_EQ(e.lv->EventState, newroom2::kEscaped);
    EXPECT_EQ(e.world.find("Event"), nullptr);
    EXPECT_EQ(&other, e.world.findObjectOfType<newroom2>()) << "another ear room is left alone";
    EXPECT_TRUE(e.health->hits.empty());
}

TEST(EarRoom, EachSavedStateComesBackAsItWas) {
    for (int saved : {2, 3, 4}) {
        SCOPED_TRACE(saved);
        EarRoom e;
        e.lv->EventState = saved;
        e.activate();
        e.world.runFor(1);
        if (saved == newroom2::kEscaped) {
            EXPECT_EQ(e.world.find("Event"), nullptr);
            // The event object is gone in this state, so the checks below have nothing left to
            // read.
            continue;
        }
        EXPECT_FALSE(e.ears->activeSelf()) << "only a fresh room shows the ears";
        EXPECT_EQ(e.lv->EventState, saved);
        // One second has run off the restored 23 s, which leaves 22.
        if (saved == newroom2::kGrowing) EXPECT_NEAR(e.script->timer1048a, 22, 0.05f) << "a restored growth starts from 23 s";
    }
}

}  // namespace
