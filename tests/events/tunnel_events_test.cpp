/*
 * Checks two tunnel events. The first draws between a steam burst and a flicker of the lights on
 * its first frame, or takes its step from the saved state, so seed and state must be set before
 * activate(). The burst shows the steam and is remembered, while the flicker rattles, writes no
 * state and removes its own component. The second event is a bare trigger volume, called directly
 * with a walker's collider, that sets a dormant creature on the hunt.
 */
#include <gtest/gtest.h>

#include "creatures/zev106_ai.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/room2tunnel2.hpp"
#include "events/tunnel2.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::tunnel2;

// The statue stands still in the scene: its own behaviour is switched off.
struct Tunnel : Scene {
    // The switch's clip length of 1.5 is what the flicker's blink is compared with later. Both
    // steam parts start hidden, so seeing them active means that the event showed them.
    Tunnel() : Scene("room2tunnel") {
        sounds().LightSFX = clip("LightSwitch", 1.5f);
        sounds().Zev173SFX = {clip("Rattle1"), clip("Rattle3")};
        sounds().TunnelBurstSFX = clip("TunnelBurst");
        for (const char* name : {"LightSwitch", "Rattle", "TunnelBurst"}) addSound(name);
        steam = {&addPart("Steam1", {}, false), &addPart("Steam2", {}, false)};
        engine::GameObject& statueObject = world.createObject("173");
        statueObject.transform().setPosition({30, 0, 0});
        statue = &statueObject.addComponent<creatures::ZEV173AI>();
        statue->setEnabled(false);
        script = &fit<tunnel2>(tunnel2::script());
    }
    std::array<engine::GameObject*, 2> steam{};
    creatures::ZEV173AI* statue = nullptr;
    tunnel2* script = nullptr;
};

TEST(TunnelEvent, AFreshDrawGivesTheBurstFiveTimesInNineAndOtherwiseTheFlicker) {
    int bursts = 0;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        Tunnel t;
        // Seeded before the activation, since the draw falls in the first frame after it.
        t.world.random().seed(seed);
        t.activate();
        t.world.runFrames(1);
        const bool burst = t.starts("TunnelBurst") == 1;
        bursts += burst;
        EXPECT_EQ(t.steam[0]->activeSelf() && t.steam[1]->activeSelf(), burst);
        EXPECT_EQ(t.lv->EventState, burst ? tunnel2::kSteamShown : 0) << "only the burst is remembered";
        EXPECT_EQ(t.starts("LightSwitch"), burst ? 0 : 1);
        if (!burst) EXPECT_FLOAT_EQ(t.blink->LightBlink, 1.5f) << "the flicker lasts the switch's clip";
    }
    // Five in nine of 60 runs is about 33. The limits allow 21 to 44, wide enough for chance but
    // narrow enough to notice a draw that has become one-sided.
    EXPECT_GT(bursts, 20);
    EXPECT_LT(bursts, 45);
}

TEST(TunnelEvent, TheFlickerRattlesAndEndsWhateverTheStatue) {
    for (bool captured : {false, true}) {
        SCOPED_TRACE(captured);
        Tunnel t;
        t.statue->captured = captured;
        // State 3 selects the flicker without a draw, so the timing below needs no particular
        // seed.
        t.lv->EventState = 3;
        t.activate();
        t.world.runFrames(1);
        EXPECT_EQ(t.starts("LightSwitch"), 1);
        // The rattle comes about two seconds in: silent at 1.9, heard by 2.1. The component is
        // still there at that moment and has gone by 2.9, though the event object stays.
        t.world.runFor(1.9);
        EXPECT_EQ(t.starts("Rattle3"), 0);
        t.world.runFor(0.2);
        EXPECT_EQ(t.starts("Rattle3"), 1);
        ASSERT_NE(t.event->getComponent<tunnel2>(), nullptr);
        t.world.runFor(0.8);
        EXPECT_EQ(t.event->getComponent<tunnel2>(), nullptr);
        EXPECT_EQ(t.lv->EventState, 3);
    }
}

TEST(TunnelEvent, ASavedStateReplaysItsStepAndAnUnknownOneDoesNothing) {
    struct Case {
        int saved;
        bool steam;
        int bursts;
        bool stays;
    };
    // State 1 plays the burst again with its sound, and 2 just shows the steam. State 5 matches no
    // step, so nothing happens and the component is left in place.
    for (const Case& k : {Case{1, true, 1, false}, Case{2, true, 0, false}, Case{5, false, 0, true}}) {
        SCOPED_TRACE(k.saved);
        Tunnel t;
        t.lv->EventState = k.saved;
        t.activate();
        t.world.runFor(3);
        EXPECT_EQ(t.steam[0]->activeSelf(), k.steam);
        EXPECT_EQ(t.starts("TunnelBurst"), k.bursts);
        EXPECT_EQ(t.starts("LightSwitch"), 0);
        EXPECT_EQ(t.event->getComponent<tunnel2>() != nullptr, k.stays);
        EXPECT_EQ(t.lv->EventState, k.saved) << "a restore writes no state";
    }
}

TEST(TunnelHuntTrigger, ThePlayerWakesAFreeDormantCreatureOnly) {
    struct Case {
        const char* tag;
        bool hunting, captured, wakes;
    };
    // The first case meets all the conditions. Each of the others breaks just one of them, the
    // tag, the hunt or the capture, so a failure points at the condition that was missed.
    for (const Case& k : {Case{"Player", false, false, true}, Case{"Untagged", false, false, false},
                          Case{"Player", true, false, false}, Case{"Player", false, true, false}}) {
        SCOPED_TRACE(std::string(k.tag) + (k.hunting ? " hunting" : "") + (k.captured ? " captured" : ""));
        Scene s;
        auto& creature = s.world.createObject("106").addComponent<creatures::ZEV106AI>();
        // Switched off so that its own behaviour cannot change the wait or the timing that the
        // trigger is checked on.
        creature.setEnabled(false);
        creature.gotoplayer = k.hunting;
        creature.captured = k.captured;
        // Any value but 0 would do: waking the creature clears the wait, and otherwise the 400
        // must still be there.
        creature.waitTime = 400;
        engine::GameObject& volume = s.world.createObject("room2tunnel2");
        events::room2tunnel2::script().fit(volume, *s.room);
        engine::GameObject& walker = s.world.createObject("Walker");
        walker.setTag(k.tag);
        volume.getComponent<events::room2tunnel2>()->onTriggerEnter(walker.addComponent<engine::BoxCollider>());
        EXPECT_EQ(creature.timing, k.wakes);
        EXPECT_EQ(creature.waitTime, k.wakes ? 0 : 400);
    }
}

}  // namespace
