#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/platform/http.hpp"

namespace engine {
class GameObject;
namespace ui {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace frontend {

class MainMenuPreferences;

// The main menu's controller: the title screen over one background room, its
// five windows (new game, saved games, settings, credits, mods), the new
// game's choices gathered into the hand-over record, and half a second later
// the generation scene in place of the menu. It also asks the repository for
// the newest build and shows its change notes once per build.
class GameStart : public engine::Component {
public:
    enum Window { NewGameWindow, SavedGamesWindow, SettingsWindow, CreditsWindow, ModsWindow, kWindows };
    static constexpr int kBackButton = 2;

    // Element kBackButton is the back button, shown only while a window is open;
    // the others belong to the main screen.
    std::array<engine::Handle<engine::GameObject>, 7> Buttons;
    std::array<engine::Handle<engine::GameObject>, kWindows> Windows;
    engine::Handle<engine::GameObject> zevlogo;
    engine::Handle<engine::ui::InputField> mapSeed;
    engine::Handle<engine::ui::InputField> Name;
    engine::Handle<engine::ui::Dropdown> drop;
    std::vector<engine::Handle<engine::GameObject>> MainMenuRooms;
    engine::Handle<MainMenuPreferences> mmp;
    // The opening-sequence and difficulty toggles; a missing toggle reads as off.
    engine::Handle<engine::ui::Toggle> intro;
    // One saved game's entry: "SaveName" and "ErrorText" labels, "LoadButton"
    // and "DeleteButton" buttons.
    engine::TemplatePtr LoadPanel;
    engine::Handle<engine::GameObject> loadParent;
    std::vector<engine::Handle<engine::GameObject>> listPanels;
    engine::Handle<engine::GameObject> WaitWindow;
    int bundleVersion = 0;
    engine::Handle<engine::GameObject> WC;  // the change notes
    engine::Handle<engine::GameObject> NV;  // a newer build is out
    engine::Handle<engine::ui::Text> changes;
    engine::Handle<engine::GameObject> noSavesFound;
    std::array<engine::Handle<engine::ui::Toggle>, 3> diff;  // Safe, Euclid, Keter
    engine::Handle<engine::ui::Text> diffDesc;
    // Asks before a step that can't be undone (reusing a save's name, deleting
    // a save): its "Text" label and its "Yes" and "No" buttons.
    engine::Handle<engine::GameObject> ConfirmWindow;

    static constexpr float kSceneChangeDelay = 0.5f;
    // Longest save name, in bytes: it becomes a file name with ".sav" after it.
    static constexpr std::size_t kMaxSaveName = 200;
    // The longest change notes shown; the rest is cut off.
    static constexpr std::size_t kMaxChangeNotes = 16u << 10;

    void start() override;
    void onDestroy() override;
    void describeMethods(engine::MethodTable& m) const override;

    // Window switching.
    void NewGame();
    void LoadGame();  // lists the saves afresh, then opens their window
    void Settings();
    void Credits();
    void Mods();
    void Back();

    // The difficulty toggles' handlers: exactly one is on at any time.
    void Safe();
    void Euclid();
    void Keter();
    void checkDiff(int index);

    // The start button of the new-game window.
    void New();
    void LoadScene();

    // The saved games.
    void LoadSave(engine::GameObject& entry);
    void Load();
    void DeleteSave(engine::GameObject& entry);

    // The confirmation window's buttons.
    void Confirm();
    void Cancel();

    // The repository's newest build and this build's change notes.
    engine::Routine GetVersion();
    void ShowChangesIfNew();
    engine::Routine WhatChanged();
    void closeAllNew();
    // Switches to the mod the entry is named after and runs the start-up again.
    void ModsChange(engine::GameObject& entry);

    void Exit();

private:
    void showWindow(int window);  // kWindows: the main screen
    void difficulty(int index);
    void ask(std::string question, std::function<void()> yes);
    void hideBackgroundRooms();
    void leaveFor(std::string loadSave);
    engine::HttpRequestPtr fetch(const std::string& file);

    std::function<void()> confirmed_;
    std::string reuseConfirmedFor_;  // a save name whose reuse the player agreed to
    std::vector<engine::HttpRequestPtr> requests_;
};

// Whether the menu takes a typed save name: letters, digits, blanks (not
// leading), "-", "_", "." and "'", at most kMaxSaveName bytes, never "." or "..".
bool acceptableSaveName(std::string_view name);

}  // namespace frontend
