#include <gtest/gtest.h>

#include "tone.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/core/engine.hpp"

using namespace engine;
using test_audio::tone;

namespace {

// Runs against OpenAL Soft's null output, which mixes without a sound card.
TEST(OpenAl, PlaysPausesAndStopsVoicesOnTheDevice) {
    auto device = std::make_unique<OpenAlAudioBackend>();
    if (!device->ok()) GTEST_SKIP() << device->error();
    OpenAlAudioBackend& al = *device;
    World world;
    world.addSystem<AudioSystem>(std::move(device));

    auto& s = world.createObject("Speaker").addComponent<AudioSource>();
    s.setClip(tone("announcement", 5.0f, 22050, 2));
    s.setSpatialBlend(1);
    s.play();
    // A six-channel clip is folded to stereo for the device.
    s.playOneShot(tone("alarm", 5.0f, 22050, 6));
    world.step(0.02f);
    EXPECT_EQ(al.playingSourceCount(), 2);

    s.pause();
    world.step(0.02f);
    EXPECT_EQ(al.playingSourceCount(), 0);
    s.unPause();
    s.setPitch(1.5f);
    s.setVolume(0.3f);
    world.step(0.02f);
    EXPECT_EQ(al.playingSourceCount(), 2);

    s.stop();
    world.step(0.02f);
    EXPECT_EQ(al.playingSourceCount(), 0);

    // Voices reuse the device's sources and the clip's upload.
    for (int i = 0; i < 3; ++i) {
        s.play();
        world.step(0.02f);
        EXPECT_EQ(al.playingSourceCount(), 1);
    }
}

}  // namespace
