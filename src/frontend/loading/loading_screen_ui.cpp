/*
 * Assembles the loading screen's canvas in code and hands the finished widgets to a ZEVLoading
 * component on the same object. The widgets come first, then the two audio sources, then the
 * component, whose fields are filled last. ZEVLoading reaches most widgets by their index in
 * ZEVObjects, and the back button reaches ZEVLoading through a handle.
 */
#include "frontend/loading/loading_screen_ui.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/loading/loading_entries.hpp"
#include "frontend/loading/zev_loading.hpp"

namespace frontend {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::TextAnchor;

constexpr int kLoadingCanvasOrder = 100;
constexpr Vec2 kPanelLeft{250, 0};   // beside a picture on the left
constexpr Vec2 kPanelRight{-250, 0};  // beside a picture low on the right
// Legible on the white background and on the black one that some slides ask for.
constexpr Color kInk{0.5f, 0.5f, 0.5f, 1};
constexpr Color kStatusInk{0.55f, 0.08f, 0.05f, 1};

// Text that ignores the pointer, so it can't take clicks meant for the button. The reference lets
// the caller override the shared look, as the status line does with its colour.
engine::ui::Text& inkText(engine::GameObject& parent, const char* name, Vec2 at, Vec2 size, int fontSize, TextAnchor align) {
    engine::ui::Text& t = engine::ui::createText(parent, name, {}, at, size, fontSize);
    t.color = kInk;
    t.alignment = align;
    t.raycastTarget = false;
    return t;
}

}  // namespace

ZEVLoading& createLoadingScreen(engine::World& world) {
    auto& screen = engine::ui::createCanvas(world, "LoadingScreen", kLoadingCanvasOrder).gameObject();

    auto& background = engine::ui::createImage(screen, "Background", {0, 0}, {0, 0});
    // Stretching makes the image follow the canvas, so the zero size given at creation doesn't
    // matter.
    background.rectTransform()->stretchToParent();
    background.raycastTarget = false;
    auto& picture = engine::ui::createImage(screen, "Picture", {-300, 0}, {320, 320});
    picture.raycastTarget = false;
    auto& panel = engine::ui::createRect(screen, "Panel", kPanelLeft, {460, 360}).gameObject();
    engine::ui::Text& name = inkText(panel, "Name", {0, 150}, {460, 50}, 32, TextAnchor::MiddleLeft);
    engine::ui::Text& description = inkText(panel, "Description", {0, 0}, {460, 220}, 18, TextAnchor::UpperLeft);
    engine::ui::Text& status = inkText(screen, "Status", {0, -300}, {900, 40}, 22, TextAnchor::MiddleCenter);
    status.color = kStatusInk;
    auto& logo = engine::ui::createImage(screen, "Logo", {560, 290}, {120, 100}, Color::clear());
    logo.raycastTarget = false;

    auto& error = engine::ui::createRect(screen, "ErrorPanel", {0, -240}, {300, 50}).gameObject();
    auto& back = engine::ui::createButton(error, "BackToMenu", "Back to the menu", {0, 0}, {260, 44});
    // Hidden until ZEVLoading::fail switches it on; the button inside goes with it.
    error.setActive(false);

    // The sources come first, so they are awake when the loading screen starts the music.
    auto& music = screen.addComponent<engine::AudioSource>();
    music.setLoop(true);
    auto& ready = screen.addComponent<engine::AudioSource>();
    auto& loading = screen.addComponent<ZEVLoading>();
    // The order must match ZEVLoading::Widget: picture 0, name 1, description 2, background 3,
    // panel 4, status 5. A swapped pair would still compile and write to the wrong widget.
    loading.ZEVObjects = {&picture.gameObject(), &name.gameObject(), &description.gameObject(), &background.gameObject(),
                          &panel, &status.gameObject()};
    loading.logo = &logo;
    loading.errorPanel = &error;
    loading.firstPosition = kPanelLeft;
    loading.secondPosition = kPanelRight;
    // onEnable draws a slide from this list, so it has to be filled before the component is
    // enabled; with an empty list no entry is shown.
    loading.ZEVData = builtinLoadingEntries();
    loading.music = &music;
    loading.ready = &ready;
    // The listener keeps a handle rather than a reference, so a click after the component is gone
    // does nothing.
    engine::Handle<ZEVLoading> handle = &loading;
    back.onClick.addListener([handle] {
        if (handle) handle->BackToMenu();
    });
    return loading;
}

}  // namespace frontend
