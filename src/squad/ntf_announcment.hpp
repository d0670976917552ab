#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "squad/api/squad_services.hpp"

namespace squad {

// The squad's voice over the loudspeakers, and the record of its arrival. The
// arrival plays the first clip of the content's announcement list; then, on
// one timed sequence, "AnnouncAfter1" after 100 s, "AnnouncAfter2" 100 s
// later and every 50 s one threat clip of those not yet heard, each once. The
// capture of the statue has its own announcement. Nothing is heard while the
// player is in the pocket dimension, the forest or the other dimension; what
// falls due there is lost all the same.
//
// Flags of `runned`: 0 and 1 for the two follow-ups, 2 + k for the threat
// clip at position k of the content's list, so every clip of the list can be
// drawn and each keeps a flag of its own. The save keeps the flags, and a load
// resumes from them.
class NTFAnnouncment : public engine::Component, public NTFAnnouncmentService, public SquadArrivalService {
public:
    static constexpr float kFirstWait = 100;
    static constexpr float kThreatWait = 50;
    static constexpr std::size_t kAfter1 = 0;
    static constexpr std::size_t kAfter2 = 1;
    static constexpr std::size_t kFirstThreat = 2;
    static constexpr std::size_t kLeastFlags = 6;

    // A threat clip not yet heard and its position in the content's list.
    struct ThreatClip {
        std::size_t position;
        engine::AudioClipPtr clip;
    };

    engine::Handle<engine::AudioSource> audio;  // the loudspeaker
    engine::AudioClipPtr contain173;
    std::vector<engine::AudioClipPtr> Threat_standart;
    std::vector<ThreatClip> Threat;
    engine::AudioClipPtr after1, after2;
    std::vector<bool> runned = std::vector<bool>(kLeastFlags, false);

    // Once held by the world-state hub.
    bool ntf_spawned = false;
    engine::Handle<engine::AudioSource> ntfSource;
    int ntfZone = 3;

    bool getNtf_spawned() const override { return ntf_spawned; }
    void setNtf_spawned(bool value) override { ntf_spawned = value; }
    int getNtfZone() const override { return ntfZone; }
    void setNtfZone(int value) override { ntfZone = value; }
    engine::AudioSource* getNtfSource() const override { return ntfSource.get(); }
    void Arrive(const engine::GameObject& body) override;

    std::vector<bool> getRunned() const override { return runned; }
    void setRunned(const std::vector<bool>& flags) override;
    void StartNTF() override;
    void LoadSave() override;
    void ZEV173Captured() override;

    // The sequence from its first wait on; not started yet.
    engine::Routine Run(float delay);
    // Plays the clip on the loudspeaker, cutting off what it played, unless the player is out of earshot.
    void PlayAnnouncement(const engine::AudioClipPtr& clip);

    void start() override;
    void describeFields(engine::FieldTable& f) const override;

private:
    // One announcement falling due; the wait before the next, or none when the sequence is over.
    std::optional<float> step();
    void fitFlags();
    void takeClips();

    bool clipsTaken_ = false;
};

}  // namespace squad
