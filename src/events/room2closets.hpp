#pragma once
#include <array>

#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace events {

// The closet corridor: two voices in the closet, something in the vent, a
// sting and a black screen under which the statue snaps their necks; the body
// stays. Sources: 0 the sting, 1 and 2 the voices, 3 and 4 the neck snaps, 5 the vent.
class room2closets : public RoomEventScript {
public:
    std::array<engine::Handle<engine::AudioSource>, 6> sources;
    std::array<engine::Handle<engine::GameObject>, 2> AliveDead;  // the living figures, the body
    engine::Handle<engine::GameObject> zev173Teleport;            // where the statue is put in the closet

    static constexpr int kFinished = 6;

    room2closets() { state = "start"; }

    static EventScript script();

protected:
    void assignClips() override;
    std::vector<EventStep> steps() override;
    std::vector<EventRestore> restores() override;
};

}  // namespace events
