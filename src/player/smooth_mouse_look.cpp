/*
 * Adds each frame's mouse movement to a running sum per axis, averages the latest sums and turns
 * the node by the result. start has to store baseRotation first, because update rebuilds the whole
 * rotation from it instead of adding to the transform. The axes setting decides which sums are
 * fed.
 */
#include "player/smooth_mouse_look.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"

namespace player {

namespace {

// A history bound below 2 would empty a history every frame and leave no mean.
constexpr float kShortestHistoryBound = 2;

}  // namespace

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    // An angle of 400 becomes 40 and -400 becomes -40 before the limits apply.
    return std::clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::start() {
    // Physics must not turn a node whose rotation update sets.
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
    baseRotation = transform().localRotation();
}

float SmoothMouseLook::averaged(float& accumulated, std::vector<float>& history, float input, float min, float max) const {
    accumulated += input;
    history.push_back(accumulated);
    // The new sum goes in before the oldest goes out, so the history is never empty at the
    // division below.
    if (static_cast<float>(history.size()) >= std::max(frameCounter, kShortestHistoryBound)) history.erase(history.begin());
    const float mean = std::accumulate(history.begin(), history.end(), 0.0f) / static_cast<float>(history.size());
    return ClampAngle(mean, min, max);
}

void SmoothMouseLook::update() {
    const engine::Input* input = world().system<engine::Input>();
    const float mouseX = input ? input->getAxis("Mouse X") : 0.0f;
    const float mouseY = input ? input->getAxis("Mouse Y") : 0.0f;
    yawAverage = 0;
    pitchAverage = 0;
    engine::Quat turn = baseRotation;
    if (axes != LookAxes::MouseX) {
        pitchAverage = averaged(pitchInput, pitchHistory, mouseY * sensitivityY, minimumY, maximumY);
    }
    if (axes != LookAxes::MouseY) {
        yawAverage = averaged(yawInput, yawHistory, mouseX * sensitivityX, minimumX, maximumX);
        turn = turn * engine::Quat::angleAxis(yawAverage, engine::Vec3::up());
    }
    // Multiplied in after the yaw, the pitch tilts about the already turned node's own side axis.
    if (axes != LookAxes::MouseX) turn = turn * engine::Quat::angleAxis(pitchAverage, engine::Vec3::left());
    transform().setLocalRotation(turn);
}

}  // namespace player
