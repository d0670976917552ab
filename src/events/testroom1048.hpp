#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"

namespace events {

// Walks the small bear to its point and then removes its own object, the bear
// with it when the bear is placed below it.
class testroom1048 : public engine::Component {
public:
    engine::Handle<engine::GameObject> zev1048, point;
    float speed = 0;  // units per second

    static constexpr float kArrived = 1;

    void update() override;

    static EventScript script();
};

}  // namespace events
