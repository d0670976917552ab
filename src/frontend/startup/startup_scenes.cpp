/*
 * Builds the two start-up scenes in code, each on a black canvas with its own camera. The splash
 * gets two hidden cards, which PreGameLoading shows in turn. The chooser gets its buttons, the mod
 * browser and a loading text, which FirstGameStart switches between. Objects are handed over
 * through the components' handle fields.
 */
#include "frontend/startup/startup_scenes.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/menu/main_menu_windows.hpp"
#include "frontend/play/screen_widgets.hpp"
#include "frontend/startup/first_game_start.hpp"
#include "frontend/startup/pre_game_loading.hpp"

namespace frontend {

namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};

engine::GameObject& darkCanvas(engine::World& world, const char* name) {
    auto& eye = world.createObject("Camera");
    eye.setTag("MainCamera");
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kBlack;
    return engine::ui::createCanvas(world, name).gameObject();
}

// The texts are children of the backdrop, so switching that one object shows or hides the whole
// card. The SplashClip must be on it too, because PreGameLoading looks for the length there.
engine::GameObject& card(engine::GameObject& canvas, const char* name, const char* title, const char* line, double length) {
    engine::GameObject& clip = backdrop(canvas, name, kBlack).gameObject();
    lightText(clip, "Title", title, {0, 30}, {900, 90}, 56);
    lightText(clip, "Line", line, {0, -50}, {900, 40}, 20);
    clip.addComponent<SplashClip>().length = length;
    clip.setActive(false);
    return clip;
}

}  // namespace

void buildSplash(engine::World& world) {
    engine::GameObject& canvas = darkCanvas(world, "Splash");
    auto& splash = canvas.addComponent<PreGameLoading>();
    // The wait adds a second to each length, so 2.0 keeps a card up for 3 seconds and the
    // unskipped splash lasts about 6.
    splash.firstVideo = &card(canvas, "FirstVideo", "FACILITY", "", 2.0);
    splash.secondVideo = &card(canvas, "SecondVideo", "", "Best played with headphones, in the dark.", 2.0);
    // Placed on the canvas and not on a card, so it stays through the change of clips.
    splash.skipText = &lightText(canvas, "SkipText", "Tap or press any key to skip", {0, -320}, {600, 30}, 16).gameObject();
}

void buildFirstChooser(engine::World& world) {
    engine::GameObject& canvas = darkCanvas(world, "Chooser");
    auto& chooser = canvas.addComponent<FirstGameStart>();
    engine::Handle<FirstGameStart> target = &chooser;
    auto bound = [target](void (FirstGameStart::*op)()) {
        // Captures by value, because the closure is called long after this function and its locals
        // are gone; the handle covers a chooser that has been destroyed.
        return [target, op] {
            if (target) ((*target).*op)();
        };
    };
    engine::GameObject& container = engine::ui::createRect(canvas, "Container", {0, 0}, {600, 400}).gameObject();
    lightText(container, "Title", "FACILITY", {0, 140}, {600, 80}, 52);
    screenButton(container, "OriginalButton", "Play", {0, 30}, bound(&FirstGameStart::Original));
    screenButton(container, "ModsButton", "Mods", {0, -30}, bound(&FirstGameStart::Mods));
    // The frame-rate cap for this run, before any setting is stored.
    auto& rate = screenToggle(container, "FrameRate", "60 frames a second", {0, -100}, 260, false);
    auto& mini = rate.gameObject().addComponent<MiniSettings>();
    engine::Handle<MiniSettings> cap = &mini;
    rate.onValueChanged.addListener([cap](bool on) {
        if (!cap) return;
        // The flag has to be set first, as ChangeSettings reads it: on gives 60, off gives 0.
        cap->fps_60 = on;
        cap->ChangeSettings();
    });
    chooser.container = &container;

    engine::GameObject& mods = engine::ui::createImage(canvas, "ModsWindow", {0, 20}, {820, 470}, {0.04f, 0.04f, 0.05f, 0.92f})
                                   .gameObject();
    mods.setActive(false);
    buildModBrowser(mods);
    chooser.ModsWindow = &mods;
    // Kept outside the container, which Mods hides at the moment this button has to appear.
    engine::GameObject& back = screenButton(canvas, "BackButton", "Back", {0, -290}, bound(&FirstGameStart::Back)).gameObject();
    back.setActive(false);
    chooser.BackButton = &back;
    // Also outside the container: Original hides that just before it shows this text.
    engine::GameObject& loading = lightText(canvas, "Loading", "Loading...", {0, 0}, {400, 50}, 24).gameObject();
    loading.setActive(false);
    chooser.Loading = &loading;
}

}  // namespace frontend
