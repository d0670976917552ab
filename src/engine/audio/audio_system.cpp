/*
 * Reconciles the voices of the tracked sources with a backend once per late frame. A first pass
 * collects the voices that are due, with their parameters, and adds up their peaks. The limiter
 * turns that sum into one scale, which a second pass applies while starting new voices and
 * updating changed ones. known_ holds what the backend was last told, so an unchanged voice causes
 * no update call. Voices that the frame did not list are stopped before endFrame.
 */
#include "engine/audio/audio_system.hpp"

#include <cmath>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/world.hpp"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    for (auto& [id, known] : known_) backend_->stop(id);
}

void AudioSystem::track(AudioSource& source) {
    source.tracked_ = true;
    sources_.emplace_back(&source);
}

// Sources that played before this system was added have not announced themselves.
void AudioSystem::adoptExisting(World& world) {
    adopted_ = true;
    // The tracked_ flag keeps a source that is already registered from entering sources_ twice,
    // which would count its peaks twice.
    for (AudioSource* s : world.findObjectsOfType<AudioSource>(true))
        if (!s->tracked_) track(*s);
}

void AudioSystem::onLateFrame(World& world) {
    if (!adopted_) adoptExisting(world);
    ++syncs_;
    const double now = world.time().unscaledTime;
    backend_->beginFrame(now);

    AudioListener* listener = AudioListener::current(world);
    const Vec3 ear = listener ? listener->transform().position() : Vec3{};
    backend_->setListener(ear, listener ? listener->transform().rotation() : Quat{});
    const float master = AudioListener::volume(world);

    // Empty handles go first, because the loop below dereferences each one unchecked.
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
    struct Sounding {
        AudioSource* source;
        // Points into the source's own main_ or oneShots_, so neither may change until the second
        // loop is done.
        const AudioSource::Voice* voice;
        VoiceParams params;
        bool oneShot;
    };
    std::vector<Sounding> sounding;
    float loudest = 0;  // the sum of every playing voice's peak at its gain
    for (auto& handle : sources_) {
        AudioSource& s = *handle;
        s.dropFinished(now);
        if (!s.main_ && s.oneShots_.empty()) continue;
        const Vec3 position = s.transform().position();
        VoiceParams params;
        params.pitch = s.pitch_;
        params.spatial = s.spatialBlend_ >= 0.5f;
        params.position = position;
        const float loudness = master * s.volume_ * s.attenuationAt(distance(position, ear));
        auto add = [&](const AudioSource::Voice& v, bool oneShot) {
            if (s.waiting(v, now)) return;
            params.gain = loudness * v.volumeScale;
            params.loop = s.loops(v);
            sounding.push_back({&s, &v, params, oneShot});
            // A paused voice stays listed, so it is not stopped, but it takes no share of the
            // limiter's headroom.
            if (!v.paused) loudest += std::fabs(params.gain) * limiter_.peakOf(v.clip);
        };
        if (s.main_) add(*s.main_, false);
        for (const auto& v : s.oneShots_) add(v, true);
    }

    const float scale = limiter_.scaleFor(loudest, world.time().unscaledDeltaTime);
    for (Sounding& e : sounding) {
        const AudioSource::Voice& v = *e.voice;
        e.params.gain *= scale;
        auto [it, fresh] = known_.try_emplace(v.id);
        Known& k = it->second;
        if (fresh) {
            VoiceStart start{v.clip, static_cast<float>(e.source->positionOf(v, now)), e.source->gameObject().name(), e.oneShot};
            backend_->start(v.id, start, e.params);
            k.params = e.params;
        } else if (!(e.params == k.params)) {
            backend_->update(v.id, e.params);
            k.params = e.params;
        }
        // A new entry begins with paused false, so a voice first seen while paused is started and
        // then paused in the same frame.
        if (v.paused != k.paused) {
            backend_->setPaused(v.id, v.paused);
            k.paused = v.paused;
        }
        k.seenInSync = syncs_;
    }

    for (auto it = known_.begin(); it != known_.end();) {
        if (it->second.seenInSync == syncs_) {
            ++it;
            continue;
        }
        backend_->stop(it->first);
        it = known_.erase(it);
    }
    backend_->endFrame();
}

}  // namespace engine
