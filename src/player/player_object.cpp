#include "player/player_object.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/renderers.hpp"
#include "player/anim_test.hpp"
#include "player/first_person_controller.hpp"
#include "player/foot_steps.hpp"
#include "player/health.hpp"
#include "player/heartbeat.hpp"
#include "player/look_at_some_point.hpp"
#include "player/motion_blur.hpp"
#include "player/player_fog.hpp"
#include "player/screen_shake.hpp"
#include "player/walk.hpp"
#include "player/zoom.hpp"

namespace player {

namespace {

// An unhurt player's speeds; the camera body animation rewrites them while walking.
constexpr float kWalkSpeed = 3;
constexpr float kRunSpeed = 7;
constexpr float kDropSize = 0.3f;     // of a blood drop on the floor, in the picture's own units
constexpr float kDropAbove = 0.01f;   // above the floor, so it does not flicker into it

// A blood drop: a picture lying on the floor.
engine::TemplatePtr bloodDropTemplate() {
    return engine::makeTemplate("BloodDrop", [](engine::GameObject& root) {
        root.transform().setLocalScale({kDropSize, kDropSize, kDropSize});
        root.addComponent<engine::SpriteRenderer>();
    });
}

// The point at the player's feet where drops fall, turned so a picture lies flat.
engine::GameObject& dropPoint(engine::GameObject& root) {
    auto* body = root.getComponent<engine::CharacterController>();
    const float feet = body ? -body->height() / 2 : 0;
    engine::GameObject& point = root.createChild("BloodDropPoint");
    point.transform().setLocalPosition({0, feet + kDropAbove, 0});
    point.transform().setLocalEulerAngles({90, 0, 0});
    return point;
}

}  // namespace

void addPlayerBehaviours(const PlayerNodes& nodes) {
    engine::GameObject& root = nodes.root;
    auto& controller = root.addComponent<FirstPersonController>();
    controller.m_WalkSpeed = kWalkSpeed;
    controller.m_RunSpeed = kRunSpeed;
    auto& health = root.addComponent<Health>();
    health.bloodDropSpawn = bloodDropTemplate();
    health.bloodDropTransform = &dropPoint(root);
    root.addComponent<Zoom>();
    root.addComponent<PlayerFog>().globalFog = nodes.camera.getComponent<engine::GlobalFogEffect>();
    engine::GameObject& beat = root.createChild("Heartbeat");
    auto& heart = beat.addComponent<engine::AudioSource>();
    heart.setLoop(true);
    auto& heartbeat = beat.addComponent<Heartbeat>();
    heartbeat.heart = &heart;
    heartbeat.health = &health;

    auto& body = nodes.cameraBody.addComponent<AnimTest>();
    body.health = &health;
    body.fpc = &controller;
    nodes.cameraBody.addComponent<FootSteps>();
    nodes.cameraBody.addComponent<Walk>().fpc = &controller;
    nodes.shake.addComponent<ScreenShake>();
    nodes.camera.addComponent<LookAtSomePoint>().player = &root;
    nodes.camera.addComponent<MotionBlur>();
}

}  // namespace player
