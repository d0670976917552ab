/*
 * Gives menu objects a hit test by artwork, a camera sweep and a UI system. The click mask looks
 * up its image once in start, and each hit test then maps the screen point through the image's
 * rectangle to a place in the texture, whose alpha decides. The sweep keeps no state and follows
 * from the world's clock alone.
 */
#include "frontend/menu/menu_widgets.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/texture_sample.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace frontend {

void AlphaButtonClickMask::start() {
    image = gameObject().getComponent<engine::ui::Image>();
    const engine::Texture* texture = image && image->sprite ? image->sprite->texture.get() : nullptr;
    if (!texture) {
        engine::logError(kNoTexture);
        return;
    }
    std::string why;
    if (engine::readablePixels(*texture, &why)) return;
    engine::logError(why);
    engine::logError(kNoTexture);
}

bool AlphaButtonClickMask::IsRaycastLocationValid(engine::Vec2 screenPoint) const {
    const engine::ui::Image* shown = image.get();
    const engine::Sprite* sprite = shown ? shown->sprite.get() : nullptr;
    if (!sprite || !sprite->texture) return false;
    const engine::ui::RectTransform* rect = shown->rectTransform();
    if (!rect) return false;
    engine::Vec2 local;
    rect->screenPointToLocal(screenPoint, local);  // an edge-on rectangle still maps a point
    const engine::Vec2 size = rect->size();
    if (size.x <= 0 || size.y <= 0) return false;
    // Moves the -size..0 range to 0..1: with a width of 200, a local x of -50 gives 0.75.
    const float nx = local.x / size.x + 1.0f;
    const float ny = local.y / size.y + 1.0f;
    const engine::Texture& texture = *sprite->texture;
    // The sprite may be only a part of its texture: with x 64, width 32 and a texture 256 wide,
    // 0.75 gives (64 + 24) / 256 = 0.34375.
    const float u = (sprite->x + nx * sprite->width) / static_cast<float>(texture.width);
    const float v = (sprite->y + ny * sprite->height) / static_cast<float>(texture.height);
    return engine::sampleBilinear(texture, u, v).a > kAlphaThreshold;
}

void MainMenuCamera::update() {
    const auto t = static_cast<float>(world().time().time);
    // The yaw is -45 at 0 s, 0 at 4 s, +45 at 8 s and -45 again at 16 s, slowing towards both
    // ends.
    const float yaw = -kSweepDegrees * std::cos(t * 2.0f * std::numbers::pi_v<float> / kSweepSeconds);
    transform().setLocalRotation(engine::Quat::euler(0, yaw, 0));
}

void EventSystemChecker::awake() {
    if (!world().system<engine::ui::UiSystem>()) world().addSystem<engine::ui::UiSystem>(world());
}

}  // namespace frontend
