/*
 * Lets the player pick a lever by looking at it. Trigger entry and exit switch the work of each
 * frame on and off, aim() hands the lever at the screen centre to the hand icon, and update()
 * flips whatever lever that icon follows. The icon is the only link between the two, so a lever
 * marked by another volume can be flipped here too.
 */
#include "devices/lever_ray.hpp"

#include "devices/lever.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"

namespace devices {

void LeverRay::start() { hand = world().findComponentWithTag<events::TttService>("handsymbol"); }

void LeverRay::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    playerObject = &other.gameObject();
    rayEnabled = true;
}

void LeverRay::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // With rayEnabled off aim() no longer runs, so the icon has to be released here.
    if (hand) hand->setObjectToFollow(nullptr);
    rayEnabled = false;
}

void LeverRay::update() {
    if (!rayEnabled) return;
    const auto* in = world().system<engine::Input>();
    if (in && in->primaryPointerDown() && hand)
        if (engine::GameObject* marked = hand->getObjectToFollow())
            if (auto* lever = marked->getComponent<Lever>(); lever && lever->takeTap(world().time().frameCount)) lever->Use();
    aim();
}

void LeverRay::aim() {
    engine::World& w = world();
    engine::Camera* camera = engine::Camera::main(w);
    if (!camera) return;
    // The halves are whole pixels: a width of 1919 gives 959.
    const float x = static_cast<float>(camera->pixelWidth() / 2), y = static_cast<float>(camera->pixelHeight() / 2);
    centreRay = camera->screenPointToRay({x, y, 0});
    auto hit = engine::physics(w).raycast(centreRay, engine::kInfiniteDistance, engine::kAllLayers);
    if (!hit) return;  // an open view leaves the icon where it was
    centreHit = *hit;
    if (!hand) return;
    // All layers are tested, so a wall hit in front of a lever clears the icon.
    engine::GameObject* target = hit->collider ? &hit->collider->gameObject() : hit->gameObject;
    hand->setObjectToFollow(target && target->getComponent<Lever>() ? target : nullptr);
}

}  // namespace devices
