#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace frontend {

// The developer console's share of the world state, beside the hub on the
// object tagged "Rooms". The lists come with the scene; no code changes them.
class ConsoleState : public engine::Component {
public:
    // A line was submitted to the console in this game. It is saved with the
    // game, and the end screen withholds the "console" achievement while it is set.
    bool console_used = false;
    // Room names "teleport" accepts, item names "spawnitem" accepts, and the
    // characters and creatures "spawn" accepts; all in lower case.
    std::vector<std::string> rooms_spawned;
    std::vector<std::string> items_list;
    std::vector<std::string> npc_list;

    void describeFields(engine::FieldTable& f) const override;
};

}  // namespace frontend
