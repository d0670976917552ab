#pragma once
// The room record belongs to the map generator; the template catalogue reads
// and writes five of its fields through this port, which the generator sets.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"

namespace content {

struct RoomRecordFields {
    std::string roomName;
    std::vector<int> zone;
    int Shape = 0;
    int Commonness = 0;
    bool spawnOnce = false;
};

class RoomRecordPort {
public:
    virtual ~RoomRecordPort() = default;
    // The fields of the object's room record; none when it carries no record.
    virtual std::optional<RoomRecordFields> read(const engine::GameObject& object) const = 0;
    // Gives the object a new room record with these fields and defaults elsewhere.
    virtual void add(engine::GameObject& object, const RoomRecordFields& fields) const = 0;
};

void setRoomRecordPort(std::shared_ptr<const RoomRecordPort>);
// None until the map generator has set one.
const RoomRecordPort* roomRecordPort();

}  // namespace content
