#include "events/hand_icons.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "events/ttt.hpp"

namespace events {

namespace {

constexpr engine::Vec2 kIconSize{64, 64};

ttt& addIcon(engine::GameObject& canvas, const char* name, const char* tag, bool pickUpIcon) {
    auto& image = engine::ui::createImage(canvas, name, {0, 0}, kIconSize);
    image.raycastTarget = false;
    image.setEnabled(false);
    engine::GameObject& icon = image.gameObject();
    icon.setTag(tag);
    if (auto* files = canvas.world().findObjectOfType<content::LoadFiles>())
        image.sprite = files->GetSprite(pickUpIcon ? "handsymbol2.png" : "handsymbol.png");
    auto& component = icon.addComponent<ttt>();
    component.canvasRectT = canvas.getComponent<engine::ui::RectTransform>();
    component.Hand = icon.getComponent<engine::ui::RectTransform>();
    component.pickUpIcon = pickUpIcon;
    return component;
}

void addIcons(engine::World& w) {
    engine::GameObject* canvas = w.find("PlayHud");
    if (!canvas || !canvas->getComponent<engine::ui::Canvas>()) return;
    addIcon(*canvas, "HandSymbol", "handsymbol", false);
    ttt& pickUp = addIcon(*canvas, "PickUpSymbol", "pickupsymbol", true);
    auto& caption = engine::ui::createText(pickUp.gameObject(), "Caption", "", {0, -44}, {360, 28}, 16);
    caption.alignment = engine::ui::TextAnchor::MiddleCenter;
    caption.raycastTarget = false;
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) { parts.add("hand icons", {"GRID_Generation", addIcons}); }

}  // namespace events
