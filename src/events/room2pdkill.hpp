#pragma once
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"

namespace events {

// A kill volume of the pocket dimension: a player who walks in hears its
// sound ("Impact", "Horror8", or none) and dies with one of two death texts;
// the second comes under a black screen. Every entry kills again.
class room2pdkill : public engine::Component {
public:
    bool Trigger = true;  // which death applies
    std::string audio;
    engine::Handle<engine::AudioSource> Rumble;  // may be absent

    static constexpr float kDamage = 99999;
    static constexpr float kBlackout = 5;
    static constexpr const char* kDeathFractures =
        "In addition to the decomposed appearance typical of the victims of ZEV-106, the subject seems to have suffered multiple heavy fractures to both of his legs.";
    static constexpr const char* kDeathInjuries =
        "In addition to the decomposed appearance typical of ZEV-106's victims, the body exhibits injuries that have not been observed before: massive skull fracture, three broken ribs, fractured shoulder and multiple heavy lacerations.";

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static EventScript script(bool trigger, std::string audio);
};

}  // namespace events
