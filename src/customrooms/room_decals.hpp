#pragma once
// The built-in decals that placed rooms scatter on their floors: the pictures
// to draw from and the template each decal is a copy of. One set per game,
// provided on the world with the built-in content.
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/template.hpp"

namespace customrooms {

struct RoomDecals {
    std::vector<engine::SpritePtr> roomSprites;
    engine::TemplatePtr roomSprite;
};

// A flat picture lying on the floor, facing up; its sprite is given when it is placed.
engine::TemplatePtr decalTemplate();

}  // namespace customrooms
