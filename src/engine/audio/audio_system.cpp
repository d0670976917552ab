#include "engine/audio/audio_system.hpp"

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

    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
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

        auto sync = [&](const AudioSource::Voice& v, bool oneShot) {
            if (s.waiting(v, now)) return;
            params.gain = loudness * v.volumeScale;
            params.loop = s.loops(v);
            auto [it, fresh] = known_.try_emplace(v.id);
            Known& k = it->second;
            if (fresh) {
                VoiceStart start{v.clip, static_cast<float>(s.positionOf(v, now)), s.gameObject().name(), oneShot};
                backend_->start(v.id, start, params);
                k.params = params;
            } else if (!(params == k.params)) {
                backend_->update(v.id, params);
                k.params = params;
            }
            if (v.paused != k.paused) {
                backend_->setPaused(v.id, v.paused);
                k.paused = v.paused;
            }
            k.seenInSync = syncs_;
        };
        if (s.main_) sync(*s.main_, false);
        for (const auto& v : s.oneShots_) sync(v, true);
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
