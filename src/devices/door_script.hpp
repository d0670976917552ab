#pragma once
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "devices/api/devices_services.hpp"

namespace world {
class RoomTemplates;
}

namespace devices {

// The record of one door leaf: its state, the player's use with its keycard
// rules, the motion and sounds that follow its state every frame, the timed
// openings of sirens, the squad and creatures, and the fields by which
// generated doors remove their duplicates.
class DoorScript : public engine::Component, public DoorScriptService {
public:
    // The paired second leaf of a double door; every toggle of this leaf toggles it too.
    engine::Handle<DoorScript> SecondDoor;
    bool opened = false;
    bool DoorGeneration = false;  // placed by the door spawner
    // Refuses the player's use with no card in use and while the light zone is locked down.
    bool checkpoint = false;
    // Opened by the squad; while set, the player's use does not call the door's elevator.
    bool openedByNTF = false;
    // The sound of the current state has been played.
    bool played = true;
    // When set, every opening is timed: the door shuts by itself, sounding this 2 s before.
    engine::AudioClipPtr siren;
    float timer = 10;  // seconds left of a timed opening
    bool playedsiren = false;
    // Accepts a player's use; false during the cool-down.
    bool en = true;
    float ttttimet = 1.35f;
    engine::Handle<ElevatorService> elev;  // the elevator the door belongs to, or none
    // Keycard level needed, 1 to 6; 0 opens without a card. On the forest door:
    // 1 the entrance in the facility, 2 and 3 the two exits in the forest.
    int key = 0;
    // The button or card-slot source.
    engine::Handle<engine::AudioSource> aud2;
    // Opening and closing sounds, chosen by the door's kind when it is made.
    std::vector<engine::AudioClipPtr> open, close;
    // Tie-break number of the duplicate check, drawn when the door is made.
    int RandomForDoorGeneration = 0;
    // The nearest other generated door, found by the duplicate check.
    engine::Handle<DoorScript> NearestDoor;
    // The door object's animation, asked every frame for the open or the shut state.
    engine::Handle<engine::Animator> anim;
    // Blocks creatures and soldiers while the door is shut.
    engine::Handle<engine::NavMeshObstacle> obstacle;
    // Opened by the spawner; slams shut once when the player first comes near.
    bool zev079close = false;
    // Looks and sounds like an elevator door without one.
    bool fakeElev = false;
    // Opened by a creature: a timed opening of 3 s without a siren.
    bool zev049 = false;
    // The forest door: using it takes the player between the facility and the forest.
    bool zev860door = false;
    // Refuses the player's use with no card in use and while the infection room is locked down.
    bool checkpoint2 = false;
    // The player hears a horror sound once, a second after first opening this door.
    bool room2pdDoor = false;

    static constexpr float kCoolDown = 1.35f;
    static constexpr float kToggleTimer = 7.0f;
    static constexpr float kCreatureTimer = 3.0f;
    static constexpr float kSirenLead = 2.0f;
    static constexpr float kTimerAfterOpening = 5.0f;
    static constexpr const char* kOpenState = "Door1Open";
    static constexpr const char* kCloseState = "Door1Close";

    // Forced use toggles this leaf and its second leaf whatever the door's
    // rules; the player's use checks checkpoints and keycards, answers with the
    // button's line and clip and calls the door's elevator. The forest door
    // takes the player through instead.
    void UseDoor(bool forced) override;
    ElevatorService* getElevator() const override { return elev.get(); }
    bool getDoorGeneration() const override { return DoorGeneration; }
    void setDoorGeneration(bool value) override { DoorGeneration = value; }
    void setZev079close(bool value) override { zev079close = value; }
    bool IsOpened() const { return opened; }
    bool isShut() const override;
    void PlayRoom2pdHorror();
    // The squad's opening (it sets its own siren first) and a creature's: both
    // open the door for a while, whatever its card and cool-down.
    void OpenNTF();
    void Open049();
    // The siren the door's template gives it; a squad opening that borrowed the
    // siren field gives this back when it ends.
    void setOwnSiren(engine::AudioClipPtr clip);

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
    // Opens the second leaf along with this one for a timed opening.
    void openSecondLeaf(float seconds);
    void makeInert();
    // False, after telling the player why, when a checkpoint refuses the use.
    bool checkpointLets(world::RoomTemplates& hub);
    void answerButton(world::RoomTemplates& hub, bool unlocked);
    void playOnButton(const engine::AudioClipPtr& clip);
    void forestPassage();

    // Set-up by kind, and the parts of the per-frame handling.
    void chooseSounds(const world::RoomTemplates* hub);
    void setUpObstacle(const world::RoomTemplates* hub);
    void coolDown(float dt);
    void timedOpening(float dt);
    void showOpen(const engine::AudioClipPtr& clip);
    void showShut(const engine::AudioClipPtr& clip);
    void oneShot(const engine::AudioClipPtr& clip);
    engine::AudioClipPtr firstOf(const std::vector<engine::AudioClipPtr>& clips) const;
    engine::AudioClipPtr anyOf(const std::vector<engine::AudioClipPtr>& clips);

    engine::AudioClipPtr ownSiren_;
};

}  // namespace devices
