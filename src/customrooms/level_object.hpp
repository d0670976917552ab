#pragma once
#include <string>
#include <vector>

#include "customrooms/api/level_object_service.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "save/records/save_records.hpp"

namespace customrooms {

// The saved identity of a placed room or of any object a save re-creates; it
// sits on the object's root. Every value comes from the template. A copy takes
// its template's name back, so that an object is known by the name it was made
// from; ten seconds of game time later a placed room takes its room id and an
// object that asks for them scatters its decals.
class LevelObject : public engine::Component, public LevelObjectService {
public:
    std::string ObjectID;                      // the template the object was copied from
    int EventState = 0;                        // the room event's progress; 0 before the event has begun
    engine::Handle<engine::GameObject> Event;  // the room's event object, inactive until the event starts
    bool room = false;                         // on for a placed room of the facility
    std::string RoomID;                        // saved and restored verbatim with the object
    bool spawnSprites = false;
    std::vector<engine::SpritePtr> roomSprites;
    int maxSpawnX = 0;  // half-widths of the decal area, in whole units
    int maxSpawnZ = 0;

    static constexpr float kIdentityDelay = 10.0f;
    static constexpr float kDecalHeight = 0.05f;

    bool getRoom() const override { return room; }
    const std::string& getRoomID() const override { return RoomID; }
    void setRoomID(const std::string& text) override { RoomID = text; }
    int getEventState() const override { return EventState; }
    void setEventState(int value) override { EventState = value; }
    const std::string& getObjectID() const override { return ObjectID; }
    engine::GameObject* getEvent() const override { return Event.get(); }
    save::SaveableLevelObject GetSaveObject() const override;
    void ActivateEvent() override;

    // The room id from the name and the rounded world position, once, while none is set.
    void AssignRoomId();
    // One or two decals around the object, at the top level of the scene.
    void SpawnDecals();

    void awake() override;
    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;
};

// The id of a placed room: its name, "_", then its x, y and z rounded half to
// even, joined without separators ("room2_200-41" at 20.5, 0, -41).
std::string roomIdOf(const std::string& name, engine::Vec3 position);

}  // namespace customrooms
