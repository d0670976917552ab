/*
 * Steps a world by hand and checks both what its audio sources report and what arrives at a
 * recording backend. A typical test changes a source, steps the world and then reads the recorded
 * voices and events, while isPlaying() and time() can be asked straight after a call. Clip
 * positions follow from the time stepped, and the tolerances of 0.021 leave room for one step of
 * 0.02 s. Most tests share a fixture; the last two build their own worlds, to show that listener
 * and volume belong to a world and that sources keep time without an audio system.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tone.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/mix_limiter.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/audio/scene_audio.hpp"
#include "engine/core/engine.hpp"

using namespace engine;
using test_audio::tone;

namespace {

using Kind = AudioEvent::Kind;

class Sources : public ::testing::Test {
protected:
    // Makes a new object on each call. Its name is the key that voicesOf() is asked for later, so
    // two sources under one name would be counted together.
    AudioSource& sourceOn(const std::string& name) { return world.createObject(name).addComponent<AudioSource>(); }

    // The order of these three members matters: the system is added to the world and the backend
    // is fetched from the system, so each must be initialised before the next.
    World world;
    AudioSystem& audio = world.addSystem<AudioSystem>();
    // The system was created without naming a backend, so this dereference relies on the recorder
    // being its default.
    RecordingAudioBackend& heard = *audio.backendAs<RecordingAudioBackend>();
};

TEST_F(Sources, NonLoopingClipEndsAfterItsLengthOnTheWorldClock) {
    auto& s = sourceOn("Door");
    s.setClip(tone("open", 0.5f));
    s.play();
    // Stops 0.04 s short of the end, so being one step out cannot finish the clip early. The 0.06
    // s further down bring the total to 0.52 s, past the end.
    world.runFor(0.46);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.46f, 0.021f);
    ASSERT_EQ(heard.voicesOf("Door").size(), 1u);
    world.runFor(0.06);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(heard.voices().empty());
    // One start and one stop: a clip that runs out is reported as a Stop although stop() was not
    // called.
    ASSERT_EQ(heard.events().size(), 2u);
    EXPECT_EQ(heard.events()[1].kind, Kind::Stop);
    EXPECT_NEAR(heard.events()[1].time - heard.events()[0].time, 0.5, 0.021);
}

TEST_F(Sources, PlayRestartsTheClipAndLeavesOneVoice) {
    auto& s = sourceOn("Speaker");
    s.setClip(tone("line", 2.0f));
    s.play();
    world.runFor(0.6);
    s.play();
    // The rewind shows at once, before the world has taken a step.
    EXPECT_EQ(s.time(), 0.0f);
    world.step(0.02f);
    EXPECT_EQ(heard.starts("line"), 2);
    ASSERT_EQ(heard.voicesOf("Speaker").size(), 1u);
    // Played between frames, so the output hears it one frame in.
    EXPECT_NEAR(heard.voicesOf("Speaker")[0].offset, 0.02f, 1e-4f);
    // The clip is counted from the second start.
    world.runFor(1.9);
    // 0.02 + 1.9 = 1.92 s of the 2 s have run since the second play(), though 2.52 s have passed
    // since the first.
    EXPECT_TRUE(s.isPlaying());
    world.runFor(0.2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Sources, DelayedPlayStartsLaterAndCountsAsPlaying) {
    auto& fan = sourceOn("Fan");
    fan.setClip(tone("idle", 1.0f));
    fan.playDelayed(2.0f);
    world.runFor(1.9);
    // During the delay the source already counts as playing, but its time stands at 0 and the
    // backend holds no voice for it.
    EXPECT_TRUE(fan.isPlaying());
    EXPECT_EQ(fan.time(), 0.0f);
    EXPECT_TRUE(heard.voices().empty());
    world.runFor(0.2);
    ASSERT_EQ(heard.voicesOf("Fan").size(), 1u);
    EXPECT_NEAR(heard.events()[0].time, 2.0, 0.021);
    // The offset tells where in the clip the voice was started, not where it is now: about 0.1 s
    // has been heard by this point, yet the value stays below 0.03.
    EXPECT_LT(heard.voicesOf("Fan")[0].offset, 0.03f);
    world.runFor(1.0);
    EXPECT_FALSE(fan.isPlaying());
}

TEST_F(Sources, OneShotsOverlapEachOtherAndTheOwnClip) {
    auto& s = sourceOn("Player");
    s.setVolume(0.8f);
    // The low peaks add up to at most 0.08 + 0.08 + 0.04 = 0.2, so the limiter leaves the gains
    // alone and they can be compared exactly.
    s.setClip(tone("breath", 3.0f, 8000, 1, 0.1f));
    s.play();
    auto step = tone("step", 0.3f, 8000, 1, 0.1f);
    s.playOneShot(step);
    world.step(0.02f);
    s.playOneShot(step, 0.5f);
    world.step(0.02f);

    auto voices = heard.voicesOf("Player");
    ASSERT_EQ(voices.size(), 3u);
    // The source's own clip comes first, followed by the one-shots in the order they were played.
    // A one-shot's gain is the source volume times its own scale, so the second has 0.8 * 0.5 =
    // 0.4.
    EXPECT_EQ(voices[0].clip, "breath");
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_FLOAT_EQ(voices[1].params.gain, 0.8f);
    EXPECT_FLOAT_EQ(voices[2].params.gain, 0.4f);
    EXPECT_EQ(heard.starts("step"), 2);

    // Play restarts only the source's own clip.
    s.play();
    world.step(0.02f);
    EXPECT_EQ(heard.voicesOfClip("step").size(), 2u);
    // The one-shots end on their own; the source still plays its clip.
    world.runFor(0.4);
    EXPECT_TRUE(heard.voicesOfClip("step").empty());
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    s.playOneShot(step);
    EXPECT_TRUE(s.isPlaying());  // a one-shot alone counts as playing
    // stop() ends one-shots as well, whereas play() above left them running.
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Sources, LoopWrapsAndPitchScalesTheRun) {
    auto& looped = sourceOn("Hum");
    looped.setClip(tone("hum", 0.5f));
    looped.setLoop(true);
    looped.play();
    auto& fast = sourceOn("Heart");
    fast.setClip(tone("beat", 1.0f));
    fast.setPitch(2.0f);
    fast.play();

    world.runFor(0.46);
    EXPECT_TRUE(fast.isPlaying());  // a 1 s clip at double speed lasts half a second
    world.runFor(0.24);
    EXPECT_FALSE(fast.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    // After 0.70 s a loop of 0.5 s is 0.2 s into its second pass.
    EXPECT_NEAR(looped.time(), 0.2f, 0.021f);
    ASSERT_EQ(heard.voicesOf("Hum").size(), 1u);
    EXPECT_TRUE(heard.voicesOf("Hum")[0].params.loop);

    // Switching looping off lets the clip run to its end once more.
    looped.setLoop(false);
    // Looping went off 0.2 s into the pass, which leaves 0.3 s: still playing after 0.26 s, over
    // after 0.32 s.
    world.runFor(0.26);
    EXPECT_TRUE(looped.isPlaying());
    world.runFor(0.06);
    EXPECT_FALSE(looped.isPlaying());
}

TEST_F(Sources, PitchChangeMidClipKeepsThePlace) {
    auto& s = sourceOn("Heart");
    s.setClip(tone("beat", 1.0f));
    s.play();
    world.runFor(0.4);
    s.setPitch(2.0f);
    EXPECT_NEAR(s.time(), 0.4f, 0.021f);
    world.runFor(0.2);
    // 0.4 s at normal speed plus 0.2 s at double speed gives 0.4 + 0.4 = 0.8. One step now moves
    // the clip by 0.04 s, hence the wider tolerance.
    EXPECT_NEAR(s.time(), 0.8f, 0.041f);
    world.step(0.02f);
    EXPECT_FLOAT_EQ(heard.voicesOf("Heart")[0].params.pitch, 2.0f);
    // The remaining 0.2 s of clip take 0.1 s at double speed, which 0.02 + 0.12 s more than
    // covers.
    world.runFor(0.12);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Sources, PauseHoldsThePlaceAndResumeCarriesOn) {
    auto& s = sourceOn("Radio");
    s.setClip(tone("static", 1.0f));
    s.play();
    world.runFor(0.3);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // Twice the clip's length, so a clock that ran on during the pause would have finished the
    // clip.
    world.runFor(2.0);
    EXPECT_NEAR(s.time(), 0.3f, 0.021f);
    s.unPause();
    world.runFor(0.5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.8f, 0.021f);
    // A second Start in this list would mean that resuming opened a new voice instead of carrying
    // on with the paused one.
    std::vector<Kind> kinds;
    for (auto& e : heard.events()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Start, Kind::Pause, Kind::Resume}));
    world.runFor(0.3);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Sources, PauseAllButTheNamedObjectsSources) {
    auto& radio = sourceOn("RadioObj");
    auto& ambience = sourceOn("Ambience");
    auto& copy = sourceOn("RadioObj(Clone)");  // only the exact name is spared
    for (AudioSource* s : {&radio, &ambience, &copy}) {
        s->setClip(tone("loop", 1.0f));
        s->setLoop(true);
        s->play();
    }
    ambience.playOneShot(tone("sting", 2.0f));
    world.setTimeScale(0);
    pauseAllSourcesExcept(world, {"RadioObj"});
    world.runFor(0.5);
    EXPECT_TRUE(radio.isPlaying());
    EXPECT_FALSE(ambience.isPlaying());
    EXPECT_FALSE(copy.isPlaying());
    // Goes over voices rather than sources, so it also covers the one-shot on Ambience, which has
    // to pause together with that source's loop.
    for (auto& v : heard.voices()) EXPECT_EQ(v.paused, v.object != "RadioObj") << v.object << " " << v.clip;
    // A paused game's sounds go on on the real clock: the radio moved on at time scale 0.
    EXPECT_NEAR(radio.time(), 0.5f, 0.021f);

    world.setTimeScale(1);
    resumeAllSourcesExcept(world, {"RadioObj"});
    world.step(0.02f);
    EXPECT_TRUE(ambience.isPlaying());
    EXPECT_TRUE(copy.isPlaying());
    for (auto& v : heard.voices()) EXPECT_FALSE(v.paused);

    stopAllSources(world);
    world.step(0.02f);
    EXPECT_TRUE(heard.voices().empty());
}

TEST_F(Sources, DisabledSourcesAndInactiveObjectsStaySilent) {
    auto clip = tone("hum", 1.0f);
    auto& disabled = sourceOn("Far");
    disabled.setClip(clip);
    disabled.setEnabled(false);
    disabled.play();
    disabled.playOneShot(clip);
    auto& hidden = sourceOn("Hidden");
    hidden.gameObject().setActive(false);
    hidden.setClip(clip);
    hidden.play();
    auto& none = sourceOn("Empty");
    // Without a clip play() does nothing, and a null one-shot is ignored too; neither may leave
    // the source counted as playing.
    none.play();
    none.playOneShot(nullptr);
    world.step(0.02f);
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_FALSE(hidden.isPlaying());
    EXPECT_FALSE(none.isPlaying());
    // Looks at events rather than voices, because a sound that started and stopped again would
    // leave no voice behind.
    EXPECT_TRUE(heard.events().empty());
}

TEST_F(Sources, DisablingStopsAndPlayOnAwakeStartsAgain) {
    auto& plain = sourceOn("Vent");
    auto& awake = sourceOn("Tesla");
    for (AudioSource* s : {&plain, &awake}) {
        s->setClip(tone("hum", 5.0f));
        s->play();
    }
    awake.setPlayOnAwake(true);
    world.runFor(1.0);
    // One source is switched off by its component and the other by its object; both ways have to
    // end the voice.
    plain.setEnabled(false);
    awake.gameObject().setActive(false);
    world.step(0.02f);
    EXPECT_TRUE(heard.voices().empty());

    plain.setEnabled(true);
    awake.gameObject().setActive(true);
    world.step(0.02f);
    // Switching on again does not resume a sound. Only the source with play-on-awake starts, and
    // it starts from the beginning, not from the second it had reached.
    EXPECT_FALSE(plain.isPlaying());
    EXPECT_TRUE(awake.isPlaying());
    EXPECT_LT(awake.time(), 0.03f);
}

TEST_F(Sources, SettingTheTimeOrTheClip) {
    auto& s = sourceOn("Tape");
    auto first = tone("first", 2.0f);
    s.setClip(first);
    s.setTime(1.0f);  // nothing playing: nothing to move
    EXPECT_EQ(s.time(), 0.0f);
    s.play();
    world.step(0.02f);
    s.setTime(1.5f);
    EXPECT_FLOAT_EQ(s.time(), 1.5f);
    world.step(0.02f);
    ASSERT_EQ(heard.voicesOf("Tape").size(), 1u);
    // The seek shows up in the voice's offset: 1.5 plus the step just taken. From there another
    // 0.5 s passes the clip's end at 2 s.
    EXPECT_NEAR(heard.voicesOf("Tape")[0].offset, 1.52f, 1e-4f);
    world.runFor(0.5);
    EXPECT_FALSE(s.isPlaying());

    s.play();
    s.setClip(first);  // the same clip changes nothing
    EXPECT_TRUE(s.isPlaying());
    // A different clip ends playback, and the source stays silent until play() is called again.
    s.setClip(tone("second", 1.0f));
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Sources, LoudnessFollowsMasterVolumeAndDistance) {
    auto& camera = world.createObject("Camera");
    camera.addComponent<AudioListener>();
    camera.transform().setPosition({0, 0, 0});

    struct Case {
        const char* what;
        float blend;
        AudioRolloff rolloff;
        float distance;
        float gain;
    };
    // Expected gains for near distance 2, far distance 20 and master volume 0.5. Logarithmic fades
    // as near / distance, so 8 gives 0.5 * 2 / 8 = 0.125, and it stops fading at 20. Linear runs
    // from full at 2 to nothing at 20, so 11 gives 0.5 * 9 / 18 = 0.25. Half blend averages the
    // unfaded and the faded gain: 0.5 * (0.5 + 0.25) = 0.375.
    const Case cases[] = {
        {"2D ignores distance", 0.0f, AudioRolloff::Logarithmic, 40.0f, 0.5f},
        {"inside the near distance", 1.0f, AudioRolloff::Logarithmic, 2.0f, 0.5f},
        {"logarithmic", 1.0f, AudioRolloff::Logarithmic, 8.0f, 0.5f * 2.0f / 8.0f},
        {"logarithmic holds beyond the far distance", 1.0f, AudioRolloff::Logarithmic, 100.0f, 0.5f * 2.0f / 20.0f},
        {"linear halfway", 1.0f, AudioRolloff::Linear, 11.0f, 0.25f},
        {"linear beyond the far distance", 1.0f, AudioRolloff::Linear, 30.0f, 0.0f},
        {"half blend", 0.5f, AudioRolloff::Linear, 11.0f, 0.5f * (0.5f + 0.5f * 0.5f)},
    };
    AudioListener::setVolume(world, 0.5f);
    // Seven of these sound together. A peak of 0.05 keeps their sum at 0.35 or less, so the
    // limiter does not disturb the gains under test.
    auto hum = tone("hum", 1.0f, 8000, 1, 0.05f);
    for (const auto& c : cases) {
        // The label doubles as the object's name, so labels must be unique for the lookup below to
        // find one voice per case.
        auto& s = sourceOn(c.what);
        s.transform().setPosition({0, 0, c.distance});
        s.setSpatialBlend(c.blend);
        s.setRolloff(c.rolloff);
        s.setMinDistance(2);
        s.setMaxDistance(20);
        s.setClip(hum);
        s.play();
    }
    world.step(0.02f);
    for (const auto& c : cases) {
        auto voices = heard.voicesOf(c.what);
        ASSERT_EQ(voices.size(), 1u) << c.what;
        EXPECT_NEAR(voices[0].params.gain, c.gain, 1e-5f) << c.what;
        // The blend is gradual for the gain but not for this flag, which is set from a blend of
        // one half upwards.
        EXPECT_EQ(voices[0].params.spatial, c.blend >= 0.5f) << c.what;
    }

    // Moving the listener and the master volume reach sounds already playing.
    AudioListener::setVolume(world, 1.0f);
    camera.transform().setPosition({0, 0, 6});
    world.step(0.02f);
    // The source at 8 is now 2 away from the listener, which is its near distance, so it plays at
    // full gain.
    EXPECT_NEAR(heard.voicesOf("logarithmic")[0].params.gain, 1.0f, 1e-5f);
    EXPECT_EQ(heard.listenerPosition(), (Vec3{0, 0, 6}));
}

// The loudest sample of a mix of stereo frames.
float peakOf(const std::vector<float>& mix) {
    // An empty mix yields 0, which fails the lower bound in the test below instead of passing as
    // well limited.
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST_F(Sources, ACrowdOfLoudVoicesIsHeldUnderFullScaleAndComesBackWhenItThins) {
    // A square wave at full scale, so its peak is in every stretch of the mix.
    auto loud = tone("loud", 2.0f);
    // The sign changes every 20 samples, which makes a 200 Hz wave at the tone's 8000 samples a
    // second.
    for (std::size_t i = 0; i < loud->samples.size(); ++i) loud->samples[i] = (i / 20) % 2 ? 1.0f : -1.0f;
    std::vector<AudioSource*> crowd;
    for (int i = 0; i < 6; ++i) {
        AudioSource& s = sourceOn("Loud" + std::to_string(i));
        s.setClip(loud);
        s.play();
        crowd.push_back(&s);
    }
    world.step(0.02f);
    ASSERT_EQ(heard.voices().size(), 6u);
    // Six copies started in the same step would add up to a peak of 6. The two bounds check that
    // they are held down far enough, and no further than needed.
    const float held = peakOf(heard.mixDown(0.25, 8000));
    EXPECT_LE(held, MixLimiter::kCeiling + 1e-4f) << "the mix clips";
    EXPECT_GT(held, MixLimiter::kCeiling * 0.9f) << "held far below the ceiling";

    // One voice alone plays at its own gain again, not at once but within half a second.
    for (std::size_t i = 1; i < crowd.size(); ++i) crowd[i]->stop();
    world.step(0.02f);
    EXPECT_LT(heard.voices()[0].params.gain, 0.5f);
    world.runFor(0.5);
    // The voice peaks at 1, so it settles at the ceiling itself and not at a gain of 1.
    EXPECT_FLOAT_EQ(heard.voices()[0].params.gain, MixLimiter::kCeiling);
    // A voice whose peak is under the ceiling is never touched.
    auto quiet = tone("quiet", 1.0f);
    crowd[0]->setClip(quiet);
    crowd[0]->play();
    world.runFor(0.5);
    EXPECT_FLOAT_EQ(heard.voicesOf("Loud0")[0].params.gain, 1.0f);
}

TEST_F(Sources, TheListenerEnabledLastIsHeard) {
    auto& first = world.createObject("First");
    first.addComponent<AudioListener>();
    first.transform().setPosition({1, 0, 0});
    auto& second = world.createObject("Second");
    second.addComponent<AudioListener>();
    second.transform().setPosition({2, 0, 0});
    world.step(0.02f);
    EXPECT_EQ(heard.listenerPosition(), (Vec3{2, 0, 0}));
    // Destroying the listener in use gives the role back to the one enabled before it. Two steps
    // pass before the result is read.
    world.destroy(second);
    world.step(0.02f);
    world.step(0.02f);
    EXPECT_EQ(heard.listenerPosition(), (Vec3{1, 0, 0}));
}

TEST_F(Sources, DestroyedSourcesFallSilent) {
    auto& s = sourceOn("Creature");
    s.setClip(tone("growl", 3.0f));
    s.play();
    s.playOneShot(tone("roar", 3.0f));
    world.step(0.02f);
    EXPECT_EQ(heard.voices().size(), 2u);
    // Both sounds last 3 s, so neither can have run out by itself when the voices are counted
    // again.
    world.destroy(s.gameObject());
    world.step(0.02f);
    world.step(0.02f);
    EXPECT_TRUE(heard.voices().empty());
}

TEST(AudioOfTwoWorlds, EachHearsItsOwnListenerAtItsOwnVolume) {
    World mine, other;
    RecordingAudioBackend& heard = *mine.addSystem<AudioSystem>().backendAs<RecordingAudioBackend>();
    mine.createObject("Ear").addComponent<AudioListener>().transform().setPosition({1, 0, 0});
    AudioListener::setVolume(mine, 0.5f);
    auto& source = mine.createObject("Radio").addComponent<AudioSource>();
    source.setSpatialBlend(0);
    source.setClip(tone("static", 1.0f));
    source.play();
    // Switched on later and silenced, in a world of its own.
    other.createObject("OtherEar").addComponent<AudioListener>().transform().setPosition({9, 0, 0});
    AudioListener::setVolume(other, 0.0f);

    mine.step(0.02f);
    // If the listener or the volume were shared between worlds, the other world's later settings
    // would show here as position 9 and gain 0.
    EXPECT_EQ(heard.listenerPosition(), (Vec3{1, 0, 0}));
    ASSERT_EQ(heard.voicesOf("Radio").size(), 1u);
    EXPECT_NEAR(heard.voicesOf("Radio")[0].params.gain, 0.5f, 1e-5f);
    EXPECT_EQ(AudioListener::volume(World{}), 1.0f);  // full in a world that never set it
}

TEST(AudioWithoutSystem, SourcesKeepTimeAndAreHeardOnceASystemArrives) {
    World world;
    auto& s = world.createObject("Early").addComponent<AudioSource>();
    s.setClip(tone("intro", 1.0f));
    s.play();
    world.runFor(0.5);
    EXPECT_TRUE(s.isPlaying());
    auto& audio = world.addSystem<AudioSystem>();
    world.step(0.02f);
    auto voices = audio.backendAs<RecordingAudioBackend>()->voices();
    ASSERT_EQ(voices.size(), 1u);
    // The source ran for 0.5 s with no system to hear it, so its voice joins at that place plus
    // one step, not at the beginning.
    EXPECT_NEAR(voices[0].offset, 0.52f, 0.021f);
    // 0.5 + 0.02 + 0.5 = 1.02 s, just past the end of the clip.
    world.runFor(0.5);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
