/*
 * Each frame turns the followed object's world position into a place on the canvas and moves Hand
 * there. The target is set from outside, by ShowPickUpObject() with a caption or by the setter,
 * and update() reads it; in the icon modes an empty target also switches the icon off.
 */
#include "events/ttt.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"

namespace events {

engine::ui::Image* ttt::iconImage() const {
    return pickUpIcon ? gameObject().getComponentInChildren<engine::ui::Image>() : gameObject().getComponent<engine::ui::Image>();
}

engine::ui::Text* ttt::label() const { return gameObject().getComponentInChildren<engine::ui::Text>(); }

void ttt::ShowPickUpObject(engine::GameObject* target, std::string_view caption) {
    objectToFollow = target;
    if (engine::ui::Text* l = label()) l->text = std::string(caption);
}

void ttt::start() {
    auto* files = world().findObjectOfType<content::LoadFiles>();
    // With the built-in set the icon keeps the picture the scene gave it.
    if (!files || files->original) return;
    if (engine::ui::Image* image = iconImage()) image->sprite = files->GetSprite(pickUpIcon ? "handsymbol2.png" : "handsymbol.png");
}

void ttt::update() {
    engine::GameObject* followed = objectToFollow.get();
    if (!text) {
        if (engine::ui::Image* image = iconImage()) image->setEnabled(followed != nullptr);
        if (!followed && pickUpIcon)
            if (engine::ui::Text* l = label()) l->text.clear();
    }
    if (!followed) return;
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    const engine::Vec3 screen = camera->worldToScreenPoint(followed->transform().position());
    // A z of 0 or less means the point is not in front of the camera, where x and y would give a
    // false place on the screen.
    if (text && screen.z <= 0) {
        if (Hand) Hand->setAnchoredPosition({kParked, kParked});
        return;
    }
    placeOver(screen);
}

void ttt::placeOver(engine::Vec3 screen) {
    if (!Hand || !canvasRectT) return;
    // A screen canvas measures the screen, so half its size is the screen centre,
    // where Hand's anchors sit.
    const engine::Vec2 half = canvasRectT->size() * 0.5f;
    // On a 1920 by 1080 canvas, screen point (1000, 600) becomes (1000 - 960, 600 - 540) = (40,
    // 60).
    Hand->setAnchoredPosition({screen.x - half.x, screen.y - half.y});
}

}  // namespace events
