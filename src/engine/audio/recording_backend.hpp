#pragma once
// The headless face's output: it plays nothing and remembers everything, so tests
// and tools can ask what sounds, since when and how loud.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

struct RecordedVoice {
    VoiceId id = 0;
    std::string object;  // the source's scene object
    std::string clip;
    bool oneShot = false;
    double startedAt = 0;  // world unscaled time
    float offset = 0;      // where in the clip it started
    VoiceParams params;    // as last updated
    bool paused = false;
    AudioClipPtr samples;  // the clip itself, for mixing
};

struct AudioEvent {
    enum class Kind { Start, Pause, Resume, Stop };
    Kind kind;
    double time;  // world unscaled time
    VoiceId id;
    std::string object;
    std::string clip;
    float gain;
};

class RecordingAudioBackend : public AudioBackend {
public:
    void beginFrame(double now) override { now_ = now; }
    void setListener(Vec3 position, Quat rotation) override;
    void start(VoiceId id, const VoiceStart& start, const VoiceParams& params) override;
    void update(VoiceId id, const VoiceParams& params) override;
    void setPaused(VoiceId id, bool paused) override;
    void stop(VoiceId id) override;

    // Voices sounding or paused now, oldest first.
    std::vector<RecordedVoice> voices() const;
    // Those of one scene object, or of one clip.
    std::vector<RecordedVoice> voicesOf(std::string_view object) const;
    std::vector<RecordedVoice> voicesOfClip(std::string_view clip) const;
    // What happened, in order; a long run keeps the latest few thousand events.
    const std::vector<AudioEvent>& events() const { return events_; }
    // How many times a clip was started.
    int starts(std::string_view clip) const;
    // The clips started on one scene object, one-shots included, in order, from the event of that index on.
    std::vector<std::string> clipsStartedOn(std::string_view object, std::size_t fromEvent = 0) const;
    void clearEvents() { events_.clear(); }
    // What the voices sounding now add up to over the next `seconds`, as
    // interleaved stereo at `rate` frames a second: each voice at its gain and
    // pitch, looping ones wrapped, paused ones silent. Placed voices count as
    // loud in both ears as they could be in either.
    std::vector<float> mixDown(double seconds, int rate) const;

    Vec3 listenerPosition() const { return listenerPosition_; }
    Quat listenerRotation() const { return listenerRotation_; }

    static constexpr std::size_t kMaxEvents = 8192;

private:
    void record(AudioEvent::Kind kind, const RecordedVoice& v);

    double now_ = 0;
    std::map<VoiceId, RecordedVoice> voices_;  // ids grow, so this is start order
    std::vector<AudioEvent> events_;
    Vec3 listenerPosition_;
    Quat listenerRotation_;
};

}  // namespace engine
