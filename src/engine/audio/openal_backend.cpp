/*
 * Plays voices through OpenAL, giving each one a source and a buffer shared with other voices of
 * the same clip. The constructor opens the device and context; if that fails, context_ stays null
 * and the calls that would touch the device return early or find no voice. start uploads the clip
 * if needed, takes an idle or new source and files it in voices_, where update, setPaused and stop
 * look it up by id. A stopped voice's source goes back to idleSources_ for reuse. Buffers live by
 * reference count, held by the upload cache and by the voices playing them.
 */
#include "engine/audio/openal_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/audio/recording_backend.hpp"
#include "engine/platform/log.hpp"

namespace engine {

struct OpenAlAudioBackend::Buffer {
    ALuint id = 0;
    // Deletion needs the context to be current and no source still attached to the buffer, so
    // owners detach the source before letting go.
    ~Buffer() {
        if (id) alDeleteBuffers(1, &id);
    }
};

namespace {

// OpenAL's axes are right-handed with -z ahead; ours are left-handed with +z ahead.
void toAl(Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // Flipping z alone switches handedness: a point 5 ahead, (0, 0, 5), becomes (0, 0, -5).
    out[2] = -v.z;
}

std::int16_t toPcm16(float s) {
    s = std::clamp(s, -1.0f, 1.0f);
    // Clamping first keeps the cast in range; 1.0 becomes 32767 and -1.0 becomes -32767.
    return static_cast<std::int16_t>(s * 32767.0f);
}

// 16-bit PCM in mono or stereo, the two layouts every OpenAL plays; wider clips are
// folded down to stereo, even channels to the left and odd ones to the right.
std::vector<std::int16_t> pcmOf(const AudioClip& clip, int& channelsOut) {
    const auto channels = static_cast<std::size_t>(std::max(clip.channels, 1));
    const std::size_t frames = clip.samples.size() / channels;
    std::vector<std::int16_t> pcm;
    if (channels <= 2) {
        channelsOut = static_cast<int>(channels);
        pcm.reserve(frames * channels);
        for (std::size_t i = 0; i < frames * channels; ++i) pcm.push_back(toPcm16(clip.samples[i]));
        return pcm;
    }
    channelsOut = 2;
    pcm.reserve(frames * 2);
    // Each side is averaged over the channels folded into it, so the sum stays within the range of
    // its inputs. Five channels put three on the left and two on the right, giving shares of 1/3
    // and 1/2.
    const float leftShare = 1.0f / static_cast<float>((channels + 1) / 2);
    const float rightShare = 1.0f / static_cast<float>(channels / 2);
    for (std::size_t f = 0; f < frames; ++f) {
        float left = 0, right = 0;
        for (std::size_t c = 0; c < channels; ++c) (c % 2 == 0 ? left : right) += clip.samples[f * channels + c];
        pcm.push_back(toPcm16(left * leftShare));
        pcm.push_back(toPcm16(right * rightShare));
    }
    return pcm;
}

}  // namespace

OpenAlAudioBackend::OpenAlAudioBackend() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        error_ = "no sound device could be opened";
        return;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        error_ = "the sound device refused a context";
        // Undone in reverse order of creation, and both pointers are reset so that ok() reports
        // false and the destructor has nothing to release.
        if (context_) alcDestroyContext(context_);
        context_ = nullptr;
        alcCloseDevice(device_);
        device_ = nullptr;
        return;
    }
    // Loudness over distance is worked out by the audio system, the same for every backend.
    alDistanceModel(AL_NONE);
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    if (!context_) return;
    alcMakeContextCurrent(context_);
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        // A buffer attached to a source cannot be deleted, so each source lets go of its buffer
        // before the voices are cleared.
        alSourcei(v.source, AL_BUFFER, 0);
        idleSources_.push_back(v.source);
    }
    voices_.clear();
    // Dropping the cache here, rather than in member destruction, frees the last buffers while the
    // context still exists.
    uploads_.clear();
    if (!idleSources_.empty()) alDeleteSources(static_cast<ALsizei>(idleSources_.size()), idleSources_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlAudioBackend::beginFrame(double) {
    if (context_) alcMakeContextCurrent(context_);
}

void OpenAlAudioBackend::endFrame() {
    // Clips the game has let go of; voices still playing one keep its buffer alive.
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.clip.expired(); });
}

