#pragma once
// What the world layer uses of the inventory and items. The items subsystem
// derives its components and records from these.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace world {

class DoorScriptService;

// Worn-item state.
class ItemsStatusService : public engine::Component {
public:
    bool using427 = false;  // the healing locket is open
    float timer427 = 0;     // seconds the locket has been in use
    bool wearing714 = false;
};

// A push button or keycard slot that the on-screen hand can point at.
class TesthandService : public engine::Component {
public:
    engine::Handle<DoorScriptService> door;  // the door the button works, or none
    int elevFloor = 0;                       // the floor of an elevator call button; 0 for other buttons
    bool key = false;                        // a keycard slot
};

// A drink of the drink machine, ordered by any of its names.
struct ZEV294CupsType {
    virtual ~ZEV294CupsType() = default;
    std::vector<std::string> names;
};

}  // namespace world
