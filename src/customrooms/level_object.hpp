#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "customrooms/api/level_object_service.hpp"

namespace customrooms {

// The saved identity of a placed room or of any object a save re-creates; it
// sits on the object's root. Every value comes from the template. A copy takes
// its template's name back, so that an object is known by the name it was made from.
class LevelObject : public engine::Component, public LevelObjectService {
public:
    std::string ObjectID;                      // the template the object was copied from
    int EventState = 0;                        // the room event's progress; 0 before the event has begun
    engine::Handle<engine::GameObject> Event;  // the room's event object, inactive until the event starts
    bool room = false;                         // on for a placed room of the facility
    std::string RoomID;                        // saved and restored verbatim with the object
    bool spawnSprites = false;
    std::vector<engine::SpritePtr> roomSprites;
    int maxSpawnX = 0;
    int maxSpawnZ = 0;

    bool getRoom() const override { return room; }
    const std::string& getRoomID() const override { return RoomID; }
    void setRoomID(const std::string& text) override { RoomID = text; }
    int getEventState() const override { return EventState; }
    void setEventState(int state) override { EventState = state; }
    engine::GameObject* getEvent() const override { return Event.get(); }

    void awake() override;
    void describeFields(engine::FieldTable& f) const override;
};

}  // namespace customrooms
