#include "world/triggers/time_disabler.hpp"

#include "engine/core/game_object.hpp"

namespace world {

void TimeDisabler::StartTimer() {
    if (disabled) return;
    gameObject().setTag("Untagged");
    // A timed call rather than a routine: the culling deactivates rooms every few
    // seconds, and a routine would end with its room and leave the point untagged for good.
    invoke("RestoreTagLater", 30);
    disabled = true;
}

void TimeDisabler::RestoreTagLater() {
    if (!disabled) return;
    gameObject().setTag(kTeleportPointTag);
    disabled = false;
}

void TimeDisabler::describeMethods(engine::MethodTable& m) const { m.add("RestoreTagLater", &TimeDisabler::RestoreTagLater); }

}  // namespace world
