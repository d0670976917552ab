/*
 * Replaces the object's sprite with one from the mod's textures, preferring a UI image over a
 * sprite renderer; without a LoadFiles, or with the built-in set active, the existing sprite
 * stays.
 */
#include "content/lookup/get_sprite.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"

namespace content {

void GetSprite::start() {
    const LoadFiles* content = world().findObjectOfType<LoadFiles>();
    if (!content || content->original) return;
    if (auto* image = gameObject().getComponent<engine::ui::Image>())
        image->sprite = content->GetSprite(spriteName);
    else if (auto* renderer = gameObject().getComponent<engine::SpriteRenderer>())
        renderer->sprite = content->GetSprite(spriteName);
}

}  // namespace content
