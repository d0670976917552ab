#pragma once
#include "engine/core/component.hpp"
#include "events/event_scripts.hpp"

namespace events {

// A volume in a tunnel that ends the old creature's dormancy: walking in while
// it is free and not yet hunting starts its rise countdown at once. Acts at
// every entry, for the whole game; a captured creature is left where it is.
class room2tunnel2 : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static EventScript script();
};

}  // namespace events
