/*
 * Builds the hand icons on the play screen and gives the night-vision overlay its label.
 * addSceneParts() only registers the builders; the work happens when addIcons() is called with a
 * world. It puts both icons on the PlayHud canvas, each with a ttt component wired to the canvas
 * and to the icon's own rectangle. The label is handed over as a template, so no label object is
 * set up here directly.
 */
#include "events/hand_icons.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "events/ttt.hpp"
#include "events/zev1499_dimension.hpp"
#include "frontend/play/super_nv.hpp"

namespace events {

namespace {

constexpr engine::Vec2 kIconSize{64, 64};
constexpr engine::Vec2 kLabelSize{200, 44};

// The image starts disabled and takes no raycasts, so the icon stays unseen until something
// enables it and doesn't block the pointer for widgets behind it.
ttt& addIcon(engine::GameObject& canvas, const char* name, const char* tag, bool pickUpIcon) {
    auto& image = engine::ui::createImage(canvas, name, {0, 0}, kIconSize);
    image.raycastTarget = false;
    image.setEnabled(false);
    engine::GameObject& icon = image.gameObject();
    icon.setTag(tag);
    // Without a LoadFiles object the icon is still built and wired; it just gets no sprite here.
    if (auto* files = canvas.world().findObjectOfType<content::LoadFiles>())
        image.sprite = files->GetSprite(pickUpIcon ? "handsymbol2.png" : "handsymbol.png");
    auto& component = icon.addComponent<ttt>();
    component.canvasRectT = canvas.getComponent<engine::ui::RectTransform>();
    component.Hand = icon.getComponent<engine::ui::RectTransform>();
    component.pickUpIcon = pickUpIcon;
    return component;
}

// The night-vision overlay's label: a line of text held over a point of the world.
void giveNightVisionLabel(engine::GameObject& canvas) {
    auto* overlay = canvas.world().findObjectOfType<frontend::supernv>(true);
    if (!overlay) return;
    engine::Handle<engine::ui::RectTransform> canvasRect = canvas.getComponent<engine::ui::RectTransform>();
    // The canvas rectangle is captured by value as a handle, because the template's function can
    // run after this one has returned and its locals are gone.
    overlay->textSpawn = engine::makeTemplate("NVLabel", [canvasRect](engine::GameObject& root) {
        auto& rect = root.addComponent<engine::ui::RectTransform>();
        rect.setSizeDelta(kLabelSize);
        auto& line = root.addComponent<engine::ui::Text>();
        line.fontSize = 14;
        line.color = engine::Color{0.55f, 1, 0.55f, 1};
        line.alignment = engine::ui::TextAnchor::MiddleCenter;
        line.raycastTarget = false;
        auto& follow = root.addComponent<ttt>();
        follow.text = true;
        follow.canvasRectT = canvasRect;
        follow.Hand = &rect;
    });
}

void addIcons(engine::World& w) {
    engine::GameObject* canvas = w.find("PlayHud");
    // Checked before anything is created, so a world without a PlayHud canvas is left unchanged.
    if (!canvas || !canvas->getComponent<engine::ui::Canvas>()) return;
    addIcon(*canvas, "HandSymbol", "handsymbol", false);
    ttt& pickUp = addIcon(*canvas, "PickUpSymbol", "pickupsymbol", true);
    auto& caption = engine::ui::createText(pickUp.gameObject(), "Caption", "", {0, -44}, {360, 28}, 16);
    caption.alignment = engine::ui::TextAnchor::MiddleCenter;
    caption.raycastTarget = false;
    giveNightVisionLabel(*canvas);
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("hand icons", {"GRID_Generation", addIcons});
    parts.add("GasMaskDimension", {"GRID_Generation", placeGasMaskDimension});
}

}  // namespace events
