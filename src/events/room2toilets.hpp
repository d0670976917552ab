#pragma once
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace events {

// The toilets: half the rooms begin with a guard's loop, which gives way to a
// last guard clip when the player walks in; then, or from the start in the
// other half, a ghost sound comes again and again with a pause after each. A
// player close to it at one of them earns "789". Event state 0 the guard, 1 the ghost.
class room2toilets : public RoomEventScript {
public:
    std::vector<engine::AudioClipPtr> guard;
    engine::AudioClipPtr ghost;
    engine::Handle<engine::AudioSource> thisSource, buttghost;
    engine::Handle<engine::GameObject> player;

    static constexpr int kGhost = 1;
    static constexpr float kAchievementReach = 5;

    void PlaySound();

    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

    static EventScript script();

protected:
    void firstActivation() override;

private:
    void ghostLater(float lo, float hi);
};

}  // namespace events
