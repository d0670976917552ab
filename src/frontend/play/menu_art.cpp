/*
 * Writes the mod's pictures over a menu's images, passing over empty handles.
 */
#include "frontend/play/menu_art.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

namespace frontend {

void applyModArt(engine::World& world, const MenuArt& art) {
    const auto* files = world.findObjectOfType<content::LoadFiles>();
    // Leaving before the first write is what keeps the scene's art, both for built-in content and
    // for a world with no LoadFiles.
    if (!files || files->original) return;
    if (art.pauseMenu) art.pauseMenu->sprite = files->GetSprite("pausemenu.jpg");
    for (const auto& image : art.menuBlack)
        if (image) image->sprite = files->GetSprite("menublack.jpg");
    for (const auto& image : art.menuWhite)
        if (image) image->sprite = files->GetSprite("menuwhite.jpg");
}

}  // namespace frontend
