#pragma once
// The desktop face's output: each voice becomes an OpenAL source mixed by OpenAL
// Soft on its own thread, so nothing here waits for the sound card. Clips are
// uploaded once per clip (and again when their revision changes) and shared by
// every voice that plays them.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
public:
    // Opens the default output device; see ok().
    OpenAlAudioBackend();
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

    void beginFrame(double now) override;
    void endFrame() override;
    void setListener(Vec3 position, Quat rotation) override;
    void start(VoiceId id, const VoiceStart& start, const VoiceParams& params) override;
    void update(VoiceId id, const VoiceParams& params) override;
    void setPaused(VoiceId id, bool paused) override;
    void stop(VoiceId id) override;

    // OpenAL sources in the playing state, for diagnostics.
    int playingSourceCount() const;

private:
    struct Buffer;
    using BufferPtr = std::shared_ptr<Buffer>;
    struct Upload {
        std::weak_ptr<AudioClip> clip;
        std::uint64_t revision = 0;
        BufferPtr buffer;
    };
    struct Voice {
        unsigned source = 0;
        BufferPtr buffer;  // keeps the samples alive while the voice plays them
    };

    BufferPtr bufferFor(const AudioClipPtr& clip);
    void apply(unsigned source, const VoiceParams& params);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::string error_;
    std::unordered_map<const AudioClip*, Upload> uploads_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<unsigned> idleSources_;
    bool warnedNoSources_ = false;
};

// The sound device's backend, or, when no device opens, a recording one (after a warning).
std::unique_ptr<AudioBackend> openSoundDevice();

}  // namespace engine
