#include "player/player_object.hpp"

#include "engine/core/game_object.hpp"
#include "player/anim_test.hpp"
#include "player/first_person_controller.hpp"
#include "player/look_at_some_point.hpp"
#include "player/walk.hpp"

namespace player {

namespace {

// An unhurt player's speeds; the camera body animation rewrites them while walking.
constexpr float kWalkSpeed = 3;
constexpr float kRunSpeed = 7;

}  // namespace

void addPlayerBehaviours(engine::GameObject& root, engine::GameObject& cameraBody, engine::GameObject& camera) {
    auto& controller = root.addComponent<FirstPersonController>();
    controller.m_WalkSpeed = kWalkSpeed;
    controller.m_RunSpeed = kRunSpeed;
    cameraBody.addComponent<AnimTest>();
    cameraBody.addComponent<Walk>().fpc = &controller;
    camera.addComponent<LookAtSomePoint>().player = &root;
}

}  // namespace player
