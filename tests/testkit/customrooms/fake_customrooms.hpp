/*
 * Holds a level object's state in open fields, so a test can set what the service reports, build a
 * save record from it and count activations.
 */
#pragma once
#include <string>

#include "customrooms/api/level_object_service.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace testkit {

struct FakeLevelObject : engine::Component, customrooms::LevelObjectService {
    bool room = false;
    std::string RoomID;
    int EventState = 0;
    engine::Handle<engine::GameObject> Event;
    bool getRoom() const override { return room; }
    // Returns a reference to the field itself, so a caller that keeps it sees the text change
    // after setRoomID.
    const std::string& getRoomID() const override { return RoomID; }
    void setRoomID(const std::string& text) override { RoomID = text; }
    int getEventState() const override { return EventState; }
    void setEventState(int value) override { EventState = value; }
    std::string ObjectID;
    const std::string& getObjectID() const override { return ObjectID; }
    engine::GameObject* getEvent() const override { return Event.get(); }
    int activations = 0;
    // Copies the two ids and the event state into a fresh record; room, Event and activations stay
    // out of it.
    save::SaveableLevelObject GetSaveObject() const override {
        save::SaveableLevelObject record;
        record.id = ObjectID;
        record.RoomID = RoomID;
        record.EventState = EventState;
        return record;
    }
    void ActivateEvent() override { ++activations; }
};

}  // namespace testkit
