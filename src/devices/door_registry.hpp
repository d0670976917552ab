#pragma once
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/system.hpp"

namespace devices {

class DoorScript;

// Every door record of a world in the order the doors were made, so that each
// door's duplicate check looks at the doors alone instead of every component of
// the scene. Handles of removed doors read none and are dropped as they are met.
class DoorRegistry : public engine::System {
public:
    static DoorRegistry& of(engine::World& world);

    void add(DoorScript& door) { doors_.emplace_back(&door); }
    // The live doors on active objects, removed ones still included until the frame ends.
    std::vector<DoorScript*> activeDoors();

private:
    std::vector<engine::Handle<DoorScript>> doors_;
};

}  // namespace devices
