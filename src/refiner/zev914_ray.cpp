/*
 * Trigger callbacks switch the panel on and off for the player; while it is on, each update first
 * lets a press work the marked control, then casts a ray from mid-screen to choose the next mark.
 * The mark is the object the hand service follows, so without that service nothing can be marked
 * or used.
 */
#include "refiner/zev914_ray.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "refiner/zev914.hpp"
#include "refiner/zev914_controls.hpp"

namespace refiner {

void ZEV914Ray::start() { hand = world().findComponentWithTag<events::TttService>("handsymbol"); }

void ZEV914Ray::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) rayEnabled = true;
}

void ZEV914Ray::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Cleared here because update stops aiming once the flag is off, and the icon would stay on
    // the control.
    if (hand) hand->setObjectToFollow(nullptr);
    rayEnabled = false;
}

void ZEV914Ray::update() {
    if (!rayEnabled) return;
    tap();
    aim();
}

void ZEV914Ray::tap() {
    const auto* in = world().system<engine::Input>();
    if (!in || !in->primaryPointerDown() || !hand) return;
    const engine::GameObject* marked = hand->getObjectToFollow();
    if (!marked) return;
    if (knob && marked == &knob->gameObject())
        knob->Use();
    else if (key && marked == &key->gameObject())
        key->Use();
}

void ZEV914Ray::aim() {
    engine::World& w = world();
    engine::Camera* camera = engine::Camera::main(w);
    if (!camera) return;
    const float x = static_cast<float>(camera->pixelWidth() / 2), y = static_cast<float>(camera->pixelHeight() / 2);
    auto hit = engine::physics(w).raycast(camera->screenPointToRay({x, y, 0}), engine::kInfiniteDistance,
                                          engine::kDefaultRaycastLayers);
    if (!hit) return;  // an open view leaves the icon where it was
    // What was struck is the body's object, else the collider's; a control is known by its parent's name.
    const engine::Transform* parent = hit->gameObject ? hit->gameObject->transform().parent() : nullptr;
    const std::string none;
    const std::string& aimed = parent ? parent->gameObject().name() : none;
    // A missing machine counts as idle. While one works, a view on either control neither moves
    // nor clears the icon, so it stays on the key that started the run until the view strikes
    // something else.
    const bool idle = !zev || !zev->working;
    if (aimed == kKnobName) {
        if (idle && hand && knob) hand->setObjectToFollow(&knob->gameObject());
    } else if (aimed == kKeyName) {
        if (idle && hand && key) hand->setObjectToFollow(&key->gameObject());
    } else if (hand) {
        hand->setObjectToFollow(nullptr);
    }
}

}  // namespace refiner
