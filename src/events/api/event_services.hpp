#pragma once
// What earlier subsystems use of the room events and the chamber events' screen parts.
#include <string_view>

namespace engine {
class GameObject;
}

namespace events {

// A room's scripted event. Deactivating a room would end its routines, so the
// culling keeps a room active while any event below it reports that it runs.
class RoomEventService {
public:
    virtual ~RoomEventService() = default;
    virtual bool eventRunning() const = 0;
};

// The chambers whose levers tell them to act; each reads its own levers' angles.
class Room2serversService {
public:
    virtual ~Room2serversService() = default;
    virtual void UseLever() = 0;
};
// What a save finds the possessed mask's chamber by; it keeps the puzzle's progress through the
// chamber's described fields.
class Room035Service {
public:
    virtual ~Room035Service() = default;
};
// A save also finds the doctor's chamber by it.
class Room049Service {
public:
    virtual ~Room049Service() = default;
    virtual void useLever() = 0;
};
class Room2slService {
public:
    virtual ~Room2slService() = default;
    virtual void UseLever() = 0;
};
class Room3storageService {
public:
    virtual ~Room3storageService() = default;
    virtual void OpenDoor() = 0;
};

// An icon that hovers over a world object on the screen: the hand (tag
// "handsymbol") for buttons and levers, the pick-up icon (tag "pickupsymbol")
// for items.
class TttService {
public:
    virtual ~TttService() = default;
    // The marked object ("objectToFollow"); none, or a destroyed one, hides the icon.
    virtual engine::GameObject* getObjectToFollow() const = 0;
    virtual void setObjectToFollow(engine::GameObject* target) = 0;
    // Marks the target with the caption under the icon; none and "" clear it.
    virtual void ShowPickUpObject(engine::GameObject* target, std::string_view caption) = 0;
};

// The other dimension, reached through a mask.
class ZEV1499DimensionService {
public:
    virtual ~ZEV1499DimensionService() = default;
    // Takes the player there, keeping where they stood.
    virtual void Teleport() = 0;
    // Brings the player back to where they stood.
    virtual void Back() = 0;
};

}  // namespace events
