/*
 * Stands in for room events, lever chambers, the hand icon and the dimension. Calls end up in a
 * counter, a log or a stored target that the test reads back, and nothing else happens in the
 * world.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"

namespace testkit {

struct FakeRoomEvent : engine::Component, events::RoomEventService {
    // Changed only by the test, since the service override just reads it.
    bool running = false;
    bool eventRunning() const override { return running; }
};
// Chambers that count what their levers tell them.
struct FakeServerRoom : engine::Component, events::Room2serversService {
    int uses = 0;
    void UseLever() override { ++uses; }
};
struct FakeRoom049 : engine::Component, events::Room049Service {
    int uses = 0;
    void useLever() override { ++uses; }
};
struct FakeLockdownRoom : engine::Component, events::Room2slService {
    int uses = 0;
    void UseLever() override { ++uses; }
};
struct FakeStorageRoom : engine::Component, events::Room3storageService {
    int opens = 0;
    void OpenDoor() override { ++opens; }
};
// Follows what it is told to, without a canvas.
struct FakeHandIcon : engine::Component, events::TttService {
    engine::Handle<engine::GameObject> objectToFollow;
    engine::GameObject* getObjectToFollow() const override { return objectToFollow.get(); }
    void setObjectToFollow(engine::GameObject* target) override { objectToFollow = target; }
    // Drops the text and stores the target just as setObjectToFollow does, so a test cannot tell
    // from the field which of the two was called.
    void ShowPickUpObject(engine::GameObject* target, std::string_view) override { objectToFollow = target; }
};
struct FakeDimension : engine::Component, events::ZEV1499DimensionService {
    // One log for both directions, so order can be checked as well as number: going there and back
    // leaves {"Teleport", "Back"}.
    std::vector<std::string> calls;
    void Teleport() override { calls.push_back("Teleport"); }
    void Back() override { calls.push_back("Back"); }
};

}  // namespace testkit
