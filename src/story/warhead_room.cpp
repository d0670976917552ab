/*
 * Keeps two flags in step with two levers in both directions: a repeating Check copies lever
 * angles into the flags, while ChangeState sets levers and flags together.
 */
#include "story/warhead_room.hpp"

#include "devices/lever.hpp"
#include "engine/core/fields.hpp"

namespace story {

namespace {

constexpr float kEnabledAngle = 90;
constexpr float kDisabledAngle = -90;

void readLever(const engine::Handle<devices::Lever>& lever, bool& flag) {
    if (!lever) return;
    if (lever->rotationX == kEnabledAngle) flag = true;
    else if (lever->rotationX == kDisabledAngle) flag = false;
}

void putLever(const engine::Handle<devices::Lever>& lever, bool enabled, bool& flag) {
    if (lever) lever->SetAngle(enabled ? kEnabledAngle : kDisabledAngle);
    // Set directly, so the new state counts before the next poll and even without a lever.
    flag = enabled;
}

}  // namespace

void room2nuclear::start() { invokeRepeating("Check", kFirstCheck, kCheckEvery); }

void room2nuclear::Check() {
    readLever(AWLever, AWEnabled);
    readLever(OWLever, OWEnabled);
}

void room2nuclear::ChangeState(bool aw, bool ow) {
    putLever(AWLever, aw, AWEnabled);
    putLever(OWLever, ow, OWEnabled);
}

void room2nuclear::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("Check", &room2nuclear::Check);
}

void room2nuclear::describeFields(engine::FieldTable& f) const {
    // The setters turn the levers too, because Check would otherwise read the old angle back over
    // a restored flag.
    f.add("AWEnabled", &room2nuclear::getAWEnabled, &room2nuclear::setAWEnabled);
    f.add("OWEnabled", &room2nuclear::getOWEnabled, &room2nuclear::setOWEnabled);
}

}  // namespace story
