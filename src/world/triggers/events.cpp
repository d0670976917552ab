/*
 * Acts on the player's entry, either by firing a one-shot event or by granting an achievement.
 */
#include "world/triggers/events.hpp"
#include "engine/core/providers.hpp"

#include "engine/core/world.hpp"
#include "frontend/api/frontend_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace world {

void Events::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) StartEvent();
}

void Events::StartEvent() {
    if (done_) return;
    done_ = true;
    // The draw is 0 to 10, so 0 to 5 pass. Type 1 short-circuits and draws nothing. A failed roll
    // still uses the trigger up.
    const bool happens = type == 1 || world().random().range(0, 11) <= 5;
    if (happens && Event) Event->setActive(true);
    world().destroy(*this);
}

void AchievementTrigger::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world())) achievements->GetAchievement(Achievement);
}

}  // namespace world
