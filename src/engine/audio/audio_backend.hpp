#pragma once
// The output side of audio. Sources decide what sounds and where each sound is in
// its clip; once a frame the audio system hands a backend the resulting voices, so
// every backend (the sound device, the recorder of the headless face) hears the
// same thing and none of them decides when a sound ends.
#include <cstdint>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/math.hpp"

namespace engine {

// One sounding clip: a source's own clip or one of its one-shots. A restart or a
// jump in time makes a new voice.
using VoiceId = std::uint64_t;

struct VoiceParams {
    float gain = 1;   // master volume, source volume, one-shot scale and distance roll-off together
    float pitch = 1;
    bool loop = false;
    bool spatial = false;  // placed at `position`; otherwise heard at the listener, unpanned
    Vec3 position;         // world position, for panning
    bool operator==(const VoiceParams&) const = default;
};

struct VoiceStart {
    AudioClipPtr clip;
    float offset = 0;        // seconds into the clip
    std::string objectName;  // the source's scene object, for recordings and logs
    bool oneShot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Brackets one frame's changes; `now` is the world's unscaled time.
    virtual void beginFrame(double now) { (void)now; }
    virtual void endFrame() {}
    virtual void setListener(Vec3 position, Quat rotation) = 0;
    virtual void start(VoiceId id, const VoiceStart& start, const VoiceParams& params) = 0;
    virtual void update(VoiceId id, const VoiceParams& params) = 0;
    virtual void setPaused(VoiceId id, bool paused) = 0;
    // The voice ended, was stopped or its source went away.
    virtual void stop(VoiceId id) = 0;
};

}  // namespace engine
