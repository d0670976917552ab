#pragma once
// What earlier subsystems use of doors and facility devices. Each is
// implemented by one devices component; none of them holds state.
namespace devices {

class ElevatorService {
public:
    virtual ~ElevatorService() = default;
    // Above 0 while a trip is under way.
    virtual float getTimer() const = 0;
    // The floor (1 or 2) the cabin stands at ("i").
    virtual int getFloor() const = 0;
    // Starts a trip unless one is under way.
    virtual void Call() = 0;
};

// The door record of every door, generated or placed by hand.
class DoorScriptService {
public:
    virtual ~DoorScriptService() = default;
    // The elevator the door belongs to ("elev"), or none.
    virtual ElevatorService* getElevator() const = 0;
    // forced false is a player's press with every keycard rule; true opens or closes without checks.
    virtual void UseDoor(bool forced) = 0;
    // Placed by the door spawner ("DoorGeneration").
    virtual bool getDoorGeneration() const = 0;
    virtual void setDoorGeneration(bool value) = 0;
    // Opened by the spawner; slams shut once when the player first comes near ("zev079close").
    virtual void setZev079close(bool value) = 0;
    // Runs the door's duplicate check a second later.
    virtual void CDG() = 0;
    // Closed with its leaves come to rest: nothing is seen through it.
    virtual bool isShut() const = 0;
};

// A push button or keycard slot that the on-screen hand can point at.
class TesthandService {
public:
    virtual ~TesthandService() = default;
    // The door the button works ("door"), or none.
    virtual DoorScriptService* getDoor() const = 0;
    // The floor of an elevator call button ("elevFloor"); 0 for other buttons.
    virtual int getElevFloor() const = 0;
    // A keycard slot ("key").
    virtual bool getKey() const = 0;
};

// A lever handle, which rooms and the save read and set without flipping it.
class LeverService {
public:
    virtual ~LeverService() = default;
    // The handle's angle in degrees ("rotationX") and its two stops.
    virtual float getRotationX() const = 0;
    virtual float getMaxRotation() const = 0;
    virtual float getMinRotation() const = 0;
    // Puts the handle at the angle with no sound and no room told, unclamped.
    virtual void SetAngle(float angle) = 0;
};

// Picks levers with a ray from the screen centre.
class LeverRayService {
public:
    virtual ~LeverRayService() = default;
};

// The drink machine's panel on the machine's own object; the inventory
// enables that component when the player takes the machine.
class ZEV294Service {
public:
    virtual ~ZEV294Service() = default;
};

}  // namespace devices
