/*
 * Runs the loading screen from the menu's record to the moment play can start. onEnable seeds the
 * world and schedules either map generation or a load. A new game then moves through
 * AdvanceGenerationStage, which picks the next stage from public progress flags each time next()
 * is called. Navigation is awaited in update, which polls the surface for data. Any stage that
 * fails ends in fail(), which stops the chain and shows the error panel.
 */
#include "frontend/loading/zev_loading.hpp"

#include "engine/ui/slider.hpp"
#include "frontend/settings/settings.hpp"
#include "engine/core/providers.hpp"

#include <cstdint>
#include <stdexcept>

#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_obstacle.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/play/gm.hpp"
#include "creatures/api/creature_services.hpp"
#include "save/api/save_services.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/menu/volume_setting.hpp"
#include "mapgen/doors/door_spawner.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "world/alarm/start_breach_alarm2.hpp"
#include "world/room_templates.hpp"
#include "devices/api/devices_services.hpp"
#include "world/triggers/ambience_room.hpp"

namespace frontend {

namespace {

constexpr const char* kMapError = "Error while generating map with seed: ";
constexpr const char* kNoRecord = "No game was chosen in the main menu";
constexpr const char* kLoadError = "Couldn't load save: ";

// A stage that cannot do its work: the loading screen reports it as a failed map.
struct StageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

// invoke and cancelInvoke find methods by these strings, so a method that is scheduled by name
// must be listed here under exactly that name.
void ZEVLoading::describeMethods(engine::MethodTable& m) const {
    m.add("ShowLoadingScreenEntry", &ZEVLoading::ShowLoadingScreenEntry);
    m.add("StartMapGeneration", &ZEVLoading::StartMapGeneration);
    m.add("LoadChosenSave", &ZEVLoading::LoadChosenSave);
    m.add("AdvanceGenerationStage", &ZEVLoading::AdvanceGenerationStage);
}

// An index beyond ZEVObjects gives null, as does an empty handle, so a screen with fewer widgets
// still works as long as callers check the result.
engine::GameObject* ZEVLoading::widget(Widget w) const {
    const auto i = static_cast<std::size_t>(w);
    return i < ZEVObjects.size() ? ZEVObjects[i].get() : nullptr;
}

// onDisable also calls this, possibly while the scene is being torn down, hence the check for an
// object about to be destroyed.
void ZEVLoading::setWidgetActive(Widget w, bool active) {
    if (engine::GameObject* o = widget(w); o && !o->destroyPending()) o->setActive(active);
}

void ZEVLoading::setStatus(const std::string& text) {
    if (engine::GameObject* o = widget(kStatus))
        if (auto* t = o->getComponent<engine::ui::Text>()) t->text = text;
}

// startFromRecord gives the hub and the generator the same seed, so either can answer; 0 means
// that neither exists.
int ZEVLoading::currentSeed() const {
    if (auto* hub = world().findObjectOfType<world::RoomTemplates>()) return hub->GeneratorSeed;
    if (auto* generator = world().findObjectOfType<mapgen::MapGenerator>()) return generator->randomSeed;
    return 0;
}

// Clearing the waits keeps update from resuming the work, and failed_ makes an already scheduled
// AdvanceGenerationStage return at once. Nothing here resets failed_, so a failure is final for
// this component.
void ZEVLoading::fail(const std::string& message) {
    failed_ = true;
    WaitForNavMesh = false;
    WaitForLoadNavMesh = false;
    WaitForPlayer = false;
    setStatus(message);
    engine::logError("The game couldn't be started: " + message);
    if (errorPanel) errorPanel->setActive(true);
}

void ZEVLoading::BackToMenu() { world().loadScene("MainMenu"); }

// ---------------------------------------------------------------- enable and disable

void ZEVLoading::onEnable() {
    // In this mode the screen is just a slideshow: sound, mod art, controls and the record are
    // left alone, and onDisable skips the same things.
    if (ModDownloader) {
        pickEntry();
        ShowLoadingScreenEntry();
        return;
    }
    setWidgetActive(kPanel, true);
    if (!screenListener) screenListener = &gameObject().addComponent<engine::AudioListener>();
    applyModArt();
    // The entry has to be drawn first, because ShowLoadingScreenEntry displays ZEVDataSelected and
    // doesn't pick one before showing it.
    pickEntry();
    ShowLoadingScreenEntry();
    engine::AudioListener::setVolume(world(), storedVolume());

    if (auto* files = world().findObjectOfType<content::LoadFiles>()) {
        const content::GameModSounds& sounds = files->SelectedMod.sounds;
        if (music) {
            music->setClip(content::LoadFiles::GetClip(sounds.Music, "Menu"));
            music->play();
        }
        if (ready) ready->setClip(content::LoadFiles::GetClip(sounds.HorrorSFX, "Horror8"));
    }
    if (input) input->setActive(false);

    const bool firstShowing = !shownBefore_;
    // Set before the record is looked up, so it holds for failed showings too. onDisable destroys
    // the record, so a later showing normally finds none and waits instead of failing.
    shownBefore_ = true;
    mmp = world().findObjectOfType<MainMenuPreferences>();
    if (!mmp) {
        // Shown again during play (a load from the pause or death menu) the screen
        // waits for the save code; at the start of the scene nothing would ever come.
        if (firstShowing) fail(kNoRecord);
        return;
    }
    startFromRecord(*mmp);
}

// Replaces the logo and button sprites when the selected files are not the original ones;
// otherwise the sprites already set stay.
void ZEVLoading::applyModArt() {
    auto* files = world().findObjectOfType<content::LoadFiles>();
    if (!files || files->original) return;
    if (logo) logo->sprite = files->GetSprite("QuickLoading.png");
    if (interactButton) interactButton->sprite = files->GetSprite("handsymbol.png");
    if (blinkButton) blinkButton->sprite = files->GetSprite("BlinkIcon.png");
    if (staminaButton) staminaButton->sprite = files->GetSprite("sprinticon.png");
}

void ZEVLoading::startFromRecord(MainMenuPreferences& record) {
    engine::World& w = world();
    // A record seed below 1 means none was given: 0 leads to a draw from 1111111 to 9999998, while
    // 42 is used as it is. The draw must come before the generator is reseeded below, or it would
    // depend on its own result.
    const int seed = record.mapSeed < 1 ? w.random().range(1111111, 9999999) : record.mapSeed;
    // A drawn seed is the only way back to this facility: say it.
    if (record.mapSeed < 1 && record.loadSave.empty())
        engine::logInfo("No map seed was given; drew " + engine::text::formatInt(seed) +
                        " (that seed builds this facility again)");
    // From here on the game's draws follow the seed: what starts before the map is laid out (the pocket
    // dimension's lamps) would otherwise carry the start-up's entropy into the seeded facility.
    w.random().seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    if (hub) hub->GeneratorSeed = seed;
    if (auto* generator = w.findObjectOfType<mapgen::MapGenerator>()) generator->randomSeed = seed;
    if (record.intro && hub) hub->intro = true;
    if (!record.saveName.empty())
        if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setSaveName(record.saveName);

    auto* resources = w.findObjectOfType<content::ResourcesManager>();
    if (!record.loadSave.empty()) {
        setStatus("Loading save: " + record.loadSave);
        if (resources) resources->LoadRooms();
        // The delay gives the status line time to appear before the load begins. Returning here
        // also means that the record's difficulty is applied to new games and not to loads.
        invoke("LoadChosenSave", kStageDelay);
        return;
    }
    if (auto* gm = w.findObjectOfType<GM>()) {
        gm->easy = record.easy;
        gm->normal = record.normal;
        gm->hard = record.hard;
    }
    setStatus("Generating Map 0%: Spawning Rooms");
    if (resources) resources->LoadRooms();
    invoke("StartMapGeneration", kStageDelay);
}

// Undoes what onEnable changed: the listener, the volume and the hidden controls. It also moves
// the settings object under this screen's parent and drops the menu's record, so whatever needs
// the record must read it before the screen is hidden.
void ZEVLoading::onDisable() {
    // The slideshow runs while the screen is shown; a later showing starts it anew.
    cancelInvoke("ShowLoadingScreenEntry");
    if (ModDownloader) return;
    // waitForTap hides the panel, so it is shown again for the next use of the screen.
    setWidgetActive(kPanel, true);
    if (screenListener) world().destroy(*screenListener);
    // The argument includes inactive objects, since the settings may be closed at this moment.
    // Their slider decides the volume if there is one, otherwise the stored value does.
    auto* settings = world().findObjectOfType<Settings>(true);
    engine::AudioListener::setVolume(world(), settings && settings->audiovolume ? settings->audiovolume->value() : storedVolume());
    if (input && !input->destroyPending()) input->setActive(true);
    if (engine::Transform* parent = transform().parent(); settings && parent) {
        settings->transform().setParent(parent);
        settings->transform().setLocalPosition({0, 0, 0});
    }
    if (mmp) world().destroy(*mmp);
}

// ---------------------------------------------------------------- new game and load

void ZEVLoading::StartMapGeneration() {
    // Reset before CreateMap, because RoomSpawned sets the flag and a reset afterwards could wipe
    // out its report.
    RoomsSpawned = false;
    if (newGameRoot) newGameRoot->setActive(true);
    auto* generator = world().findObjectOfType<mapgen::MapGenerator>();
    bool built = false;
    try {
        // A missing generator, a false result and an exception all lead to the same message with
        // the seed. Success schedules nothing here: the next stage starts when RoomSpawned is
        // called.
        built = generator && generator->CreateMap();
    } catch (const std::exception& e) {
        engine::logError(std::string("The map generation failed: ") + e.what());
    }
    if (!built) fail(kMapError + engine::text::formatInt(currentSeed()));
}

// A missing service, a missing record, a refusal and an exception all count as not started. The
// service's own reason is preferred; if it is empty, the message names the save instead.
void ZEVLoading::LoadChosenSave() {
    const std::string name = mmp ? mmp->loadSave : std::string();
    auto* save = engine::findProvider<save::SaveLoadService>(world());
    bool started = false;
    try {
        started = save && mmp && save->LoadGame(name);
    } catch (const std::exception& e) {
        engine::logError(std::string("The save couldn't be read: ") + e.what());
    }
    const std::string why = save && !started ? save->getFailure() : std::string();
    if (!started) fail(why.empty() ? kLoadError + name : why);
}

void ZEVLoading::RoomSpawned() {
    RoomsSpawned = true;
    next();
}

// Each call schedules one pass through AdvanceGenerationStage, so the flag for the finished stage
// must be set by the time the delay has run out.
void ZEVLoading::next() { invoke("AdvanceGenerationStage", kStageDelay); }

void ZEVLoading::AdvanceGenerationStage() {
    if (failed_) return;
    try {
        // Tested from the last stage back to the first, because earlier flags stay set. With rooms
        // and creatures both done, buildNavigation runs; in the opposite order spawnNpcs would run
        // again.
        if (DoorsSpawned) {
            waitForTap();
        } else if (NavMeshGenerated) {
            spawnDoors();
        } else if (PlayerAndNpcsSpawned) {
            buildNavigation();
        } else if (RoomsSpawned) {
            spawnNpcs();
        }
    } catch (const std::exception& e) {
        engine::logError(std::string("A loading stage failed: ") + e.what());
        fail(kMapError + engine::text::formatInt(currentSeed()));
    }
}

namespace {
// The outbreak alarm's volume stands in the start room's doorway, so walking
// out of the start room stops the alarm.
void placeAlarmVolume(engine::World& world) {
    engine::GameObject* alarm = world.findWithTag("start");
    engine::GameObject* doorway = world.find(world::kAlarmStopMarker);
    if (alarm && doorway) alarm->transform().setPositionAndRotation(doorway->transform().position(), doorway->transform().rotation());
}
}  // namespace

// Starts the spawn but doesn't advance the chain: navigation follows once PlayerAndNpcsSpawned is
// true and next() has been called.
void ZEVLoading::spawnNpcs() {
    setStatus("Generating Map 25%: Spawning NPC's");
    try {
        auto* hub = world().findObjectOfType<world::RoomTemplates>();
        if (!hub) throw StageError("the scene has no world-state hub");
        hub->roomsCount = static_cast<int>(world().findObjectsOfType<world::AmbienceRoom>().size());
        placeAlarmVolume(world());
        auto* spawner = engine::findProvider<creatures::ZEV173SpawnerService>(world());
        if (!spawner) throw StageError("the scene has no spawner for the player");
        spawner->Spawn();
    } catch (...) {
        engine::logInfo("Loading: 25%");
        // Passed on so that AdvanceGenerationStage reports the failure on the screen.
        throw;
    }
    engine::logInfo("Loading: 25%");
}

void ZEVLoading::buildNavigation() {
    setStatus("Generating Map 50%: Generating Navigation Mesh");
    // Doors must be switched off before the build, so that their meshes, colliders and obstacles
    // don't shape the navigation mesh in the doorways.
    hideDoors();
    auto* surface = world().findObjectOfType<engine::NavMeshSurface>();
    if (!surface) throw StageError("the scene has no navigation surface");
    if (!surface->buildNavMesh()) throw StageError("the navigation mesh has nothing to be built from");
    // The build counts as finished when update sees data on the surface, not when this call
    // returns.
    WaitForNavMesh = true;
    engine::logInfo("Loading: 50%");
}

// The tap stage follows when setDoorsSpawned has recorded the doors and next() has been called;
// neither happens here.
void ZEVLoading::spawnDoors() {
    setStatus("Generating Map 75%: Spawning Doors");
    auto* doors = gameObject().getComponent<mapgen::DoorSpawner>();
    if (!doors) throw StageError("the loading screen has no door spawner");
    doors->SpawnDoors();
    engine::logInfo("Loading: 75%");
}

void ZEVLoading::waitForTap() {
    setStatus("Click on the screen to continue");
    if (ready) ready->play();
    setWidgetActive(kPanel, false);
    // From now on update looks for a tap; earlier taps are ignored.
    WaitForPlayer = true;
    engine::logInfo("Loading: 100%");
}

void ZEVLoading::Load() {
    auto* surface = world().findObjectOfType<engine::NavMeshSurface>();
    if (!surface) {
        fail(kLoadError + (mmp ? mmp->loadSave : std::string()));
        return;
    }
    // Old data has to go first, otherwise update could take it for the new mesh and finish the
    // load too early.
    surface->removeData();
    hideDoors();
    if (!surface->buildNavMesh()) {
        fail(kLoadError + (mmp ? mmp->loadSave : std::string()));
        return;
    }
    WaitForLoadNavMesh = true;
}

// ---------------------------------------------------------------- doors around the navigation build

void ZEVLoading::hideDoors() {
    for (devices::DoorScriptService* door : world().findObjectsOfType<devices::DoorScriptService>()) {
        engine::GameObject& o = engine::componentOf(door)->gameObject();
        auto off = [&](engine::Component& c) {
            // Parts that are already off are not recorded, so showDoors won't switch them on. Of
            // two colliders with one disabled, just the other is hidden and later restored.
            if (!c.enabled()) return;
            c.setEnabled(false);
            hiddenDoorParts_.emplace_back(&c);
        };
        for (engine::MeshRenderer* r : o.getComponentsInChildren<engine::MeshRenderer>()) off(*r);
        for (engine::MeshCollider* c : o.getComponentsInChildren<engine::MeshCollider>()) off(*c);
        if (auto* obstacle = o.getComponent<engine::NavMeshObstacle>()) off(*obstacle);
    }
}

void ZEVLoading::showDoors() {
    // A handle is empty if its part was destroyed in the meantime. Clearing the list keeps a later
    // build from restoring parts of this one.
    for (const auto& part : hiddenDoorParts_)
        if (part) part->setEnabled(true);
    hiddenDoorParts_.clear();
}

// ---------------------------------------------------------------- every frame

void ZEVLoading::update() {
    auto* surface = world().findObjectOfType<engine::NavMeshSurface>();
    const bool navReady = surface && surface->hasData();
    if (WaitForLoadNavMesh && navReady) {
        showDoors();
        WaitForLoadNavMesh = false;
        if (auto* doors = gameObject().getComponent<mapgen::DoorSpawner>()) {
            doors->SpawnDoorsLoad();
        } else {
            fail(kLoadError + (mmp ? mmp->loadSave : std::string()));
        }
    }
    if (WaitForNavMesh && navReady) {
        showDoors();
        NavMeshGenerated = true;
        next();
        WaitForNavMesh = false;
    }
    if (!ModDownloader && WaitForPlayer && tappedThisFrame()) startPlay();
}

}  // namespace frontend
