#pragma once
#include <array>

#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace events {

// The dead end where the old creature takes a janitor: he walks to a spot,
// the creature comes to another, both meet at the end point, and the room's
// trigger object is live for 5 s before everything goes. The state, 0 to 5,
// is the event state. Restored mid-run the walks are skipped for the last live
// seconds; restored finished it is removed at once; a room whose event starts
// after another of its kind has reached its end drops it.
class endroom : public RoomEventScript {
public:
    engine::Handle<engine::GameObject> Janitor, zev106, Trigger;
    std::array<engine::Handle<engine::GameObject>, 3> points;  // the janitor's spot, the creature's, where they meet
    engine::Handle<engine::AudioSource> sound;
    int step = 0;  // the state

    static constexpr int kLive = 4;
    static constexpr int kFinished = 5;
    static constexpr float kSpeed = 3;
    static constexpr float kReached = 1;
    static constexpr float kLiveSeconds = 5;

    void update() override;
    void describeFields(engine::FieldTable& f) const override;

    static EventScript script();

protected:
    void firstActivation() override;

private:
    void runStep();
    void setStep(int value);
    bool walk(const engine::Handle<engine::GameObject>& who, const engine::Handle<engine::GameObject>& to);
    engine::Routine FinishEventLater();
};

}  // namespace events
