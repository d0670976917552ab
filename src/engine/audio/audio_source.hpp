#pragma once
#include <optional>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/component.hpp"

namespace engine {

enum class AudioRolloff {
    Logarithmic,  // minDistance / distance, the natural fall-off
    Linear,       // full at minDistance, silent at maxDistance
};

// Plays clips at its scene object. Playback runs on the world's unscaled clock, so
// a paused game (time scale 0) keeps its sounds going until they are paused; the
// model here decides when a clip ends, the same on the desktop and headless.
//
// A source that is disabled, or whose object is inactive, is silent: play calls do
// nothing and disabling stops what was playing.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // A different clip stops the one playing.
    void setClip(AudioClipPtr clip);

    // Plays the clip from its start, cutting off the clip if it was playing. One-shots go on.
    void play();
    // The same, starting that many (real) seconds from now; it counts as playing meanwhile.
    void playDelayed(float seconds);
    // Plays a clip over whatever the source plays, at the source's volume times `volumeScale`.
    // One-shots overlap each other and the source's own clip. A null clip plays nothing.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Ends the clip and every one-shot.
    void stop();
    // Holds the clip and the one-shots where they are; unPause carries on from there.
    void pause();
    void unPause();

    // True while the clip or a one-shot sounds; false while paused.
    bool isPlaying() const;
    bool isPaused() const;

    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // 0..3; speeds playback up and shortens the clip's run alike
    // Seconds into the clip; 0 when it is not playing. Setting it moves a playing or paused clip.
    float time() const;
    void setTime(float seconds);

    // 0 plays the same everywhere, 1 places the sound at the object with distance roll-off.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    void setMinDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float d);
    AudioRolloff rolloff() const { return rolloff_; }
    void setRolloff(AudioRolloff r) { rolloff_ = r; }
    // The share of the volume left at a distance from the listener.
    float attenuationAt(float distance) const;

    // Plays the clip each time the source becomes active and enabled (a room coming back into range).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        float volumeScale = 1;
        double anchorTime = 0;  // unscaled time of the last change of rate or place
        double anchorPos = 0;   // seconds into the clip at anchorTime
        bool paused = false;
    };

    double now() const;
    bool loops(const Voice& v) const;  // only the source's own clip loops
    bool waiting(const Voice& v, double at) const;  // started with a delay that has not run out
    double positionOf(const Voice& v, double at) const;
    bool finished(const Voice& v, double at) const;
    // Fixes every voice's place at `at`, before the rate or the looping changes.
    void rebase(double at);
    void dropFinished(double at);
    void track();

    AudioClipPtr clip_;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloff rolloff_ = AudioRolloff::Logarithmic;
    bool playOnAwake_ = false;
    bool tracked_ = false;  // known to the world's audio system
};

}  // namespace engine