void OpenAlAudioBackend::setListener(Vec3 position, Quat rotation) {
    if (!context_) return;
    ALfloat p[3];
    toAl(position, p);
    alListenerfv(AL_POSITION, p);
    ALfloat orientation[6];
    // OpenAL takes the orientation as six floats, the forward vector followed by the up vector.
    toAl(rotation * Vec3::forward(), orientation);
    toAl(rotation * Vec3::up(), orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

OpenAlAudioBackend::BufferPtr OpenAlAudioBackend::bufferFor(const AudioClipPtr& clip) {
    Upload& upload = uploads_[clip.get()];
    // The address alone does not identify a clip, since a freed one's address can be reused; the
    // weak pointer must still lead to this clip. A changed revision forces a fresh upload, while
    // voices already playing keep the old buffer through their own reference.
    if (upload.buffer && upload.clip.lock() == clip && upload.revision == clip->revision) return upload.buffer;

    int channels = 1;
    std::vector<std::int16_t> pcm = pcmOf(*clip, channels);
    // OpenAL takes the byte size as a signed int, so larger data is refused before the cast. The
    // entry created by the lookup above is erased again on each failure path.
    if (pcm.empty() || pcm.size() * sizeof(std::int16_t) > static_cast<std::size_t>(INT_MAX) || clip->frequency <= 0) {
        uploads_.erase(clip.get());
        return nullptr;
    }
    auto buffer = std::make_shared<Buffer>();
    // Clears any earlier error, so the check after the call reports on this call alone.
    alGetError();
    alGenBuffers(1, &buffer->id);
    if (alGetError() != AL_NO_ERROR) {
        // A zero id tells the destructor that there is nothing to delete.
        buffer->id = 0;
        uploads_.erase(clip.get());
        return nullptr;
    }
    alBufferData(buffer->id, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->frequency);
    if (alGetError() != AL_NO_ERROR) {
        logWarning("Sound device refused the samples of '" + clip->name + "'");
        uploads_.erase(clip.get());
        return nullptr;
    }
    upload = Upload{clip, clip->revision, buffer};
    return buffer;
}

void OpenAlAudioBackend::apply(unsigned source, const VoiceParams& params) {
    alSourcef(source, AL_GAIN, std::clamp(params.gain, 0.0f, 1.0f));
    // OpenAL wants a pitch above zero; a stopped clock is as good as a very slow one.
    alSourcef(source, AL_PITCH, std::max(params.pitch, 1e-4f));
    alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    // Non-spatial voices are placed relative to the listener at the origin, so they stay centred
    // wherever the listener moves.
    alSourcei(source, AL_SOURCE_RELATIVE, params.spatial ? AL_FALSE : AL_TRUE);
    ALfloat p[3] = {0, 0, 0};
    if (params.spatial) toAl(params.position, p);
    alSourcefv(source, AL_POSITION, p);
}

void OpenAlAudioBackend::start(VoiceId id, const VoiceStart& start, const VoiceParams& params) {
    if (!context_ || !start.clip) return;
    BufferPtr buffer = bufferFor(start.clip);
    if (!buffer) return;

    ALuint source = 0;
    if (!idleSources_.empty()) {
        source = idleSources_.back();
        idleSources_.pop_back();
    } else {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            // The mixer's voices are all taken; this sound is dropped rather than cutting another.
            if (!warnedNoSources_) logWarning("Sound device has no free voices; some sounds are dropped");
            warnedNoSources_ = true;
            return;
        }
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->id));
    // Reused sources keep their former settings, so all parameters are written again before
    // playback begins.
    apply(source, params);
    alSourcef(source, AL_SEC_OFFSET, std::max(start.offset, 0.0f));
    alSourcePlay(source);
    voices_[id] = Voice{source, std::move(buffer)};
}

void OpenAlAudioBackend::update(VoiceId id, const VoiceParams& params) {
    if (auto it = voices_.find(id); it != voices_.end()) apply(it->second.source, params);
}

void OpenAlAudioBackend::setPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    if (paused)
        alSourcePause(it->second.source);
    else
        alSourcePlay(it->second.source);
}

void OpenAlAudioBackend::stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    // Detaching lets the buffer be deleted once its last owner is gone, and leaves the idle source
    // holding no sound.
    alSourcei(it->second.source, AL_BUFFER, 0);
    idleSources_.push_back(it->second.source);
    voices_.erase(it);
}

int OpenAlAudioBackend::playingSourceCount() const {
    int n = 0;
    for (auto& [id, v] : voices_) {
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) ++n;
    }
    return n;
}

std::unique_ptr<AudioBackend> openSoundDevice() {
    auto device = std::make_unique<OpenAlAudioBackend>();
    if (device->ok()) return device;
    logWarning("Audio: " + device->error() + "; the game runs silent");
    return std::make_unique<RecordingAudioBackend>();
}

}  // namespace engine
