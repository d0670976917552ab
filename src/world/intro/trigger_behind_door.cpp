#include "world/intro/trigger_behind_door.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "world/services/story.hpp"

namespace world {

void TriggerBehindDoor::onTriggerEnter(engine::Collider&) {
    if (playedcloseddoor) return;
    if (IntroDoorService* door = Door.get()) {
        const auto& slams = door->closedoor;
        if (!slams.empty()) {
            const engine::AudioClipPtr& slam = slams[world().random().range(0, static_cast<int>(slams.size()))];
            if (auto* source = door->gameObject().getComponent<engine::AudioSource>()) {
                source->setClip(slam);
                source->play();
            }
        }
        door->Close();
        door->needtoclose = true;
    }
    if (guard1) guard1->needtoexit = false;
    playedcloseddoor = true;
}

void TriggerBehindDoor::update() {
    if (!guard1 || !guard1->timepl) return;
    if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setIsTrigger(false);
}

}  // namespace world
