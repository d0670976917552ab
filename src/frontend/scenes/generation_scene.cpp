#include "frontend/scenes/generation_scene.hpp"

#include "content/lookup/builtin_content.hpp"
#include "content/lookup/resources_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/play/gm.hpp"
#include "frontend/loading/loading_screen_ui.hpp"
#include "frontend/play/play_hud.hpp"
#include "frontend/play/play_screens.hpp"
#include "frontend/play/wake_up.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "mapgen/doors/door_spawner.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "mapgen/gridwalk/grid_walk_rooms.hpp"
#include "world/alarm/start_breach_alarm2.hpp"
#include "world/alarm/start_breach_sounds.hpp"
#include "world/music/ambience.hpp"
#include "world/music/zone_ambience_switch.hpp"
#include "world/room_templates.hpp"

namespace frontend {

namespace {

// Every music request of the game, by the room triggers and by the rooms, doors
// and teleports that ask by name, and the built-in music clip it plays.
std::vector<world::AmbienceClips> musicTable() {
    return {{"zone1", "The Dread"}, {"zone2", "HeavyContainment"}, {"zone3", "EntranceZone"}, {"room2sl", "079"},
            {"049", "Room049"},     {"1123", "1123"},               {"178", "178"},           {"pd", "PD"},
            {"1499", "1499"},       {"8601", "8601"}};
}

// The alarm stops when the player walks into this volume; the loading screen
// moves it to the start room's doorway once the rooms stand.
void addAlarm(engine::World& world) {
    auto& alarmObject = world.createObject("StartBreachAlarm");
    alarmObject.setTag("start");
    auto& alarm = alarmObject.addComponent<world::StartBreachAlarm2>();
    alarm.source = &alarmObject.addComponent<engine::AudioSource>();
    alarm.alarmSource = &alarmObject.addComponent<engine::AudioSource>();
    alarm.alarmSource->setLoop(true);
    auto& volume = alarmObject.addComponent<engine::BoxCollider>();
    volume.setIsTrigger(true);
    volume.setSize({4, 3, 1});
}

// The rooms the console can send the player to: every room of the catalogue, by its name.
std::vector<std::string> roomNames(engine::World& world, const content::ResourcesManager& catalogue) {
    std::vector<std::string> names;
    for (const engine::TemplatePtr& templ : catalogue.Objects)
        if (templ)
            if (const auto* room = world.prototypeOf(templ).getComponent<mapgen::Rooms>())
                names.push_back(engine::text::toLowerAscii(room->roomName));
    return names;
}

std::string controllerOf(engine::World& world, const engine::TemplatePtr& door) {
    if (!door) return {};
    const auto* anim = world.prototypeOf(door).getComponent<engine::Animator>();
    return anim ? anim->controllerName() : std::string();
}

}  // namespace

void darkFacilityLook(engine::World& world) {
    auto* settings = world.system<engine::RenderSettings>();
    if (!settings) return;
    settings->ambientLight = {0.16f, 0.16f, 0.17f, 1};
    // The fog itself is the player camera's, which the fog setting switches.
    settings->fog = false;
    settings->fogMode = engine::FogMode::Linear;
    settings->fogColor = {0.02f, 0.02f, 0.025f, 1};
    settings->fogStartDistance = 6;
    settings->fogEndDistance = 40;
}

void buildGenerationScene(engine::World& world) {
    darkFacilityLook(world);

    auto& catalogue = world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
    if (const auto* builtIn = world.find<content::BuiltinContent>()) builtIn->configure(catalogue);

    auto& hubObject = world.createObject("Templates");
    hubObject.setTag("Rooms");
    auto& hub = hubObject.addComponent<world::RoomTemplates>();
    hubObject.addComponent<mapgen::GridWalkRooms>();
    hubObject.addComponent<ConsoleState>().rooms_spawned = roomNames(world, catalogue);
    hub.Door = catalogue.GetObject("DoorPrefab");
    hub.Door2 = catalogue.GetObject("Door2Prefab");
    hub.stopHidingSource = &hubObject.addComponent<engine::AudioSource>();
    // Doors tell their kind by their animation's controller: those of the two generated doors.
    hub.door1 = controllerOf(world, hub.Door);
    hub.door2 = controllerOf(world, hub.Door2);

    auto& generatorObject = world.createObject("Generator");
    auto& generator = generatorObject.addComponent<mapgen::MapGenerator>();
    generator.roomTemplate =
        engine::makeTemplate("roomTemplate", [](engine::GameObject& root) { root.addComponent<mapgen::Rooms>(); });
    hub.Generator = &generatorObject;

    world.createObject("NavMesh").addComponent<engine::NavMeshSurface>();
    world.createObject("GM").addComponent<GM>();

    auto& breach = world.createObject("StartBreachSounds").addComponent<world::StartBreachSounds>();
    breach.setEnabled(false);  // the tap that starts play switches it on
    addAlarm(world);
    world::Ambience& music = world::createMusicPlayer(world, musicTable());
    world::createZoneAmbience(music.gameObject());

    PlayHud hud = createPlayHud(world);
    hub.input = hud.input;
    hub.showText = hud.popup;

    const PlayScreens screens = createPlayScreens(world, hud, &generatorObject);

    ZEVLoading& loading = createLoadingScreen(world);
    loading.input = hud.input;
    loading.interactButton = hud.interactButton;
    loading.staminaButton = hud.staminaButton;
    loading.blinkButton = hud.blinkButton;
    loading.Generator = &generatorObject;
    loading.newGameRoot = &generatorObject;
    loading.intro = &screens.wakeUp->gameObject();
    auto& doors = loading.gameObject().addComponent<mapgen::DoorSpawner>();
    doors.Door1 = hub.Door;
    doors.Door2 = hub.Door2;
}

}  // namespace frontend
