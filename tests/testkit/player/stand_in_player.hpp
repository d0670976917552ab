#pragma once
// A player template shaped as the built-in one: the object tagged "Player"
// with its character controller and sound source, the eyes, the camera body's
// node with its own source, the shake node and the camera with its fog, and the player's
// behaviours on them.
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "player/player_object.hpp"
#include "world/culling/enable_disable.hpp"

namespace playertest {

inline engine::TemplatePtr standInPlayer() {
    return engine::makeTemplate(player::kPlayerTemplate, [](engine::GameObject& root) {
        root.setTag("Player");
        auto& body = root.addComponent<engine::CharacterController>();
        body.setHeight(1.8f);
        body.setRadius(0.4f);
        root.addComponent<engine::AudioSource>();
        root.addComponent<world::Enable_Disable>().setEnabled(false);
        auto& eyes = root.createChild("Eyes");
        eyes.transform().setLocalPosition({0, 0.7f, 0});
        auto& cameraBody = eyes.createChild("CameraBody");
        cameraBody.addComponent<engine::AudioSource>();
        auto& shake = cameraBody.createChild("CameraShake");
        auto& eye = shake.createChild("MainCamera");
        eye.setTag("MainCamera");
        eye.addComponent<engine::Camera>();
        eye.addComponent<engine::AudioListener>();
        eye.addComponent<engine::GlobalFogEffect>();
        player::addPlayerBehaviours({root, cameraBody, shake, eye});
    });
}

}  // namespace playertest
