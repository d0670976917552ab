/*
 * Shuts a door behind the first thing that enters the volume and clears the guard's need to exit;
 * once the guard's getTimepl() is true, update() turns the volume's box from a trigger into a
 * solid collider. On entry a missing door or guard is skipped and the rest still runs.
 */
#include "world/intro/trigger_behind_door.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/collider.hpp"
#include "story/api/intro_services.hpp"

namespace world {

void TriggerBehindDoor::onTriggerEnter(engine::Collider&) {
    if (playedcloseddoor) return;
    if (story::IntroDoorService* door = Door.get()) {
        const auto& slams = door->getClosedoor();
        // With no slam clips the door still closes, only without a sound from here.
        if (!slams.empty()) {
            const engine::AudioClipPtr& slam = slams[world().random().range(0, static_cast<int>(slams.size()))];
            if (auto* source = engine::componentOf(door)->gameObject().getComponent<engine::AudioSource>()) {
                source->setClip(slam);
                source->play();
            }
        }
        door->Close();
        door->setNeedToClose(true);
    }
    if (guard1) guard1->setNeedToExit(false);
    // Set even when the door or guard is missing, so later entries do nothing.
    playedcloseddoor = true;
}

void TriggerBehindDoor::update() {
    if (!guard1 || !guard1->getTimepl()) return;
    if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setIsTrigger(false);
}

}  // namespace world
