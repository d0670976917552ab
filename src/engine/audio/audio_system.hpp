#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/mix_limiter.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/system.hpp"

namespace engine {

class AudioSource;

// Hands the sources' voices to a backend once a frame, after the game's updates:
// it works out each voice's loudness from the master volume, the source and its
// distance to the listener (held under full scale together by the mix
// limiter), starts new voices, follows changes and stops the ones
// that ended. Without a backend given it records (the headless face); the desktop
// passes the sound device's backend. Sources keep time without this system, so a
// world without one is merely silent.
class AudioSystem : public System {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    template <class T>
    T* backendAs() {
        return dynamic_cast<T*>(backend_.get());
    }
    template <class T>
    const T* backendAs() const {
        return dynamic_cast<const T*>(backend_.get());
    }

    void onLateFrame(World& world) override;

private:
    friend class AudioSource;
    struct Known {
        VoiceParams params;
        bool paused = false;
        std::uint64_t seenInSync = 0;
    };

    void track(AudioSource& source);
    void adoptExisting(World& world);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Handle<AudioSource>> sources_;
    std::unordered_map<VoiceId, Known> known_;
    MixLimiter limiter_;
    std::uint64_t syncs_ = 0;
    bool adopted_ = false;
};

}  // namespace engine
