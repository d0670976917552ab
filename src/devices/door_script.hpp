#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/core/handle.hpp"
#include "mapgen/generated_door_service.hpp"

namespace devices {

// The record of one door leaf: its state and the fields by which generated doors
// remove their duplicates.
class DoorScript : public mapgen::GeneratedDoorService {
public:
    // The paired second leaf of a double door; every toggle of this leaf toggles it too.
    engine::Handle<DoorScript> SecondDoor;
    bool opened = false;
    // The sound of the current state has been played.
    bool played = true;
    float timer = 10;
    // Accepts a player's use; false during the cool-down.
    bool en = true;
    float ttttimet = 1.35f;
    // The button or card-slot source.
    engine::Handle<engine::AudioSource> aud2;
    // Tie-break number of the duplicate check, drawn when the door is made.
    int RandomForDoorGeneration = 0;
    // The nearest other generated door, found by the duplicate check.
    engine::Handle<DoorScript> NearestDoor;

    // Forced use toggles this leaf and its second leaf whatever the door's rules.
    // The player's use, with its keycard rules, is not handled here.
    void UseDoor(bool forced) override;

    void CDG() override;
    // Of two coinciding generated doors the one with the smaller number goes; a
    // generated door with no other within 1 unit stays as scenery that can no
    // longer be used.
    void RemoveDuplicateDoor();
    void ResolveDuplicateDoor();
    float DistanceToDoor(const DoorScript& other) const;

    void awake() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void toggle(bool firstLeaf);
    void makeInert();
};

}  // namespace devices
