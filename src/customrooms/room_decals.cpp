/*
 * Builds the decal template: the turn of 90 degrees about x sits on a child, so the sprite lies
 * flat while the root's own rotation stays untouched.
 */
#include "customrooms/room_decals.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderers.hpp"

namespace customrooms {

engine::TemplatePtr decalTemplate() {
    return engine::makeTemplate("roomSprite", [](engine::GameObject& root) {
        engine::GameObject& picture = root.createChild("Picture");
        picture.transform().setLocalEulerAngles({90, 0, 0});
        picture.addComponent<engine::SpriteRenderer>();
    });
}

}  // namespace customrooms
