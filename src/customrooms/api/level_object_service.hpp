#pragma once
// The saved identity of a room or object. The culling reads the tag and name of
// the object that carries it, the console whether it is a placed room, the save
// its record; the custom-room subsystem's level object implements it.
#include <string>

#include "save/records/save_records.hpp"

namespace engine {
class GameObject;
}

namespace customrooms {

class LevelObjectService {
public:
    virtual ~LevelObjectService() = default;
    // On for a placed room of the facility ("room").
    virtual bool getRoom() const = 0;
    // Free text saved and restored with the object ("RoomID").
    virtual const std::string& getRoomID() const = 0;
    virtual void setRoomID(const std::string& text) = 0;
    // The room event's progress; 0 before it has begun.
    virtual int getEventState() const = 0;
    virtual void setEventState(int value) = 0;
    // The name of the template the object was copied from ("ObjectID").
    virtual const std::string& getObjectID() const = 0;
    // The room's event object, or none.
    virtual engine::GameObject* getEvent() const = 0;

    // The object's save record: its identity, event progress and world pose.
    virtual save::SaveableLevelObject GetSaveObject() const = 0;
    // Makes the event object active; nothing without one.
    virtual void ActivateEvent() = 0;
};

}  // namespace customrooms
