/*
 * Chooses the start-up scene from the stored "mod" setting, and builds the screen shown while a
 * mod loads. That screen puts the content owner and the mod loader on one object, then links them
 * to the canvas: the owner gets the two bars, the loader gets the Back button.
 */
#include "frontend/scenes/start_scenes.hpp"

#include "content/lookup/builtin_content.hpp"
#include "content/lookup/load_files.hpp"
#include "content/mods/mod_loader.hpp"
#include "content/screens/loading_text.hpp"
#include "content/screens/slide_gui.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/settings.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/scenes/scenes.hpp"
#include "frontend/startup/startup_scenes.hpp"

namespace frontend {

namespace {

constexpr engine::Color kBackdrop{0.02f, 0.02f, 0.025f, 1};
constexpr engine::Color kLight{0.85f, 0.85f, 0.85f, 1};

// The bar runs from 0 to 100, so progress is given in percent, not as a fraction.
content::SlideGUI& progressBar(engine::GameObject& parent, const char* name, engine::Vec2 at) {
    auto& slider = engine::ui::createSlider(parent, name, at, {500, 20}, 0, 100);
    return slider.gameObject().addComponent<content::SlideGUI>();
}

}  // namespace

void buildGameStart(engine::World& world) {
    // Until a content set has been chosen the player is asked which.
    const engine::Settings& stored = engine::Settings::global();
    // Presence is tested apart from the value, because the "original" fallback below would
    // otherwise hide that no choice was made.
    if (!stored.has("mod")) return world.loadScene(kChooserScene);
    // Any stored value other than "original" leads to the mod scene.
    const bool builtIn = stored.getString("mod", "original") == "original";
    world.loadScene(builtIn ? kStartScene : "ModGame");
}

void buildModGame(engine::World& world) {
    // The scene has no other camera at this point, so this one clears the screen to a plain dark
    // colour behind the canvas.
    auto& eye = world.createObject("LoadingCamera");
    eye.setTag("MainCamera");
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = kBackdrop;

    auto& ownerObject = world.createObject("LoadFiles");
    auto& owner = ownerObject.addComponent<content::LoadFiles>();
    // The mod's clips and textures replace these as it loads; the built-in materials are what it retextures.
    if (const auto* builtIn = world.find<content::BuiltinContent>()) builtIn->configure(owner);
    // Set after configure(), so the owner ends up marked as a mod's whatever the built-in set put
    // there.
    owner.original = false;
    auto& loader = ownerObject.addComponent<content::ModLoader>();

    auto& canvas = engine::ui::createCanvas(world, "LoadingCanvas").gameObject();
    engine::ui::Text& text = engine::ui::createText(canvas, "LoadingText", "", {0, 60}, {700, 80}, 20);
    text.color = kLight;
    text.alignment = engine::ui::TextAnchor::MiddleCenter;
    // The text must not catch presses meant for the controls on the same canvas.
    text.raycastTarget = false;
    text.gameObject().addComponent<content::LF_UIText>().text = &text;
    owner.Slid = &progressBar(canvas, "FileBar", {0, -10});
    owner.Slid2 = &progressBar(canvas, "QueueBar", {0, -45});

    auto& back = engine::ui::createButton(canvas, "BackButton", "Back", {0, -120}, {200, 44});
    // A handle instead of a reference: a click after the loader is gone then does nothing.
    engine::Handle<content::ModLoader> goBack = &loader;
    back.onClick.addListener([goBack] {
        if (goBack) goBack->GoBack();
    });
    // Hidden from the start; the loader is given the object so that it can bring the button up.
    back.gameObject().setActive(false);
    loader.backControl = &back.gameObject();
}

}  // namespace frontend
