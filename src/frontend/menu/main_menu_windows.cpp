/*
 * Builds the contents of the menu's windows and the notices laid over them, and hands the parts
 * that change later to the controller through its public fields. Buttons call back into the
 * controller through handles, mostly by way of bound(). Object names matter as much as the fields:
 * the saved-games list and the confirmation question find their labels and buttons by name. Rows
 * for saves and mods are described as templates here, while the lists start without rows.
 */
#include "frontend/menu/main_menu_windows.hpp"

#include "content/mods/server_talk.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/menu/game_start.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace frontend {

namespace {

constexpr engine::Vec2 kWindowSize{820, 470};
constexpr engine::Color kWindowFace{0.04f, 0.04f, 0.05f, 0.92f};
constexpr engine::Color kFieldFace{0.9f, 0.9f, 0.9f, 1};

using Operation = void (GameStart::*)();

// Wraps a controller method as a button callback. It keeps a handle and not the reference, so a
// press after the menu is destroyed does nothing.
std::function<void()> bound(GameStart& menu, Operation operation) {
    engine::Handle<GameStart> target = &menu;
    return [target, operation] {
        if (target) ((*target).*operation)();
    };
}

engine::ui::Toggle& lightToggle(engine::GameObject& parent, const char* name, const char* label, engine::Vec2 at,
                                float width, bool on) {
    return screenToggle(parent, name, label, at, width, on, 18);
}

engine::ui::Text& leftText(engine::GameObject& parent, const char* name, std::string text, engine::Vec2 at, engine::Vec2 size,
                           int fontSize) {
    engine::ui::Text& t = lightText(parent, name, std::move(text), at, size, fontSize);
    t.alignment = engine::ui::TextAnchor::UpperLeft;
    return t;
}

}  // namespace

// The window starts hidden; the caller stores it in Windows, and from then on showWindow() alone
// decides whether it is seen.
engine::GameObject& menuWindow(engine::GameObject& canvas, const char* name, const char* title) {
    engine::GameObject& window = engine::ui::createImage(canvas, name, {0, 20}, kWindowSize, kWindowFace).gameObject();
    lightText(window, "Title", title, {0, 200}, {780, 44}, 28);
    window.setActive(false);
    return window;
}

void buildNewGameWindow(engine::GameObject& window, GameStart& menu) {
    lightText(window, "NameLabel", "Save name", {-200, 140}, {340, 26}, 18);
    menu.Name = &engine::ui::createInputField(window, "Name", {-200, 105}, {340, 38}, "Enter a save name");
    lightText(window, "SeedLabel", "Map seed (optional)", {-200, 55}, {340, 26}, 18);
    menu.mapSeed = &engine::ui::createInputField(window, "MapSeed", {-200, 20}, {340, 38}, "Random");
    menu.intro = &lightToggle(window, "Intro", "Play the intro", {-280, -30}, 220, false);

    lightText(window, "DifficultyLabel", "Difficulty", {200, 140}, {340, 26}, 18);
    const char* names[3] = {"Safe", "Euclid", "Keter"};
    const Operation handlers[3] = {&GameStart::Safe, &GameStart::Euclid, &GameStart::Keter};
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = 70, 190 and 310; at a width of 110 that leaves gaps of 10. Only
        // Safe starts on, which meets the rule that one difficulty is chosen.
        engine::ui::Toggle& toggle = lightToggle(window, names[i], names[i], {70.0f + 120.0f * static_cast<float>(i), 105}, 110, i == 0);
        // The new value is dropped because the handler reads the toggle itself. It has to run for
        // switching off as well, or the last lit toggle could be turned off.
        toggle.onValueChanged.addListener([handler = bound(menu, handlers[i])](bool) { handler(); });
        menu.diff[static_cast<std::size_t>(i)] = &toggle;
    }
    // Left empty here: buildMainMenu() calls Safe() once all windows exist, and that writes the
    // first text.
    menu.diffDesc = &leftText(window, "DifficultyText", "", {200, -5}, {360, 180}, 15);
    screenButton(window, "StartButton", "Start", {0, -170}, bound(menu, &GameStart::New));
}

