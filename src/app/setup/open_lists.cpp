#include "app/setup/open_lists.hpp"

#include "builtin/animations/animation_description.hpp"
#include "builtin/doors/door_template.hpp"
#include "devices/api/devices_services.hpp"
#include "builtin/player/player_template.hpp"
#include "builtin/rooms/room_template.hpp"
#include "engine/core/world.hpp"
#include "events/api/event_services.hpp"
#include "events/hand_icons.hpp"
#include "frontend/scenes/scenes.hpp"
#include "player/game_scene_parts.hpp"
#include "world/culling/culling_kinds.hpp"

namespace app {
namespace {

void addCullingKinds(world::CullingKinds& kinds) {
    using world::CullingKind;
    kinds.add("DoorScript", world::culledAs<devices::DoorScriptService>(CullingKind::Door));
    kinds.add("Testhand", world::culledAs<devices::TesthandService>(CullingKind::Testhand));
    kinds.add("Lever", world::culledAs<devices::LeverService>(CullingKind::Lever));
    kinds.add("LeverRay", world::culledAs<devices::LeverRayService>(CullingKind::LeverRay));
    kinds.add("RoomEvent", world::holdsItsRoom(&events::RoomEventService::eventRunning));
}

}  // namespace

void fillOpenLists(engine::World& world) {
    addCullingKinds(world.findOrProvide<world::CullingKinds>());
    auto& parts = world.findOrProvide<frontend::SceneParts>();
    player::addSceneParts(parts);
    events::addSceneParts(parts);
}

builtin::DescriptionBuilders descriptionBuilders() {
    builtin::DescriptionBuilders kinds;
    kinds.add("rooms", builtin::buildRooms);
    kinds.add("animations", builtin::buildAnimations);
    kinds.add("doors", builtin::buildDoors);
    kinds.add("player", builtin::buildPlayer);
    return kinds;
}

}  // namespace app
