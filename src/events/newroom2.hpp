#pragma once
#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace engine {
class BoxCollider;
}

namespace events {

// The corridor of the ear creature: a player who walks in hears a shriek and
// sees the view shake; still inside five seconds after the entry, ears grow
// over them for 23 s until they suffocate; gone by then, they escape and the
// event is over. Event states: 2 armed, 3 the growth runs, 4 escaped.
class newroom2 : public RoomEventScript {
public:
    int growthState = 0;  // the script's copy of the event state; the growth runs while it is 3
    engine::Handle<engine::BoxCollider> room2trick, zev1048a;
    engine::Handle<engine::GameObject> zev1048;
    bool playerHere = false;
    float timer1048a = kGrowthSeconds;
    engine::Handle<engine::AudioSource> zev1048Aud, zev1048Grow;

    static constexpr int kArmed = 2, kGrowing = 3, kEscaped = 4;
    static constexpr float kGrowthSeconds = 23;
    static constexpr const char* kGrowingText = "Something is growing all around your body.";
    static constexpr const char* kDeathText =
        "A dead body covered in ears was found in [REDACTED]. Subject was presumably attacked by an instance of ZEV-1048-A and suffocated to death by the ears. Body was sent for autopsy.";

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void describeFields(engine::FieldTable& f) const override;

    static EventScript script();

protected:
    void firstActivation() override;

private:
    engine::Routine EarShriekRoutine();
    engine::Routine EarShakeRoutine();
    engine::Routine EarPauseRoutine();
    engine::Routine EarGrowthCheckRoutine();
    void grow(float dt);
    void setBlur(float amount);
    void showText(std::string_view text);
};

}  // namespace events