// The four child names are the ones LoadGame() looks up. If one is renamed on one side only, the
// lookup gives null and that label stays blank or that button does nothing.
engine::TemplatePtr savedGameEntry() {
    return engine::makeTemplate("SaveEntry", [](engine::GameObject& root) {
        auto& rect = root.addComponent<engine::ui::RectTransform>();
        rect.setSize({740, 64});
        root.addComponent<engine::ui::Image>().color = {0.15f, 0.15f, 0.17f, 0.95f};
        leftText(root, "SaveName", "", {-120, 12}, {460, 26}, 18);
        leftText(root, "ErrorText", "", {-120, -16}, {460, 24}, 15);
        styleButton(engine::ui::createButton(root, "LoadButton", "Load", {220, 0}, {120, 44}));
        styleButton(engine::ui::createButton(root, "DeleteButton", "Delete", {320, 0}, {90, 44}), kWarningFace);
    });
}

void buildSavedGamesWindow(engine::GameObject& window, GameStart& menu) {
    engine::ui::ScrollRect& list = engine::ui::createScrollView(window, "Saves", {0, 10}, {760, 300});
    list.gameObject().getComponent<engine::ui::Image>()->color = {0, 0, 0, 0.4f};
    if (auto* column = list.content->gameObject().getComponent<engine::ui::VerticalLayoutGroup>()) column->spacing = 6;
    // Rows go under the scroll view's content object, whose layout group sets the spacing between
    // them, so LoadGame() gives them no position.
    menu.loadParent = &list.content->gameObject();
    menu.LoadPanel = savedGameEntry();
    auto& none = lightText(window, "NoSavesFound", "No saved games yet.", {0, 10}, {760, 40}, 20).gameObject();
    none.setActive(false);
    menu.noSavesFound = &none;
    // Created without options; LoadGame() fills it with the usable saves whenever the window is
    // opened from the menu.
    menu.drop = &engine::ui::createDropdown(window, "SaveChoice", {-110, -180}, {420, 38}, {});
    screenButton(window, "LoadChosen", "Load chosen", {230, -180}, bound(menu, &GameStart::Load));
}

void buildCreditsWindow(engine::GameObject& window) {
    lightText(window, "Text",
              "FACILITY\n\nA game of escape from a research facility,\nbuilt on an engine of its own.\n\n"
              "Design, code, sounds and pictures:\nthe Facility team.",
              {0, -20}, {760, 340}, 20);
}

// Sets up the component that runs the mod list: where its rows go, the label for its messages and
// the template for a row. The status label shares the list's centre, so its text appears over the
// list area.
void buildModBrowser(engine::GameObject& window) {
    auto& browser = window.createChild("Browser");
    browser.addComponent<engine::ui::RectTransform>().setSize({760, 360});
    auto& talk = browser.addComponent<content::ServerTalk>();
    engine::ui::ScrollRect& list = engine::ui::createScrollView(browser, "Mods", {0, 20}, {760, 300});
    list.gameObject().getComponent<engine::ui::Image>()->color = {0, 0, 0, 0.4f};
    if (auto* column = list.content->gameObject().getComponent<engine::ui::VerticalLayoutGroup>()) column->spacing = 6;
    talk.SpawnPlace = &list.content->gameObject();
    talk.UIText = &lightText(browser, "Status", "", {0, 20}, {740, 80}, 18);
    talk.Panel = engine::makeTemplate("ModPanel", [](engine::GameObject& root) {
        root.addComponent<engine::ui::RectTransform>().setSize({740, 90});
        root.addComponent<engine::ui::Image>().color = {0.15f, 0.15f, 0.17f, 0.95f};
        engine::ui::createImage(root, "Image", {-320, 0}, {80, 80});
        leftText(root, "Header", "", {-40, 20}, {440, 30}, 20);
        leftText(root, "Bottom", "", {-40, -18}, {440, 44}, 15);
        engine::Handle<engine::GameObject> panel = &root;
        // The template's builder captures nothing from outside, so the button searches for the
        // ServerTalk at the moment of the press and passes its own row as the chosen mod.
        screenButton(root, "Play", "Play", {240, 0}, [panel] {
            if (!panel) return;
            if (auto* talk = panel->world().findObjectOfType<content::ServerTalk>()) talk->RunMod(*panel);
        }).gameObject().getComponent<engine::ui::RectTransform>()->setSize({200, 46});
    });
}

