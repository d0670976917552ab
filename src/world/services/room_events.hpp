#pragma once
#include "engine/core/component.hpp"

namespace world {

// A room's scripted event. Deactivating a room would end its routines, so the
// culling keeps a room active while any event below it reports that it runs.
class RoomEventService : public engine::Component {
public:
    virtual bool eventRunning() const = 0;
};

}  // namespace world
