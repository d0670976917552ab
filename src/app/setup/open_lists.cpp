/*
 * Ties the subsystems together by name, so that they need not include one another. fillOpenLists
 * adds culling kinds, console commands, scene parts and saved members to lists the world holds,
 * and setUpGame calls it for each world. descriptionBuilders instead returns a table by value,
 * which builtinSet hands to the loading of the built-in content; the event scripts reach that
 * content through its last entry. The two paths meet in the wake-up clip, which is loaded with the
 * content and handed over by a scene part.
 */
#include "app/setup/open_lists.hpp"

#include "builtin/animations/animation_description.hpp"
#include "builtin/creatures/creature_template.hpp"
#include "builtin/doors/door_template.hpp"
#include "builtin/events/event_rooms.hpp"
#include "builtin/items/item_template.hpp"
#include "creatures/api/creature_services.hpp"
#include "devices/api/devices_services.hpp"
#include "builtin/player/player_template.hpp"
#include "builtin/refiner/refiner_room.hpp"
#include "builtin/rooms/room_template.hpp"
#include "builtin/squad/squad_template.hpp"
#include "builtin/story/story_template.hpp"
#include "creatures/console_words.hpp"
#include "items/console_words.hpp"
#include "creatures/game_scene_parts.hpp"
#include "customrooms/game_scene_parts.hpp"
#include "engine/core/world.hpp"
#include "events/chamber_scripts.hpp"
#include "events/api/event_services.hpp"
#include "events/endroom.hpp"
#include "events/event_scripts.hpp"
#include "events/newroom2.hpp"
#include "events/pd_teleport.hpp"
#include "events/pd_trenches.hpp"
#include "events/pocket_dimension.hpp"
#include "events/room2_2.hpp"
#include "events/room2closets.hpp"
#include "events/room2elevator.hpp"
#include "events/room2gw.hpp"
#include "events/room2pdkill.hpp"
#include "events/room2poffices2.hpp"
#include "events/room2toilets.hpp"
#include "events/room2tunnel2.hpp"
#include "events/room3.hpp"
#include "events/room966.hpp"
#include "events/room_173new2dark.hpp"
#include "events/testroom1048.hpp"
#include "events/tunnel2.hpp"
#include "events/hand_icons.hpp"
#include "frontend/console/console_commands.hpp"
#include "frontend/console/console_words.hpp"
#include "frontend/play/wake_up.hpp"
#include "frontend/scenes/scenes.hpp"
#include "items/game_scene_parts.hpp"
#include "player/game_scene_parts.hpp"
#include "refiner/api/refiner_services.hpp"
#include "save/game/game_members.hpp"
#include "save/game/scene_parts.hpp"
#include "squad/game_scene_parts.hpp"
#include "story/game_scene_parts.hpp"
#include "world/culling/culling_kinds.hpp"

