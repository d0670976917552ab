/*
 * Stops the game on death, fills in the death panel and carries out its two buttons. Show
 * activates the panel first, because only active elements are collected, and fill then picks the
 * work for each one by its name. Show sets the time scale to 0 and takes the player hold; Load
 * undoes both before loading, while Quit restores the time scale and changes the scene.
 */
#include "frontend/play/die_screen.hpp"

#include <algorithm>

#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/play/gm.hpp"
#include "frontend/play/placeholders.hpp"
#include "save/api/save_services.hpp"
#include "world/room_templates.hpp"

namespace frontend {

namespace {

std::string withoutSav(std::string name) {
    for (auto at = name.find(".sav"); at != std::string::npos; at = name.find(".sav")) name.erase(at, 4);
    return name;
}

// The panel and everything active below it, in the order of the hierarchy.
void activeElements(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
    // An inactive object ends the descent, so everything below it is left unfilled as well.
    if (!o.activeInHierarchy()) return;
    out.push_back(&o);
    for (engine::Transform* child : o.transform().children()) activeElements(child->gameObject(), out);
}

}  // namespace

bool saveFileExists(const std::string& saveName) {
    const std::string file = engine::text::endsWith(saveName, ".sav") ? saveName : saveName + ".sav";
    // Searches the listed names instead of asking for the path, since some file systems would
    // accept a different letter case.
    const auto names = engine::files::listFiles(engine::DataFolder::path() / "saves", ".sav");
    return std::find(names.begin(), names.end(), file) != names.end();
}

void DieScreen::Show(const std::string& deathText) {
    engine::World& w = world();
    applyModArt(w, art);
    // Leaves before the freeze: without a panel there would be no button to set the time going
    // again.
    if (!DS) return;
    DS->setActive(true);
    if (input) input->setActive(false);
    w.setTimeScale(0);
    hold_.hold(w);
    std::vector<engine::GameObject*> elements;
    activeElements(*DS, elements);
    for (engine::GameObject* element : elements) fill(*element, deathText);
}

void DieScreen::fill(engine::GameObject& element, const std::string& deathText) {
    engine::World& w = world();
    const std::string& name = element.name();
    if (name == "DeathMSG") {
        if (auto* text = element.getComponent<engine::ui::Text>()) text->text = deathText;
    } else if (name == "SaveText") {
        auto* text = element.getComponent<engine::ui::Text>();
        if (!text) return;
        if (!saveTextTemplate_) saveTextTemplate_ = text->text;
        const auto* gm = w.findObjectOfType<GM>();
        // The first fill keeps the line with its placeholders, because the text shown afterwards
        // no longer has them.
        const auto* saveLoad = engine::findProvider<save::SaveLoadService>(w);
        const auto* hub = w.findObjectOfType<world::RoomTemplates>();
        // With the normal flag set, the save "run1.sav" and seed 42, the line reads Euclid, run1
        // and 42. Without their sources the three values are "null", an empty name and 0.
        text->text = fillPlaceholders(*saveTextTemplate_,
                                      {{"DIFF", gm ? gm->GetDifficuty() : "null"},
                                       {"SAVENAME", withoutSav(saveLoad ? saveLoad->getSaveName() : std::string())},
                                       {"MAPSEED", engine::text::formatInt(hub ? hub->GeneratorSeed : 0)}});
    } else if (name == "LoadGame") {
        auto* button = element.getComponent<engine::ui::Button>();
        auto* label = element.getComponentInChildren<engine::ui::Text>();
        const auto* saveLoad = engine::findProvider<save::SaveLoadService>(w);
        // Without the save code there is nothing to load from.
        const bool loadable = saveLoad && saveFileExists(saveLoad->getSaveName());
        // Both the button and its colour are set in either case, so a button greyed out at one
        // death recovers if the file exists at the next.
        if (button) button->interactable = loadable;
        if (label) label->color = loadable ? engine::Color::white() : kUnavailable;
    }
}

void DieScreen::Load() {
    engine::World& w = world();
    // Time and the player are released before the load, so the loaded game doesn't start frozen by
    // this screen.
    w.setTimeScale(1);
    hold_.release(w);
    if (auto* saveLoad = engine::findProvider<save::SaveLoadService>(w)) saveLoad->Load();
    if (DS) DS->setActive(false);
}

void DieScreen::Quit() {
    world().setTimeScale(1);
    world().loadScene("MainMenu");
}

}  // namespace frontend
