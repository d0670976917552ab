/*
 * Drives the title screen and turns the new-game form into the record that the next scene reads.
 * start() puts the windows in their opening state and begins the version check; the button
 * handlers then mostly go through showWindow() or difficulty(). New() checks the form, may stop to
 * ask about reusing a name, and is run again by the answer before it fills the record and
 * schedules LoadScene(). The follow-up to a question waits in confirmed_ until Confirm() or
 * Cancel() takes it, so one question can be pending at a time.
 */
#include "frontend/menu/game_start.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/screen.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "frontend/menu/saved_game_list.hpp"

namespace frontend {

namespace {

// Indexed like diff (0 Safe, 1 Euclid, 2 Keter), so both must keep the same order.
constexpr const char* kDifficultyTexts[3] = {
    "The game can be saved any time. However, as in the case of ZEV Objects, a Safe classification does not mean that "
    "handling it does not pose a threat.",
    "In Euclid difficulty, saving is only allowed at specific locations marked by lit up computer screens. Euclid-class "
    "objects are inherently unpredictable, so that reliable containment is not always possible.",
    "Keter-class objects are considered the most dangerous ones in Foundation containment. The same can be said for this "
    "difficulty level: the ZEVs are more aggressive, and you have only one life - when you die, the game is over.",
};

bool isOn(const engine::Handle<engine::ui::Toggle>& toggle) { return toggle && toggle->isOn(); }

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Gives nothing for a number outside 32 bits: "3000000000" is above 2147483647 and is refused, not
// wrapped by the cast.
std::optional<int> parseSeed(std::string_view text) {
    const auto v = engine::text::parseInt(text);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

bool safeNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_' || c == '.' || c == '(' || c == ')' || c == '\'';
}

}  // namespace

bool acceptableSaveName(std::string_view name) {
    // The name becomes a file name: only a plain set of characters, so no
    // separator, control character or other oddity reaches the file system.
    if (name.empty() || name.front() == ' ' || name.size() > GameStart::kMaxSaveName) return false;
    for (char c : name)
        if (!safeNameCharacter(c)) return false;
    // The loop alone would pass "..", since dots are allowed; this test judges the name as a
    // whole.
    return engine::files::isSafeFileName(name);
}

void GameStart::describeMethods(engine::MethodTable& m) const { m.add("LoadScene", &GameStart::LoadScene); }

void GameStart::start() {
    engine::World& w = world();
    if (!MainMenuRooms.empty()) {
        const int room = w.random().range(0, static_cast<int>(MainMenuRooms.size()));
        show(MainMenuRooms[static_cast<std::size_t>(room)], true);
    }
    // A record left by an earlier visit of the menu would be found first by the
    // loading screen; only this menu's record may go on.
    for (MainMenuPreferences* record : w.findObjectsOfType<MainMenuPreferences>(true))
        if (record != mmp.get()) w.destroy(*record);
    // The record sits on the parent, so the parent has to outlive the scene change; LoadScene()
    // later removes just the menu object below it.
    if (engine::Transform* parent = transform().parent()) w.keepOnLoad(parent->gameObject());
    showWindow(kWindows);
    show(WaitWindow, false);
    show(ConfirmWindow, false);
    startRoutine("GetVersion", GetVersion());
}

void GameStart::onDestroy() {
    // An answer that comes after the menu has gone has nowhere to go.
    for (auto& request : requests_) request->cancel();
    requests_.clear();
}

void GameStart::showWindow(int window) {
    const bool mainScreen = window == kWindows;
    show(zevlogo, mainScreen);
    // On the main screen the back button gives true != true and is hidden, while the others give
    // false != true and are shown. With a window open both results flip.
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        show(Buttons[i], (i == kBackButton) != mainScreen);
    for (int i = 0; i < kWindows; ++i) show(Windows[static_cast<std::size_t>(i)], i == window);
}

void GameStart::NewGame() { showWindow(NewGameWindow); }
void GameStart::Settings() { showWindow(SettingsWindow); }
void GameStart::Credits() { showWindow(CreditsWindow); }
void GameStart::Mods() { showWindow(ModsWindow); }
void GameStart::Back() { showWindow(kWindows); }

void GameStart::Safe() { difficulty(0); }
void GameStart::Euclid() { difficulty(1); }
void GameStart::Keter() { difficulty(2); }

// Runs when a toggle goes on and when it goes off. If Safe is on and Euclid is pressed,
// difficulty(1) turns Safe off, which calls difficulty(0); that finds Safe off and reaches
// checkDiff(0), which sees Euclid on and stops. Switching off the only lit toggle finds none on,
// so checkDiff() lights it again.
void GameStart::difficulty(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (isOn(diff[i])) {
        for (std::size_t other = 0; other < diff.size(); ++other)
            if (other != i && diff[other]) diff[other]->setIsOn(false);
        if (diffDesc) diffDesc->text = kDifficultyTexts[i];
    }
    checkDiff(index);
}

void GameStart::checkDiff(int index) {
    for (const auto& toggle : diff)
        if (isOn(toggle)) return;
    // Turning on fires the handler again, which shows the text.
    if (auto& toggle = diff[static_cast<std::size_t>(index)]) toggle->setIsOn(true);
}

void GameStart::New() {
    const std::string name = Name ? Name->text() : std::string();
    if (!acceptableSaveName(name) || !mmp) return;
    // A new game under an old save's name replaces that save when it first saves.
    if (name != reuseConfirmedFor_ && saveFileExists(world(), name)) {
        ask("A saved game named \"" + name + "\" exists.\nThis game will replace it when it saves. Start anyway?",
            [this, name] {
                // New() reads the field afresh, so the consent counts only while the field still
                // holds this name; another existing name is asked about in turn.
                reuseConfirmedFor_ = name;
                New();
            });
        return;
    }
    mmp->intro = isOn(intro);
    mmp->easy = isOn(diff[0]);
    mmp->normal = isOn(diff[1]);
    mmp->hard = isOn(diff[2]);
    // An empty field leaves the record's 0, which means no seed. A refused text ends the start
    // here, before the rooms are hidden and the sound is muted.
    if (mapSeed && !mapSeed->text().empty()) {
        const auto seed = parseSeed(mapSeed->text());
        if (!seed) return;
        mmp->mapSeed = *seed;
    }
    hideBackgroundRooms();
    engine::AudioListener::setVolume(world(), 0);
    mmp->saveName = name;
    show(WaitWindow, true);
    invoke("LoadScene", kSceneChangeDelay);
}

void GameStart::hideBackgroundRooms() {
    for (auto& room : MainMenuRooms) show(room, false);
}

void GameStart::LoadScene() {
    world().loadScene("GRID_Generation");
    world().destroy(gameObject());
}

void GameStart::ask(std::string question, std::function<void()> yes) {
    if (!ConfirmWindow) return;
    if (engine::Transform* label = ConfirmWindow->transform().find("Text"))
        if (auto* text = label->gameObject().getComponent<engine::ui::Text>()) text->text = std::move(question);
    confirmed_ = std::move(yes);
    ConfirmWindow->setActive(true);
}

void GameStart::Confirm() {
    show(ConfirmWindow, false);
    // The slot is emptied before the call because the answer may ask again, as New() can; clearing
    // it afterwards would drop the new question's follow-up. Hiding the window first likewise
    // keeps that new question visible.
    if (auto yes = std::exchange(confirmed_, nullptr)) yes();
}

void GameStart::Cancel() {
    show(ConfirmWindow, false);
    confirmed_ = nullptr;
}

void GameStart::Exit() {
    if (auto* screen = world().system<engine::Screen>()) screen->requestQuit();
}

}  // namespace frontend