namespace app {
namespace {

// The first four names map to a fixed CullingKind through a service interface. The last three go
// by a question about the object's current state, such as whether an event is running.
void addCullingKinds(world::CullingKinds& kinds) {
    using world::CullingKind;
    kinds.add("DoorScript", world::culledAs<devices::DoorScriptService>(CullingKind::Door));
    kinds.add("Testhand", world::culledAs<devices::TesthandService>(CullingKind::Testhand));
    kinds.add("Lever", world::culledAs<devices::LeverService>(CullingKind::Lever));
    kinds.add("LeverRay", world::culledAs<devices::LeverRayService>(CullingKind::LeverRay));
    // Passes the member function itself, not its result, so the state is asked of the object later
    // and not while the list is filled.
    kinds.add("RoomEvent", world::holdsItsRoom(&events::RoomEventService::eventRunning));
    kinds.add("ZEV914", world::holdsItsRoom(&refiner::ZEV914Service::getWorking));
    kinds.add("ZEV008", world::holdsItsRoom(&creatures::ZEV008Service::infectionUnderWay));
}

// In the order the console's help lists them. A subsystem that lands puts its
// own command in place of the console's stand-in for it.
void addConsoleCommands(frontend::ConsoleCommands& commands) {
    namespace console = frontend::console;
    // The vector is there so that the words can be moved from: the elements of a bare braced list
    // are const, and std::move on them would copy. It lives until the loop ends. The order reads
    // row by row, left to right, so a new command goes where the help should show it.
    for (frontend::ConsoleWord& word : std::vector<frontend::ConsoleWord>{
             console::teleport(),          creatures::consoleWord("106speed"), creatures::consoleWord("106state"),
             creatures::consoleWord("enable106"), creatures::consoleWord("disable106"), creatures::consoleWord("173speed"),
             creatures::consoleWord("173state"), creatures::consoleWord("enable173"), creatures::consoleWord("disable173"),
             console::godmode(),           console::infinitestamina(),   console::stopsound(),
             console::heal(),              console::kill(),              creatures::consoleWord("infect"),
             console::injure(),            items::consoleWord("spawnitem"), console::itemlist(),
             creatures::consoleWord("spawn"),    console::npclist(),           console::unlockachievements(),
             console::help(),              console::remdoors(),          items::consoleWord("remitems"),
             creatures::consoleWord("remnpc"),   console::remth(),             console::remrooms()})
        commands.add(std::move(word.name), std::move(word.value));
}

// The wake-up clip is content: the camera body's motion as the player gets up.
void giveWakeUpItsClip(engine::World& w) {
    auto* wake = w.findObjectOfType<frontend::WakeUp>(true);
    // Null in a world that was never given the animations, which useBuiltinContent provides. The
    // wake-up then keeps the clip it has.
    const auto* animations = w.find<builtin::AnimationSet>();
    if (wake && animations) wake->clip = animations->clip("WakeUp");
}

}  // namespace

// Takes each list with findOrProvide, so that entries go into the list the world already has, if
// there is one.
void fillOpenLists(engine::World& world) {
    addCullingKinds(world.findOrProvide<world::CullingKinds>());
    addConsoleCommands(world.findOrProvide<frontend::ConsoleCommands>());
    auto& parts = world.findOrProvide<frontend::SceneParts>();
    player::addSceneParts(parts);
    creatures::addSceneParts(parts);
    squad::addSceneParts(parts);
    story::addSceneParts(parts);
    events::addSceneParts(parts);
    items::addSceneParts(parts);
    customrooms::addSceneParts(parts);
    // Only registers the function, under the scene name GRID_Generation. Calling it here would be
    // too early, because this function loads no scene and the WakeUp object is looked up in the
    // world.
    parts.add("wake-up clip", {"GRID_Generation", giveWakeUpItsClip});
    save::addSceneParts(parts);
    save::addGameMembers(world.findOrProvide<save::SavedMembers>());
}

// The scripts a room description may name for its room's event.
events::EventScripts eventScripts() {
    // A script is found by the string given here, not by its C++ name: PDTeleport, for one, comes
    // from PDTeleportPoint. Changing a string therefore breaks the descriptions that use it, while
    // the compiler notices nothing.
    events::EventScripts scripts;
    scripts.add("room2closets", events::room2closets::script());
    scripts.add("room2elevator", events::room2elevator::script());
    scripts.add("room2poffices2", events::room2poffices2::script());
    scripts.add("room2_2", events::room2_2::script());
    scripts.add("room2toilets", events::room2toilets::script());
    scripts.add("room3", events::room3::script());
    scripts.add("room2gw", events::room2gw::script());
    scripts.add("room2tunnel2", events::room2tunnel2::script());
    scripts.add("tunnel2", events::tunnel2::script());
    scripts.add("room966", events::room966::script());
    scripts.add("room_173new2dark", events::room_173new2dark::script());
    scripts.add("testroom1048", events::testroom1048::script());
    scripts.add("newroom2", events::newroom2::script());
    scripts.add("endroom", events::endroom::script());
    scripts.add("PocketDimension", events::PocketDimension::script());
    scripts.add("PDtrenches", events::PDtrenches::script());
    scripts.add("PDTeleport", events::PDTeleportPoint::script());
    // One script serves two names and differs only in its arguments: true with Impact here, false
    // with Horror8 below. A change to its code reaches both.
    scripts.add("room2pdkill", events::room2pdkill::script(true, "Impact"));
    scripts.add("room2pdkillHorror", events::room2pdkill::script(false, "Horror8"));
    // Adds further scripts to the same table, so it must stay ahead of the return.
    events::addChamberScripts(scripts);
    return scripts;
}

// builtinSet calls this whenever a set still has to be read: once for the set with assets, once
// for the one without, and again after a failed load. Each call builds a new table, so nothing
// carries over from an earlier attempt.
builtin::DescriptionBuilders descriptionBuilders() {
    builtin::DescriptionBuilders kinds;
    // The order of these calls is part of the result, since later kinds work on what earlier ones
    // built. Rooms come before the refiner, story and events, which fit them out, and animations
    // come before rooms. Put a new kind after everything it uses.
    kinds.add("animations", builtin::buildAnimations);  // the rooms' elevator doors move by its controllers
    kinds.add("rooms", builtin::buildRooms);
    kinds.add("doors", builtin::buildDoors);
    kinds.add("player", builtin::buildPlayer);
    kinds.add("drinks", builtin::buildDrinks);
    kinds.add("items", builtin::buildItems);
    kinds.add("creatures", builtin::buildCreatures);
    kinds.add("squad", builtin::buildSquad);
    kinds.add("refiner", builtin::buildRefiner);  // fits the machine into its room
    kinds.add("story", builtin::buildStory);  // fits rooms, doors and devices the kinds before it built
    // The script table is built here and handed to the builder, so a script must be added in
    // eventScripts before a room description can name it.
    kinds.add("events", builtin::eventRoomsBuilder(eventScripts()));  // fits out the rooms
    return kinds;
}

}  // namespace app
