// The wake-up opening's timeline: saving off, controls hidden and a white
// flash at once, the intro sounds 0.1 s later, and the player's walking and
// the controls back when the wake-up clip has run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "play_scene.hpp"

namespace {

using playtest::PlayScene;

struct WakeUpScene {
    PlayScene p;
    frontend::WakeUp& wake = *p.screens.wakeUp;
    engine::Animation* anim = nullptr;
    testkit::FakeAnimTest* body = nullptr;
    engine::AudioSource* steps = nullptr;

    explicit WakeUpScene(bool withClip) {
        p.s.sounds().IntroLightSFX = {worldtest::clip("SFX/Room/Intro/Light1")};
        p.s.sounds().Music = {worldtest::clip("SFX/Music/Menu"), worldtest::clip("SFX/Music/Intro", 20)};
        p.s.player.object->addComponent<testkit::FakeBlink>();
        engine::GameObject& cameraBody = p.s.player.object->createChild("CameraBody");
        body = &cameraBody.addComponent<testkit::FakeAnimTest>();
        steps = &cameraBody.addComponent<engine::AudioSource>();
        body->setEnabled(false);
        steps->setEnabled(false);
        if (withClip) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = "WakeUp";
            clip->length = 2;
            anim = &cameraBody.addComponent<engine::Animation>();
            anim->clip = clip;
            wake.WakeUpAnim = anim;
        }
        wake.gameObject().setActive(true);
        p.step();  // it starts
    }
    double now() const { return p.s.world.time().time; }
};

TEST(WakeUp, OpensWithoutSavingThenPlaysItsSoundsThenGivesThePlayerControl) {
    WakeUpScene w(true);
    const double started = w.now();
    EXPECT_FALSE(w.p.save->canSave);
    EXPECT_FALSE(w.p.hud.input->activeSelf());
    EXPECT_EQ(w.p.s.player.object->getComponent<testkit::FakeBlink>()->flashes, std::vector<float>{0});
    EXPECT_EQ(w.p.s.hub->roomName, "start");

    w.p.s.runUntil(started + 0.12);
    // The light sound and the music start together.
    std::vector<std::string> sounds = w.p.s.clipsStartedOn("intro");
    std::sort(sounds.begin(), sounds.end());
    EXPECT_EQ(sounds, (std::vector<std::string>{"SFX/Music/Intro", "SFX/Room/Intro/Light1"}));
    EXPECT_FALSE(w.body->enabled());

    w.p.s.runUntil(started + 0.1 + 1.9);
    EXPECT_FALSE(w.p.hud.input->activeSelf());
    w.p.s.runUntil(started + 0.1 + 2.05);
    EXPECT_TRUE(w.body->enabled());
    EXPECT_TRUE(w.steps->enabled());
    EXPECT_TRUE(w.p.hud.input->activeSelf());
    EXPECT_EQ(w.p.s.shown(), "Pick up the paper on the desk.");
    // Saving comes back with the opening's story, not here.
    EXPECT_FALSE(w.p.save->canSave);
}

TEST(WakeUp, WithoutItsClipThePlayerIsNotLeftWithoutControls) {
    WakeUpScene w(false);
    w.p.s.runUntil(w.now() + 0.15);
    EXPECT_TRUE(w.p.hud.input->activeSelf());
    EXPECT_EQ(w.p.s.shown(), "Pick up the paper on the desk.");
}

}  // namespace
