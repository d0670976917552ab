/*
 * Builds a full-size holder for the labels and, beside it, the countdown text whose object carries
 * the supernv component.
 */
#include "frontend/play/night_vision_panel.hpp"

#include "engine/ui/widgets.hpp"
#include "frontend/play/super_nv.hpp"

namespace frontend {

supernv& createNightVisionOverlay(engine::GameObject& canvas) {
    engine::GameObject& labels = engine::ui::createRect(canvas, "NVLabels", {0, 0}, {0, 0}).gameObject();
    labels.getComponent<engine::ui::RectTransform>()->stretchToParent();
    auto& countdown = engine::ui::createText(canvas, "nvsuper", "", {520, 300}, {220, 80}, 16);
    countdown.color = {0.55f, 1, 0.55f, 1};
    countdown.alignment = engine::ui::TextAnchor::UpperRight;
    countdown.raycastTarget = false;
    auto& overlay = countdown.gameObject().addComponent<supernv>();
    // The holder is a sibling of the countdown, not its child, so switching the countdown's object
    // off does not hide the labels.
    overlay.parent = &labels;
    countdown.gameObject().setActive(false);
    return overlay;
}

}  // namespace frontend
