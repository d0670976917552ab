/*
 * Models playback by arithmetic on the world's unscaled clock instead of counting frames. Each
 * voice stores an anchor, a clip position and the time it held, and its current place is worked
 * out from that and the pitch when asked. Whatever changes the rate or the looping must therefore
 * first drop finished voices and re-anchor the rest. Voices that ran out stay stored until such a
 * call drops them, so queries test for the end themselves.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

// Voices are named to the world's audio back end; ids are unique within a world.
struct VoiceIds {
    VoiceId last = 0;
};

// The first id is 1, so 0 is never handed out.
VoiceId nextVoiceId(World& world) { return ++world.findOrProvide<VoiceIds>().last; }

// NaN from a broken calculation in game code reads as the low end rather than poisoning the mix.
float clampOr(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

double lengthOf(const AudioClipPtr& clip) { return clip ? static_cast<double>(clip->length()) : 0.0; }

}  // namespace

double AudioSource::now() const { return world().time().unscaledTime; }

// Compares addresses, so a copy of the main voice would not count as looping.
bool AudioSource::loops(const Voice& v) const { return loop_ && main_ && &v == &*main_; }

bool AudioSource::waiting(const Voice& v, double at) const { return !v.paused && at < v.anchorTime; }

double AudioSource::positionOf(const Voice& v, double at) const {
    if (waiting(v, at)) return v.anchorPos;
    // Anchored at 2 s into the clip at time 10 with pitch 1.5, a voice is at 5 s at time 12;
    // looping a 4 s clip, that wraps to 1 s.
    double p = v.paused ? v.anchorPos : v.anchorPos + (at - v.anchorTime) * static_cast<double>(pitch_);
    double length = lengthOf(v.clip);
    if (loops(v) && length > 0) p = std::fmod(p, length);
    return p;
}

bool AudioSource::finished(const Voice& v, double at) const {
    double length = lengthOf(v.clip);
    // A missing or empty clip is over at once, even when set to loop.
    if (length <= 0) return true;
    return !loops(v) && positionOf(v, at) >= length;
}

void AudioSource::rebase(double at) {
    auto fix = [&](Voice& v) {
        if (waiting(v, at)) return;  // a delayed start keeps its moment
        v.anchorPos = positionOf(v, at);
        v.anchorTime = at;
    };
    if (main_) fix(*main_);
    for (auto& v : oneShots_) fix(v);
}

void AudioSource::dropFinished(double at) {
    if (main_ && finished(*main_, at)) main_.reset();
    std::erase_if(oneShots_, [&](const Voice& v) { return finished(v, at); });
}

void AudioSource::track() {
    if (tracked_) return;
    // Without an audio system the source still keeps time, and the next play call tries again.
    if (auto* system = world().system<AudioSystem>()) system->track(*this);
}

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // One-shots hold their own clips and play on.
    main_.reset();
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    double at = now();
    // The main voice is replaced anyway; this clears one-shots that have ended, so the list does
    // not grow with every call.
    dropFinished(at);
    main_ = Voice{nextVoiceId(world()), clip_, 1.0f, at, 0.0, false};
    track();
}

void AudioSource::playDelayed(float seconds) {
    if (!clip_ || !isActiveAndEnabled()) return;
    double at = now();
    dropFinished(at);
    double delay = std::isnan(seconds) ? 0.0 : std::max(0.0, static_cast<double>(seconds));
    // An anchor in the future is the whole delay: until then the voice stays at 0 and is not
    // finished.
    main_ = Voice{nextVoiceId(world()), clip_, 1.0f, at + delay, 0.0, false};
    track();
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    double at = now();
    dropFinished(at);
    oneShots_.push_back(Voice{nextVoiceId(world()), clip, clampOr(volumeScale, 0.0f, 1.0f), at, 0.0, false});
    track();
}

void AudioSource::stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::pause() {
    double at = now();
    dropFinished(at);
    // Must come before the flag is set, because a paused voice reports its anchor position without
    // adding elapsed time.
    rebase(at);
    if (main_) main_->paused = true;
    for (auto& v : oneShots_) v.paused = true;
}

void AudioSource::unPause() {
    double at = now();
    auto resume = [&](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        // Restarts the clock from now, so the time spent paused does not count as played.
        v.anchorTime = at;
    };
    if (main_) resume(*main_);
    for (auto& v : oneShots_) resume(v);
}

bool AudioSource::isPlaying() const {
    double at = now();
    if (main_ && !main_->paused && !finished(*main_, at)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const Voice& v) { return !v.paused && !finished(v, at); });
}

bool AudioSource::isPaused() const {
    return (main_ && main_->paused) || std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.paused; });
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    double at = now();
    // Done under the old setting, or turning looping on would revive a clip that had already
    // ended.
    dropFinished(at);
    // Stores the wrapped place: a 2 s clip looping for 7 s goes on from 1 s, where an unwrapped 7
    // s would end it at once when looping is turned off.
    rebase(at);
    loop_ = loop;
}

void AudioSource::setVolume(float volume) { volume_ = clampOr(volume, 0.0f, 1.0f); }

void AudioSource::setPitch(float pitch) {
    pitch = clampOr(pitch, 0.0f, 3.0f);
    if (pitch == pitch_) return;
    double at = now();
    dropFinished(at);
    // Settles the time played at the old pitch. Otherwise 10 s played at pitch 1 would turn into
    // 20 s on a change to 2.
    rebase(at);
    pitch_ = pitch;
}

float AudioSource::time() const {
    if (!main_) return 0;
    double at = now();
    return finished(*main_, at) ? 0.0f : static_cast<float>(positionOf(*main_, at));
}

void AudioSource::setTime(float seconds) {
    double at = now();
    dropFinished(at);
    if (!main_) return;
    double length = lengthOf(main_->clip);
    // Clamped to the full length, a clip that does not loop counts as finished, while a looping
    // one wraps to its start.
    main_->anchorPos = std::clamp(std::isnan(seconds) ? 0.0 : static_cast<double>(seconds), 0.0, length);
    main_->anchorTime = at;
    // A jump is a fresh voice to the output, which starts it at the new place.
    main_->id = nextVoiceId(world());
}

void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = clampOr(blend, 0.0f, 1.0f); }
void AudioSource::setMinDistance(float d) {
    minDistance_ = std::isnan(d) ? 0.0f : std::max(d, 0.0f);
    // Keeps the maximum from falling below the minimum by raising it along.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}
void AudioSource::setMaxDistance(float d) { maxDistance_ = std::isnan(d) ? minDistance_ : std::max(d, minDistance_); }

float AudioSource::attenuationAt(float distance) const {
    float placed = 1.0f;
    if (distance > minDistance_) {
        if (rolloff_ == AudioRolloff::Linear) {
            placed = maxDistance_ > minDistance_ ? clamp01(1.0f - (distance - minDistance_) / (maxDistance_ - minDistance_)) : 0.0f;
        } else {
            // Past the maximum distance the level stops falling but does not reach zero: with 1
            // and 500 it stays at 0.002.
            placed = minDistance_ / std::min(distance, maxDistance_);
        }
    }
    // Mixes the unplaced, full level with the placed one: a blend of 0.5 and a placed level of 0.5
    // give 0.75.
    return (1.0f - spatialBlend_) + spatialBlend_ * placed;
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
