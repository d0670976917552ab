// The console's removals. Each takes what it removes at the end of the frame,
// so nothing that still refers to it this frame is left holding a dead object.
#include <limits>

#include "customrooms/api/level_object_service.hpp"
#include "devices/api/devices_services.hpp"
#include "engine/core/world.hpp"
#include "frontend/console/console_args.hpp"
#include "frontend/console/console_words.hpp"
#include "world/room_templates.hpp"

namespace frontend::console {

namespace {

template <class I>
void removeCarriers(engine::World& w) {
    for (I* carrier : w.findObjectsOfType<I>()) w.destroy(engine::componentOf(carrier)->gameObject());
}

// The placed room whose origin lies nearest the player: the room the player
// stands in, whatever name a script has given the current room.
const engine::GameObject* roomOfPlayer(engine::World& w, const std::vector<customrooms::LevelObjectService*>& rooms) {
    const engine::GameObject* body = w.findWithTag("Player");
    if (!body) return nullptr;
    const engine::Vec3 at = body->transform().position();
    const engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (customrooms::LevelObjectService* room : rooms) {
        const engine::GameObject& o = engine::componentOf(room)->gameObject();
        engine::Vec3 d = o.transform().position() - at;
        d.y = 0;
        if (const float far = d.magnitude(); far < best) {
            best = far;
            nearest = &o;
        }
    }
    return nearest;
}

void runRemoveRooms(const ConsoleCall& call) {
    engine::World& w = call.world;
    const auto* hub = w.findObjectOfType<world::RoomTemplates>();
    std::vector<customrooms::LevelObjectService*> rooms;
    for (customrooms::LevelObjectService* identity : w.findObjectsOfType<customrooms::LevelObjectService>())
        if (identity->getRoom()) rooms.push_back(identity);
    const engine::GameObject* kept = roomOfPlayer(w, rooms);
    for (customrooms::LevelObjectService* room : rooms) {
        engine::GameObject& o = engine::componentOf(room)->gameObject();
        if (&o != kept && !(hub && o.tag() == hub->roomName)) w.destroy(o);
    }
}

}  // namespace

ConsoleWord remdoors() {
    return {"remdoors", [](const ConsoleCall& call) { removeCarriers<devices::DoorScriptService>(call.world); }, ""};
}

ConsoleWord remth() {
    return {"remth", [](const ConsoleCall& call) { removeCarriers<devices::TesthandService>(call.world); }, ""};
}

ConsoleWord remrooms() { return {"remrooms", runRemoveRooms, ""}; }

}  // namespace frontend::console
