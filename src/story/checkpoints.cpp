/*
 * Handles two checkpoint events: a creature's single appearance and the passage that may bring in
 * the squad. checkpoint1 moves from start() through the timed Wait() to update(), which removes
 * the creature once it is out of sight; the level object's event state keeps it from appearing
 * again. checkpoint2 only passes on whoever enters its trigger.
 */
#include "story/checkpoints.hpp"

#include "customrooms/api/level_object_service.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "frontend/api/frontend_services.hpp"
#include "squad/api/squad_services.hpp"

namespace story {

void checkpoint1::start() {
    if (!lo) lo = gameObject().getComponentInParent<customrooms::LevelObjectService>();
    // A nonzero state means the appearance is spent: creature and checkpoint go before any
    // achievement or animation.
    if (lo && lo->getEventState() != 0) {
        vanish();
        return;
    }
    playedAnim = false;
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world()))
        achievements->GetAchievement("1048");
    if (engine::Animation* anim = zev1048 ? zev1048->getComponentInChildren<engine::Animation>() : nullptr; anim && hi) {
        anim->clip = hi;
        anim->play();
    }
    // Scheduled even when no wave clip could play, because update() does nothing until Wait() has
    // set playedAnim.
    invoke("Wait", kWaveSeconds);
    // Seen from the first frame: a save during the wave keeps it away.
    if (lo) lo->setEventState(1);
}

void checkpoint1::Wait() {
    if (engine::Animation* anim = zev1048 ? zev1048->getComponentInChildren<engine::Animation>() : nullptr; anim && idle) {
        // The clip is added first because the fade looks it up by name.
        anim->addClip(idle);
        anim->crossFade(idle->name, kRestFade);
    }
    playedAnim = true;
}

void checkpoint1::update() {
    if (!playedAnim) return;
    auto* body = zev1048 ? zev1048->getComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
    // A missing creature or renderer counts as unseen, so the checkpoint still removes itself.
    if (!body || !body->isVisible()) vanish();
}

void checkpoint1::vanish() {
    if (zev1048) world().destroy(*zev1048);
    world().destroy(*this);
}

void checkpoint1::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("Wait", &checkpoint1::Wait);
}

// The squad decides whose passage brings it in, and only once.
void checkpoint2::onTriggerEnter(engine::Collider& other) {
    if (auto* arrival = engine::findProvider<squad::SquadArrivalService>(world())) arrival->Arrive(other.gameObject());
}

}  // namespace story
