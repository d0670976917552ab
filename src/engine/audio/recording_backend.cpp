/*
 * Keeps voices as plain data instead of playing them, along with a capped log of what happened to
 * them. start, setPaused and stop add events, while update changes only the stored parameters. The
 * queries return copies or counts taken from the live voices or from the log, and mixDown renders
 * the live voices to stereo samples on request.
 */
#include "engine/audio/recording_backend.hpp"

#include <algorithm>

namespace engine {

void RecordingAudioBackend::setListener(Vec3 position, Quat rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

void RecordingAudioBackend::record(AudioEvent::Kind kind, const RecordedVoice& v) {
    // At the cap the older half is dropped in one go, so the costly shift of the remaining events
    // happens rarely rather than on each new one.
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back({kind, now_, v.id, v.object, v.clip, v.params.gain});
}

void RecordingAudioBackend::start(VoiceId id, const VoiceStart& start, const VoiceParams& params) {
    RecordedVoice v{id, start.objectName, start.clip ? start.clip->name : std::string{}, start.oneShot, now_, start.offset, params, false};
    // Shares ownership of the clip, so mixDown can read its samples while the voice is listed.
    v.samples = start.clip;
    // Logged before the move below empties v.
    record(AudioEvent::Kind::Start, v);
    voices_[id] = std::move(v);
}

void RecordingAudioBackend::update(VoiceId id, const VoiceParams& params) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.params = params;
}

void RecordingAudioBackend::setPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    // Repeating the current state adds no event, so pauses and resumes in the log mark real
    // changes.
    if (it == voices_.end() || it->second.paused == paused) return;
    it->second.paused = paused;
    record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, it->second);
}

void RecordingAudioBackend::stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // The event copies its details from the voice, so it is logged before the erase.
    record(AudioEvent::Kind::Stop, it->second);
    voices_.erase(it);
}

std::vector<RecordedVoice> RecordingAudioBackend::voices() const {
    std::vector<RecordedVoice> out;
    for (auto& [id, v] : voices_) out.push_back(v);
    return out;
}

std::vector<RecordedVoice> RecordingAudioBackend::voicesOf(std::string_view object) const {
    std::vector<RecordedVoice> out;
    for (auto& [id, v] : voices_)
        if (v.object == object) out.push_back(v);
    return out;
}

std::vector<RecordedVoice> RecordingAudioBackend::voicesOfClip(std::string_view clip) const {
    std::vector<RecordedVoice> out;
    for (auto& [id, v] : voices_)
        if (v.clip == clip) out.push_back(v);
    return out;
}

int RecordingAudioBackend::starts(std::string_view clip) const {
    // Counts only the starts still held in the capped log.
    int n = 0;
    for (auto& e : events_)
        if (e.kind == AudioEvent::Kind::Start && e.clip == clip) ++n;
    return n;
}

std::vector<std::string> RecordingAudioBackend::clipsStartedOn(std::string_view object, std::size_t fromEvent) const {
    std::vector<std::string> out;
    for (std::size_t i = fromEvent; i < events_.size(); ++i)
        if (events_[i].kind == AudioEvent::Kind::Start && events_[i].object == object) out.push_back(events_[i].clip);
    return out;
}

std::vector<float> RecordingAudioBackend::mixDown(double seconds, int rate) const {
    const auto frames = static_cast<std::size_t>(std::max(0.0, seconds) * rate);
    std::vector<float> out(frames * 2, 0.0f);
    for (const auto& [id, v] : voices_) {
        const AudioClip* clip = v.samples.get();
        if (v.paused || !clip || clip->channels < 1 || clip->frequency < 1) continue;
        const auto channels = static_cast<std::size_t>(clip->channels);
        const std::size_t length = clip->samples.size() / channels;
        if (length == 0) continue;
        // Position in clip seconds: offset 0.5, started 2 s ago at pitch 1.5, gives 0.5 + 2 * 1.5
        // = 3.5.
        const double start = v.offset + (now_ - v.startedAt) * v.params.pitch;
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = start + static_cast<double>(i) / rate * v.params.pitch;
            // Takes the frame at or before that time, without interpolation; times before zero
            // read frame 0.
            auto frame = static_cast<std::size_t>(std::max(0.0, t * clip->frequency));
            if (frame >= length) {
                if (!v.params.loop) break;
                // A loop wraps by remainder: frame 250 of a 100-frame clip reads frame 50.
                frame %= length;
            }
            const float* s = &clip->samples[frame * channels];
            out[i * 2] += s[0] * v.params.gain;
            // Mono feeds both sides; with more than two channels, only the first two are heard.
            out[i * 2 + 1] += s[channels > 1 ? 1 : 0] * v.params.gain;
        }
    }
    return out;
}

}  // namespace engine
