// "teleport": into a room of the facility by its name.
#include "customrooms/api/level_object_service.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "frontend/console/console_args.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/console/console_words.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"

namespace frontend::console {

namespace {

constexpr float kAboveFloor = 1.5f;

// Lower case without blanks (a quoted name may hold some), with the names players use for two rooms.
std::string roomNameOf(std::string_view typed) {
    std::string name = engine::text::toLowerAscii(typed);
    std::erase(name, ' ');
    if (name == "zev-914") return "914";
    if (name == "offices" || name == "office") return "room2offices";
    return name;
}

// The first placed room tagged with the name, also one the culling has switched
// off far from the player. Other objects may carry a room's name as their tag
// (the outbreak alarm is tagged "start"); the player is sent into the room itself.
engine::GameObject* placedRoom(engine::World& w, const std::string& name) {
    for (customrooms::LevelObjectService* identity : w.findObjectsOfType<customrooms::LevelObjectService>(true)) {
        engine::GameObject& o = engine::componentOf(identity)->gameObject();
        if (identity->getRoom() && o.compareTag(name) && !o.destroyPending()) return &o;
    }
    return nullptr;
}

void run(const ConsoleCall& call) {
    auto* hub = call.world.findObjectOfType<world::RoomTemplates>();
    if (hub && hub->roomName == "zev1499dimension") {
        call.console.AppendLogLine("You cant teleport in ZEV-1499 Dimension.");
        return;
    }
    const std::string name = roomNameOf(firstArgument(call, "a room name"));
    const ConsoleState& state = consoleState(call);
    engine::GameObject* room = listed(state.rooms_spawned, name) ? placedRoom(call.world, name) : nullptr;
    if (!room) {
        call.console.AppendLogLine("Room not found.");
        return;
    }
    engine::GameObject& body = player(call);
    auto* culling = call.world.findObjectOfType<world::Enable_Disable>();
    if (!culling) refuse("The culling is not in this scene; nobody was moved.");
    body.transform().setPosition(room->transform().position() + engine::Vec3{0, kAboveFloor, 0});
    // Show the rooms around the new place at once rather than at the next pass.
    culling->Check();
}

}  // namespace

ConsoleWord teleport() { return {"teleport", run, "Teleport Player to specific room."}; }

}  // namespace frontend::console
