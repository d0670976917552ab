// The heartbeat that follows blood loss, or an infection when that beats harder.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "player/health.hpp"
#include "player/heartbeat.hpp"
#include "player_scene.hpp"
#include "testkit/creatures/fake_creatures.hpp"

using playertest::PlayerScene;

TEST(Heartbeat, LouderAndFasterTheMoreBloodIsLost) {
    struct Beat {
        float bloodloss;
        float volume, pitch;
    };
    PlayerScene s;
    auto& health = s.part<player::Health>();
    health.godmode = true;
    auto& heart = s.part<player::Heartbeat>();
    // In order: above 80 the rate never falls back while the loss stays there.
    for (Beat b : {Beat{0, 0, 0}, Beat{35, 0, 0}, Beat{50, 0.25f, 0.95f}, Beat{80, 0.75f, 1.1f}, Beat{80.5f, 0.75625f, 1.475f},
                   Beat{90, 0.875f, 1.475f}, Beat{100, 0, 1.475f}}) {
        health.Bloodloss = b.bloodloss;
        heart.HeartbeatTick();
        EXPECT_NEAR(heart.heart->volume(), b.volume, 1e-4f) << b.bloodloss;
        EXPECT_NEAR(heart.heart->pitch(), b.pitch, 1e-4f) << b.bloodloss;
    }
}

TEST(Heartbeat, AnInfectionBeatsOverAWeakerPulseAndKeepsItsLastValue) {
    PlayerScene s;
    auto& roomObject = s.world.createObject("008");
    auto& room = roomObject.addComponent<testkit::FakeInfectionRoom>();
    roomObject.setActive(false);  // culled: the player is far from it
    auto& heart = s.part<player::Heartbeat>();
    room.infection = 90;
    heart.HeartbeatTick();
    EXPECT_NEAR(heart.heart->volume(), 0.9f, 1e-5f);
    EXPECT_NEAR(heart.heart->pitch(), 1.4f, 1e-5f);
    room.infection = 0;
    heart.HeartbeatTick();
    EXPECT_NEAR(heart.heart->volume(), 0.9f, 1e-5f);
    // A stronger pulse takes the beat back.
    s.part<player::Health>().Bloodloss = 85;
    s.part<player::Health>().godmode = true;
    heart.HeartbeatTick();
    EXPECT_NEAR(heart.heart->pitch(), 1.25f, 1e-5f);
}
