/*
 * Enters the console state's four fields in the field table, each under a key spelled like its
 * member.
 */
#include "frontend/console/console_state.hpp"

#include "engine/core/fields.hpp"

namespace frontend {

void ConsoleState::describeFields(engine::FieldTable& f) const {
    f.add("console_used", &ConsoleState::console_used).add("rooms_spawned", &ConsoleState::rooms_spawned);
    f.add("items_list", &ConsoleState::items_list).add("npc_list", &ConsoleState::npc_list);
}

}  // namespace frontend
