#pragma once
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/handle.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace engine {
class Animation;
class BoxCollider;
}  // namespace engine

namespace events {

// The skull's memory. Picking the skull up shows this event: a white screen,
// a touch, and the player stands in the memory below the chamber. A door
// opens and an officer speaks (a second voice if the player lingers); walking
// through two volumes moves the player on behind black screens, until held in
// place while the third officer speaks; a gunshot and a white screen bring the
// player back to the chamber. Once a game; saving is off throughout.
class room1123 : public RoomEventScript {
public:
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::AudioSource> start;
    std::vector<engine::Handle<engine::GameObject>> points;   // 0 the memory's start .. 3; 4 back in the chamber
    std::vector<engine::Handle<engine::Animation>> doors;     // the memory's two doors
    std::vector<engine::Handle<engine::AudioSource>> guards;  // the three officers
    std::vector<engine::Handle<engine::BoxCollider>> triggers;
    engine::Handle<engine::AudioSource> gunShot;

    static constexpr float kWhite = 3, kBlack = 0.3f;
    static constexpr float kFirstDoorAfter = 11, kReminderAfter = 4, kMoveAfter = 0.5f, kHoldAfter = 5;
    static constexpr float kBlur = 0.45f, kHeldBlur = 0.7f;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    // The memory holds the player: the culling must keep the chamber.
    bool eventRunning() const override { return running_; }

    static EventScript script();

protected:
    void firstActivation() override;
    void assignClips() override;

private:
    engine::Routine FlashbackDoorRoutine();
    engine::Routine FlashbackReminderRoutine();
    engine::Routine FlashbackMoveRoutine();
    engine::Routine FlashbackHoldRoutine();
    engine::Routine FlashbackEndRoutine();
    void moveTo(std::size_t point);
    void switchVolume(std::size_t index, bool on);
    bool volumeOn(std::size_t index) const;
    void controls(bool on);
    bool camerasSpared() const;  // the high-frame-rate setting leaves the blur alone

    bool running_ = false;
    bool movedOn_ = false;  // the second volume has sent the player on once
};

}  // namespace events
