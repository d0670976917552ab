// The saved-games window of the main menu: the list, loading and deleting.
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/menu/saved_game_list.hpp"
#include "save/api/saved_games.hpp"

namespace frontend {

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

// Null when the entry has no such child or the child lacks the component, so callers test the
// result before using it.
template <class T>
T* part(engine::GameObject& entry, std::string_view name) {
    engine::Transform* child = entry.transform().find(name);
    return child ? child->gameObject().getComponent<T>() : nullptr;
}

}  // namespace

// Rebuilds the list from the folder at each opening, destroying the old rows first so that none
// shows twice. DeleteSave() calls it again to refresh the window.
void GameStart::LoadGame() {
    engine::World& w = world();
    for (auto& panel : listPanels)
        if (panel) w.destroy(*panel);
    listPanels.clear();
    const auto* saves = w.find<save::SavedGamesPort>();
    const SavedGameListing listing = saves ? listSavedGames(*saves) : SavedGameListing{};
    if (noSavesFound) noSavesFound->setActive(!listing.folderHoldsFiles);
    std::vector<std::string> loadable;
    engine::Handle<GameStart> self = this;
    for (const SavedGameEntry& save : listing.entries) {
        if (!LoadPanel || !loadParent) break;
        engine::GameObject& entry = w.instantiate(LoadPanel, &loadParent->transform());
        entry.setActive(true);
        // The object's name is the row's key: LoadSave() and DeleteSave() read the file name back
        // from it, not from the label, which shows save.shownName.
        entry.setName(save.fileName);
        entry.transform().setLocalScale({1, 1, 1});
        listPanels.push_back(&entry);
        if (auto* name = part<engine::ui::Text>(entry, "SaveName")) name->text = save.shownName;
        if (auto* text = part<engine::ui::Text>(entry, "ErrorText")) {
            text->text = save.text;
            text->color = save.usable ? engine::Color::white() : kRed;
        }
        engine::Handle<engine::GameObject> target = &entry;
        if (auto* load = part<engine::ui::Button>(entry, "LoadButton")) {
            load->interactable = save.usable;
            // Both the menu and the row are held by handle and tested on the press, since a row
            // can be destroyed by the next refresh.
            load->onClick.addListener([self, target] {
                if (self && target) self->LoadSave(*target);
            });
        }
        if (auto* remove = part<engine::ui::Button>(entry, "DeleteButton"))
            remove->onClick.addListener([self, target] {
                if (self && target) self->DeleteSave(*target);
            });
        // Unusable saves keep their row, with red text and a disabled load button, but stay out of
        // the drop-down.
        if (save.usable) loadable.push_back(save.fileName);
    }
    if (drop) {
        drop->clearOptions();
        drop->addOptions(loadable);
        drop->setValueWithoutNotify(0);
    }
    showWindow(SavedGamesWindow);
}

void GameStart::LoadSave(engine::GameObject& entry) { leaveFor(entry.name()); }

void GameStart::Load() {
    if (!drop) return;
    const auto& options = drop->options();
    const int at = drop->value();
    // Covers the empty drop-down too: with no options, value 0 is already past the end and nothing
    // is loaded.
    if (at < 0 || static_cast<std::size_t>(at) >= options.size()) return;
    hideBackgroundRooms();
    leaveFor(options[static_cast<std::size_t>(at)].text);
}

// Shared end of both ways to load. A filled loadSave is what marks the record as a load instead of
// a new game, and saveName is left alone.
void GameStart::leaveFor(std::string loadSave) {
    if (!mmp) return;
    mmp->loadSave = std::move(loadSave);
    if (WaitWindow) WaitWindow->setActive(true);
    invoke("LoadScene", kSceneChangeDelay);
}

void GameStart::DeleteSave(engine::GameObject& entry) {
    const std::string file = entry.name();
    // The last four characters are the ".sav" ending: "Bob.sav" has 7, so 3 are kept and the
    // question says "Bob". The name is copied into the answer because the row may be gone by the
    // time it runs.
    ask("Delete the saved game \"" + file.substr(0, file.size() - 4) + "\"?\nIt can't be brought back.", [this, file] {
        const auto* saves = world().find<save::SavedGamesPort>();
        if (!saves) return;
        const auto folder = saves->getSavesFolder();
        engine::files::createFolder(folder);
        // Only a file the list showed: the entry's name is one of the folder's own.
        for (const std::string& listed : engine::files::listFiles(folder))
            if (listed == file) {
                engine::files::removeFile(folder / listed);
                // Deleting makes the rows and the drop-down out of date, so both are built anew.
                LoadGame();
                return;
            }
    });
}

}  // namespace frontend
