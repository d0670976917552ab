#pragma once
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "devices/api/devices_services.hpp"

namespace world {
class RoomTemplates;
}

namespace devices {

// The record of one door leaf: its state, the player's use with its keycard
// rules, and the fields by which generated doors remove their duplicates.
class DoorScript : public engine::Component, public DoorScriptService {
public:
    engine::Handle<ElevatorService> elev;  // the elevator the door belongs to, or none
    bool DoorGeneration = false;           // placed by the door spawner
    // Opened by the spawner; slams shut once when the player first comes near.
    bool zev079close = false;
    // The paired second leaf of a double door; every toggle of this leaf toggles it too.
    engine::Handle<DoorScript> SecondDoor;
    bool opened = false;
    // Refuses the player's use with no card in use and while the light zone is locked down.
    bool checkpoint = false;
    // While set, the player's use does not call the door's elevator.
    bool openedByNTF = false;
    // The sound of the current state has been played.
    bool played = true;
    float timer = 10;
    // Accepts a player's use; false during the cool-down.
    bool en = true;
    float ttttimet = 1.35f;
    // Keycard level needed, 1 to 6; 0 opens without a card.
    int key = 0;
    // The button or card-slot source.
    engine::Handle<engine::AudioSource> aud2;
    // The door object's animation, found when the door is made; it is asked
    // every frame for the open or the shut state.
    engine::Handle<engine::Animator> anim;
    // Tie-break number of the duplicate check, drawn when the door is made.
    int RandomForDoorGeneration = 0;
    // The nearest other generated door, found by the duplicate check.
    engine::Handle<DoorScript> NearestDoor;
    // Refuses the player's use with no card in use and while the infection room is locked down.
    bool checkpoint2 = false;
    // The player hears a horror sound once, a second after first opening this door.
    bool room2pdDoor = false;
    // Last opened by the plague doctor.
    bool zev049 = false;
    // A door of the forest creature's area: creatures never force it.
    bool zev860door = false;

    static constexpr float kCoolDown = 1.35f;
    static constexpr const char* kOpenState = "Door1Open";
    static constexpr const char* kCloseState = "Door1Close";

    // Forced use toggles this leaf and its second leaf whatever the door's
    // rules; the player's use checks checkpoints and keycards, answers with the
    // button's line and clip and calls the door's elevator.
    void UseDoor(bool forced) override;
    ElevatorService* getElevator() const override { return elev.get(); }
    bool getDoorGeneration() const override { return DoorGeneration; }
    void setDoorGeneration(bool value) override { DoorGeneration = value; }
    void setZev079close(bool value) override { zev079close = value; }
    bool IsOpened() const { return opened; }
    // Opens the door as a creature does, without a card; its second leaf is switched over.
    // Callers switch the door and its animation on first.
    void Open049();
    void PlayRoom2pdHorror();

    void CDG() override;
    // Of two coinciding generated doors the one with the smaller number goes; a
    // generated door with no other within 1 unit stays as scenery that can no
    // longer be used.
    void RemoveDuplicateDoor();
    void ResolveDuplicateDoor();
    float DistanceToDoor(const DoorScript& other) const;

    void awake() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void toggle(bool firstLeaf);
    void makeInert();
    // False, after telling the player why, when a checkpoint refuses the use.
    bool checkpointLets(world::RoomTemplates& hub);
    void answerButton(world::RoomTemplates& hub, bool unlocked);
    void playOnButton(const engine::AudioClipPtr& clip);
};

}  // namespace devices
