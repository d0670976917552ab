/*
 * Moves a room from a looping guard sound to a ghost sound that repeats without end. The event
 * state picks the half: at 0 the guard loops until the player's entry sets 1, and at 1 PlaySound
 * runs and books its own next call. Both ways into state 1 book the first call through ghostLater.
 */
#include "events/room2toilets.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "creatures/senses.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_object.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {

void room2toilets::firstActivation() {
    // The draw gives 0 or 1, one chance in two for each; a room already at 1 keeps its ghost.
    if (getEventState() == 0) setEventState(world().random().range(0, 2));
    if (const content::GameModSounds* s = sounds()) {
        guard = s->SuicideGuard;
        ghost = content::LoadFiles::GetClip(s->ZEVJoke, "789J");
    }
    if (getEventState() == 0) {
        if (thisSource) {
            thisSource->setLoop(true);
            thisSource->setClip(creatures::clipAt(guard, 0));
            thisSource->play();
        }
    } else if (getEventState() == kGhost) {
        ghostLater(3, 6);
    }
}

void room2toilets::ghostLater(float lo, float hi) { invoke("PlaySound", world().random().range(lo, hi)); }

void room2toilets::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other) || getEventState() != 0) return;
    if (thisSource) {
        thisSource->setLoop(false);
        // A catalogue with fewer guard clips plays nothing here.
        thisSource->setClip(creatures::clipAt(guard, 1));
        thisSource->play();
    }
    // Turns away later entries, which would each start another chain of ghost sounds.
    setEventState(kGhost);
    ghostLater(3, 6);
}

// The achievement depends on distance alone, so it is granted even without a ghost clip. A 4 s
// clip puts the next call 7 to 10 s after this one, so plays don't overlap.
void room2toilets::PlaySound() {
    if (!player) player = player::playerObject(world());
    if (player && buttghost &&
        engine::distance(player->transform().position(), buttghost->transform().position()) < kAchievementReach)
        if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world())) achievements->GetAchievement("789");
    if (buttghost && ghost) buttghost->playOneShot(ghost);
    // Without a ghost clip the pause is the bare 3 to 6 s.
    const float length = ghost ? ghost->length() : 0;
    ghostLater(length + 3, length + 6);
}

void room2toilets::describeMethods(engine::MethodTable& m) const { m.add("PlaySound", &room2toilets::PlaySound); }

EventScript room2toilets::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& t = host.addComponent<room2toilets>();
                t.thisSource = sourceOf(host, "Guard");
                t.buttghost = sourceOf(host, "Ghost");
            }};
}

}  // namespace events
