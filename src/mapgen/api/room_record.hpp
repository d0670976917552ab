#pragma once
// The map generator's room record as earlier subsystems reach it: found on an
// object by cross-cast, its fields ("roomName", "zone", "Shape", "Commonness",
// "spawnOnce"...) read and written by name through the record's field
// description (engine/core/fields.hpp).
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace mapgen {

class RoomRecord {
public:
    // Gives the object a new record of this one's kind, holding the record's defaults.
    virtual engine::Component& addBlankTo(engine::GameObject& object) const = 0;

protected:
    ~RoomRecord() = default;
};

// The component that carries the object's room record; none when it carries none.
inline engine::Component* roomRecordOf(const engine::GameObject& object) {
    for (const std::unique_ptr<engine::Component>& c : object.components())
        if (dynamic_cast<const RoomRecord*>(c.get())) return c.get();
    return nullptr;
}

}  // namespace mapgen
