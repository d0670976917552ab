// Gas rooms: the fastest blink pace for a player without a protecting gas mask, renewed every 3 s.
#include <gtest/gtest.h>

#include "devices/gas_trigger.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "testkit/world/world_scene.hpp"

namespace devices {
namespace {

using namespace testkit;

struct GasScene : worldtest::Scene {
    FakeBlink* blink = nullptr;
    FakeItemsStatus* worn = nullptr;
    GasScene() {
        // The player starts at z = 20, well outside the volume, which ends at z = 3, so a test can
        // choose the mask before the first contact.
        addPlayer({0, 0, 20}).object->addComponent<engine::CharacterController>();
        blink = &player.object->addComponent<FakeBlink>();
        worn = &player.object->addComponent<FakeItemsStatus>();
        auto& volume = world.createObject("Gas");
        volume.transform().setPosition({0, 1, 0});
        auto& box = volume.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({6, 3, 6});
        volume.addComponent<GasTrigger>();
        world.runFrames(1);
    }
    void walk(engine::Vec3 to) {
        player.object->transform().setPosition(to);
        world.runFrames(1);
    }
    // The pace as a renewal leaves it; the meter itself counts the steps down.
    bool fastPace() const { return blink->BlinkEffect == 0 && blink->BlinkEffectTimer == GasTrigger::kFastPaceSteps; }
    // Leaves a state that fastPace() rejects on both fields, so the pace can be true again only
    // through a new renewal.
    void recover() { blink->BlinkEffect = 1, blink->BlinkEffectTimer = 0; }
};

TEST(GasTrigger, OnlyTheFirstThreeGasMasksProtect) {
    // Items 1, 2 and 3 keep the pace normal; 0 and those from 4 on do not. A new scene for each
    // value keeps one entry from affecting the next.
    for (int head : {0, 1, 2, 3, 4, 7, 9, 10, 11}) {
        GasScene s;
        s.worn->s1 = head;
        s.walk({0, 0, 0});
        EXPECT_EQ(s.fastPace(), head < 1 || head > 3) << "head item " << head;
    }
}

TEST(GasTrigger, TheGasIsRenewedEveryThreeSecondsWhileInsideAndNotAfterLeaving) {
    GasScene s;
    s.worn->s1 = 2;
    s.walk({0, 0, 0});
    const double entered = s.world.time().time;
    EXPECT_FALSE(s.fastPace());
    s.worn->s1 = 0;  // the mask comes off inside the gas
    // Renewals are counted from the entry, not from the moment the mask comes off, so nothing
    // happens at 2.9 s and the pace changes by 3.05 s.
    s.runUntil(entered + 2.9);
    EXPECT_FALSE(s.fastPace());
    s.runUntil(entered + 3.05);
    EXPECT_TRUE(s.fastPace()) << "within 3 s of the mask coming off";
    s.recover();
    s.runUntil(entered + 6.05);
    EXPECT_TRUE(s.fastPace());
    s.walk({0, 0, 20});
    s.recover();
    // Runs past 9 and 12 s, where two more renewals would have fallen had the player stayed.
    s.runUntil(entered + 12.1);
    EXPECT_FALSE(s.fastPace()) << "leaving ends the renewals";
}

}  // namespace
}  // namespace devices
