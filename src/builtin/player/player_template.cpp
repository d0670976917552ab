#include "builtin/player/player_template.hpp"

#include "builtin/description_json.hpp"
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

std::optional<PlayerDescription> parsePlayerFile(std::string_view json, std::string* error) {
    using Json = nlohmann::json;
    Json j = Json::parse(json, nullptr, false);
    DescriptionReader r;
    PlayerDescription p;
    if (j.is_discarded() || !j.is_object()) {
        r.fail("player", "not a JSON object");
    } else {
        r.text(j, "name", p.name, "player");
        if (p.name.empty()) r.fail("player", "the player has no name");
        r.number(j, "height", p.height, 0.5f, 4.0f, "player");
        r.number(j, "radius", p.radius, 0.1f, 1.5f, "player");
        r.number(j, "stepOffset", p.stepOffset, 0.0f, 1.0f, "player");
        r.number(j, "slopeLimit", p.slopeLimit, 0.0f, 90.0f, "player");
        r.number(j, "eyeHeight", p.eyeHeight, -2.0f, 2.0f, "player");
        r.number(j, "fieldOfView", p.fieldOfView, 20.0f, 120.0f, "player");
        r.number(j, "nearClip", p.nearClip, 0.01f, 1.0f, "player");
        r.number(j, "farClip", p.farClip, 5.0f, 2000.0f, "player");
        r.number(j, "secondPointHeight", p.secondPointHeight, -2.0f, 2.0f, "player");
        r.number(j, "secondPointRadius", p.secondPointRadius, 0.05f, 1.0f, "player");
        if (p.radius * 2 > p.height) r.fail("player", "the capsule is wider than it is high");
    }
    if (!r.failed()) return p;
    if (error) *error = r.error();
    return std::nullopt;
}

engine::TemplatePtr makePlayerTemplate(const PlayerDescription& p, MaterialLibrary& materials) {
    // The camera sits inside the body, whose faces all look outward, so the
    // player never sees it; others' views and rays do.
    engine::MeshPtr body = engine::makeCylinderMesh(p.radius, p.height, 16, "PlayerBody");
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
        culling.MeshRenderer = culling.MeshCollider = culling.BoxColliders = culling.DoorScript = true;
        culling.Particles = culling.AudioSources = culling.Animators = culling.Testhands = true;
        culling.Levers = culling.LeverRays = culling.Rigidbodys = culling.SpriteRenderers = true;
        culling.Rooms = culling.Doors = true;
        culling.setEnabled(false);  // the level's start hands it over
        root.addComponent<customrooms::LevelObject>();

        engine::GameObject& shape = root.createChild("Body");
        auto& r = shape.addComponent<engine::MeshRenderer>();
        r.mesh = body;
        r.setMaterial(bodyMaterial);

        // The camera body rests at the eyes' origin: its animation bobs it about that point.
        engine::GameObject& eyes = root.createChild("Eyes");
        eyes.transform().setLocalPosition({0, p.eyeHeight, 0});
        engine::GameObject& cameraBody = eyes.createChild("CameraBody");
        cameraBody.addComponent<engine::AudioSource>();
        engine::GameObject& shake = cameraBody.createChild("CameraShake");
        engine::GameObject& eye = shake.createChild("MainCamera");
        eye.setTag("MainCamera");
        auto& camera = eye.addComponent<engine::Camera>();
        camera.fieldOfView = p.fieldOfView;
        camera.nearClipPlane = p.nearClip;
        camera.farClipPlane = p.farClip;
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = engine::Color::black();
        eye.addComponent<engine::AudioListener>();
        eye.addComponent<engine::GlobalFogEffect>();

        engine::GameObject& second = root.createChild("SecondPlayerPoint");
        second.setTag("SecondPlayerPoint");
        second.transform().setLocalPosition({0, p.secondPointHeight, 0});
        second.addComponent<engine::SphereCollider>().setRadius(p.secondPointRadius);
    });
}

}  // namespace builtin
