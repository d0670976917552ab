#include "customrooms/editor/template_play.hpp"

#include "customrooms/editor/template_files.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "mapgen/cellgrid/map_generator.hpp"

namespace customrooms {

namespace {

constexpr const char* kSpawnTag = "playerspawn";
constexpr engine::Vec3 kAboveTheFloor{0, 1, 0};

bool holdsTag(const engine::GameObject& object, const std::string& tag) {
    if (object.compareTag(tag)) return true;
    for (const engine::Transform* child : object.transform().children())
        if (holdsTag(child->gameObject(), tag)) return true;
    return false;
}

}  // namespace

bool playTemplate(engine::World& world, const std::string& name) {
    std::optional<save::LevelSaveable> level = readTemplate(name);
    if (!level) {
        engine::logError("The template " + templateFileName(name) + " cannot be played: there is no such template, or it does not read");
        return false;
    }
    engine::GameObject& handOver = world.createObject("TemplatePlay");
    world.keepOnLoad(handOver);
    handOver.addComponent<TemplatePlay>().level = std::move(*level);
    auto& record = handOver.addComponent<frontend::MainMenuPreferences>();
    record.saveName = templateFileName(name);
    // The generated grid is only the stage the template replaces: any seed will do, and one keeps it the same.
    record.mapSeed = 1;
    world.loadScene("GRID_Generation");
    return true;
}

void TemplatePlay::update() {
    const auto* screen = world().findObjectOfType<frontend::ZEVLoading>(true);
    if (!screen || !screen->RoomsSpawned) return;
    layOut();
    // The menu's record beside it is the loading screen's to remove when it closes.
    world().destroy(*this);
}

void TemplatePlay::layOut() {
    engine::World& w = world();
    if (auto* generator = w.findObjectOfType<mapgen::MapGenerator>(true)) {
        for (engine::Transform* holder : generator->transform().children()) w.destroy(holder->gameObject());
        generator->spawnedRooms.clear();
    }
    engine::GameObject* objects = w.findWithTag("Objects");
    if (!objects) {
        objects = &w.createObject("Objects");
        objects->setTag("Objects");
    }
    const std::vector<engine::GameObject*> placed = placeRecords(w, level, &objects->transform());
    bool spawnPoint = false;
    for (const engine::GameObject* object : placed) spawnPoint = spawnPoint || holdsTag(*object, kSpawnTag);
    // A layout without the start room still needs a place to put the player: on the first room's floor.
    if (!spawnPoint) {
        engine::GameObject& marker = w.createObject(kSpawnTag);
        marker.setTag(kSpawnTag);
        marker.transform().setPosition((placed.empty() ? engine::Vec3{} : placed.front()->transform().position()) + kAboveTheFloor);
    }
    engine::logInfo("The template's " + std::to_string(placed.size()) + " objects stand in place of the generated facility");
}

}  // namespace customrooms