// The button's object name is the choice itself: ModsChange() stores it as the "mod" setting, and
// "original" is the one name it takes without the folder-name test.
void buildModsWindow(engine::GameObject& window, GameStart& menu) {
    buildModBrowser(window);
    // The way back from a mod to the built-in content.
    engine::Handle<GameStart> target = &menu;
    // The callback needs the button's own object, which exists only after screenButton() returns.
    // Both share this cell, which is filled right after the button is made; a handle captured by
    // value would stay empty.
    auto entry = std::make_shared<engine::Handle<engine::GameObject>>();
    *entry = &screenButton(window, "original", "Built-in content", {0, -180}, [target, entry] {
                  if (target && *entry) target->ModsChange(**entry);
              }).gameObject();
}

// The wait and confirmation windows are left active here, as GameStart::start() hides them. It
// does not touch the two version notices, so those have to be hidden on the spot.
void buildNotices(engine::GameObject& canvas, GameStart& menu) {
    auto& wait = engine::ui::createImage(canvas, "WaitWindow", {0, 0}, {420, 60}, kWindowFace).gameObject();
    lightText(wait, "Text", "Loading...", {0, 0}, {420, 60}, 22);
    menu.WaitWindow = &wait;

    auto& confirm = backdrop(canvas, "ConfirmWindow", {0, 0, 0, 0.6f}).gameObject();
    engine::ui::createImage(confirm, "Box", {0, 0}, {620, 220}, kWindowFace);
    // ask() finds this label by the name "Text" directly below the window and writes the question
    // into it.
    lightText(confirm, "Text", "", {0, 40}, {580, 110}, 19);
    screenButton(confirm, "Yes", "Yes", {-140, -60}, bound(menu, &GameStart::Confirm));
    screenButton(confirm, "No", "No", {140, -60}, bound(menu, &GameStart::Cancel));
    // Without this handle ask() returns at once, so neither deleting a save nor reusing its name
    // could go ahead.
    menu.ConfirmWindow = &confirm;

    auto& newer = backdrop(canvas, "NewVersion", {0, 0, 0, 0.6f}).gameObject();
    engine::ui::createImage(newer, "Box", {0, 0}, {620, 220}, kWindowFace);
    lightText(newer, "Text", "A newer version of the game is out.", {0, 40}, {580, 80}, 22);
    screenButton(newer, "Close", "Close", {0, -60}, bound(menu, &GameStart::closeAllNew));
    newer.setActive(false);
    menu.NV = &newer;

    auto& notes = backdrop(canvas, "WhatChanged", {0, 0, 0, 0.6f}).gameObject();
    engine::ui::createImage(notes, "Box", {0, 0}, {860, 560}, kWindowFace);
    lightText(notes, "Title", "What's new", {0, 240}, {800, 44}, 28);
    menu.changes = &leftText(notes, "Changes", "", {0, 0}, {800, 420}, 16);
    // Both notices close through the same method, which hides the two together; the version check
    // opens at most one of them.
    screenButton(notes, "Close", "Close", {0, -240}, bound(menu, &GameStart::closeAllNew));
    notes.setActive(false);
    menu.WC = &notes;
}

}  // namespace frontend
