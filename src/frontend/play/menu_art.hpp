#pragma once
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {
class World;
namespace ui {
class Image;
}
}  // namespace engine

namespace frontend {

// The art of a menu panel; a mod gives its own for all three kinds.
struct MenuArt {
    engine::Handle<engine::ui::Image> pauseMenu;  // the background, "pausemenu.jpg"
    std::vector<engine::Handle<engine::ui::Image>> menuBlack;  // "menublack.jpg"
    std::vector<engine::Handle<engine::ui::Image>> menuWhite;  // "menuwhite.jpg"
};

// While a mod is active, each image takes the mod's picture, or none when the
// mod has no such picture; the built-in content keeps the scene's art.
void applyModArt(engine::World& world, const MenuArt& art);

}  // namespace frontend
