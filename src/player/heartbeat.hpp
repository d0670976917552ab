#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "player/api/player_services.hpp"
#include "player/field_guard.hpp"

namespace engine {
class AudioSource;
}

namespace player {

class Health;

// The heartbeat loop on a source of its own: silent while the player has lost
// little blood, louder and faster the more is lost; an infection may drive it instead.
class Heartbeat : public engine::Component, public HeartbeatService {
public:
    static constexpr float kTickSeconds = 0.5f;

    engine::Handle<engine::AudioSource> heart;
    engine::Handle<Health> health;
    float volume = 0;
    float rate = 0;
    float infection = 0;
    float bloodloss = 0;
    bool noChange = false;

    void setInfection(float value) override { infection = value; }
    void setNoChange(bool value) override { noChange = value; }
    float getBloodloss() const override { return bloodloss; }
    void setBloodloss(float value) override { bloodloss = value; }
    void HeartbeatTick();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    FieldGuard guard_;
};

}  // namespace player
