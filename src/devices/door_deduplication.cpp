#include "devices/door_registry.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/renderers.hpp"

namespace devices {
namespace {

constexpr float kCoincide = 1.0f;

}  // namespace

void DoorScript::CDG() { invoke("RemoveDuplicateDoor", 1.0f); }

float DoorScript::DistanceToDoor(const DoorScript& other) const {
    return engine::distance(transform().position(), other.transform().position());
}

void DoorScript::RemoveDuplicateDoor() {
    // The nearest other generated door; of equally near ones, the first the scene
    // lists. A door removed earlier in this frame is still found until the frame
    // ends, so its partner still pairs with it instead of sealing the opening.
    DoorScript* nearest = nullptr;
    float nearestDistance = 0;
    for (DoorScript* door : DoorRegistry::of(world()).activeDoors()) {
        if (door == this || !door->DoorGeneration) continue;
        float d = DistanceToDoor(*door);
        if (!nearest || d < nearestDistance) {
            nearest = door;
            nearestDistance = d;
        }
    }
    NearestDoor = nearest;
    if (nearest && nearestDistance <= kCoincide) {
        ResolveDuplicateDoor();
        return;
    }
    makeInert();
}

void DoorScript::ResolveDuplicateDoor() {
    DoorScript* other = NearestDoor.get();
    if (!other || !other->DoorGeneration) return;
    // Equal numbers would leave both doors standing, since each check runs once:
    // the first to check draws again until the two differ, then decides at once.
    while (RandomForDoorGeneration == other->RandomForDoorGeneration) {
        RandomForDoorGeneration = world().random().range(1, 999999);
        engine::logInfo("ERROR! My Random is " + engine::text::formatInt(RandomForDoorGeneration) +
                        " Nearest Door Random is " + engine::text::formatInt(other->RandomForDoorGeneration));
    }
    if (RandomForDoorGeneration < other->RandomForDoorGeneration) world().destroy(gameObject());
}

void DoorScript::makeInert() {
    NearestDoor = nullptr;
    engine::GameObject& door = gameObject();
    for (engine::Renderer* renderer : door.getComponentsInChildren<engine::Renderer>()) {
        if (!renderer->drawnMesh()) continue;
        engine::Transform* parent = renderer->transform().parent();
        if (!parent || !engine::text::contains(parent->gameObject().name(), "Button")) continue;
        if (renderer->gameObject().name() == "Mesh1") {
            renderer->gameObject().setActive(false);
        } else {
            renderer->setEnabled(true);
        }
    }
    for (testhand* button : door.getComponentsInChildren<testhand>(true)) button->door = nullptr;
    if (aud2) world().destroy(*aud2);
    // The leaves stay in the pose they have.
    if (anim) world().destroy(*anim);
    world().destroy(*this);
}

}  // namespace devices
