/*
 * Makes the template of the player: a root with the capsule controller and a chain of children
 * that carries the camera. Mesh and material are made once and shared, and the lambda sets up the
 * components from its own copy of the description. Heights count from the root, which stands at
 * the capsule's middle and not at its feet.
 */
#include "builtin/player/player_template.hpp"

#include "customrooms/level_object.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/renderers.hpp"
#include "world/culling/enable_disable.hpp"

namespace builtin {

engine::TemplatePtr makePlayerTemplate(const PlayerDescription& p, MaterialLibrary& materials) {
    // The camera sits inside the body, whose faces all look outward, so the
    // player never sees it; others' views and rays do.
    engine::MeshPtr body = engine::makeCylinderMesh(p.radius, p.height, 16, "PlayerBody");
    // Opaque, and taken from the library, so it is shared with any plain surface of exactly this
    // colour.
    engine::MaterialPtr bodyMaterial = materials.plain({0.8f, 0.45f, 0.15f, 1});
    return engine::makeTemplate(p.name, [p, body, bodyMaterial](engine::GameObject& root) {
        root.setTag("Player");
        auto& controller = root.addComponent<engine::CharacterController>();
        controller.setHeight(p.height);
        controller.setRadius(p.radius);
        controller.setStepOffset(p.stepOffset);
        controller.setSlopeLimit(p.slopeLimit);
        root.addComponent<engine::AudioSource>();
        auto& culling = root.addComponent<world::Enable_Disable>();
        // Every kind of culling listed here is switched on in advance, while the component itself
        // stays disabled below.
        culling.MeshRenderer = culling.MeshCollider = culling.BoxColliders = culling.DoorScript = true;
        culling.Particles = culling.AudioSources = culling.Animators = culling.Testhands = true;
        culling.Levers = culling.LeverRays = culling.Rigidbodys = culling.SpriteRenderers = true;
        culling.Rooms = culling.Doors = true;
        culling.setEnabled(false);  // the level's start hands it over
        root.addComponent<customrooms::LevelObject>();

        // The visible cylinder has the controller's radius and full height, and is a child without
        // a collider of its own.
        engine::GameObject& shape = root.createChild("Body");
        auto& r = shape.addComponent<engine::MeshRenderer>();
        r.mesh = body;
        r.setMaterial(bodyMaterial);

        // The camera body rests at the eyes' origin: its animation bobs it about that point.
        engine::GameObject& eyes = root.createChild("Eyes");
        // With the defaults the root is 0.95 above the feet, so an eye height of 0.7 puts the eyes
        // 1.65 above the floor.
        eyes.transform().setLocalPosition({0, p.eyeHeight, 0});
        engine::GameObject& cameraBody = eyes.createChild("CameraBody");
        cameraBody.addComponent<engine::AudioSource>();
        // Separate nodes let movement of the camera body and of this one add up without
        // overwriting each other, and the camera below follows both.
        engine::GameObject& shake = cameraBody.createChild("CameraShake");
        engine::GameObject& eye = shake.createChild("MainCamera");
        eye.setTag("MainCamera");
        auto& camera = eye.addComponent<engine::Camera>();
        camera.fieldOfView = p.fieldOfView;
        camera.nearClipPlane = p.nearClip;
        camera.farClipPlane = p.farClip;
        // Whatever no geometry covers, including what lies past the far plane, is drawn black.
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = engine::Color::black();
        eye.addComponent<engine::AudioListener>();
        eye.addComponent<engine::GlobalFogEffect>();
        // Neutral until a worn item colours the view (night vision).
        eye.addComponent<engine::ColorCurvesEffect>();

        engine::GameObject& second = root.createChild("SecondPlayerPoint");
        second.setTag("SecondPlayerPoint");
        second.transform().setLocalPosition({0, p.secondPointHeight, 0});
        // With the defaults the sphere reaches from 0.25 to 0.75 above the root, which is inside
        // the capsule, whose top is at 0.95.
        second.addComponent<engine::SphereCollider>().setRadius(p.secondPointRadius);
    });
}

}  // namespace builtin
