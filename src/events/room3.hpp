#pragma once
#include <array>

#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace events {

// A three-way room's event, chosen against the other rooms of its name near
// the player: the drag, in which a victim sinks through the floor (states 2
// to 5), or the sinkhole (state 1), which pulls a player who comes near down
// into the pocket dimension at every approach. A room that sees both already
// in its neighbours drops its event. Sources: 0 decay, 1 sting, 2 body fall,
// 3 sinkhole fall.
class room3 : public RoomEventScript {
public:
    bool Activated = false;   // this room, or one it saw, plays the drag
    bool Activated2 = false;  // this room, or one it saw, shows the sinkhole
    engine::Handle<engine::GameObject> decal, bigDecal, victim, lastPoint, bigDecalPoint;
    std::array<engine::Handle<engine::AudioSource>, 4> sources;
    engine::Handle<engine::GameObject> playerObject;
    bool sinkholeStarted = false;

    static constexpr int kSinkhole = 1;
    static constexpr int kFinished = 5;
    static constexpr float kVictimSpeed = 10;
    static constexpr float kPullSpeed = 1;
    static constexpr float kNear = 2;
    static constexpr float kBottom = 0.1f;
    static constexpr float kTransferBlackout = 3;
    static constexpr float kAboveTheDimension = 1.6f;

    void update() override;
    void describeFields(engine::FieldTable& f) const override;

    static EventScript script();

protected:
    void assignClips() override;
    void firstActivation() override;
    std::vector<EventStep> steps() override;
    std::vector<EventRestore> restores() override;

private:
    void ShowBigDecal();
    void FreezePlayer(bool frozen);
    void gatherNeighbours();
    void sinkhole(float dt);
    void transfer();
};

}  // namespace events
