/*
 * Gives a warning once: start() fits the clip, the player's entry shows the object, plays the
 * sound and records the state, and a coroutine removes the trigger after the clip. The event state
 * links one start of the room to the next, since start() removes the trigger when it finds
 * kWarned.
 */
#include "events/testroom.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "events/event_frame.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {

void testroom::start() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (const content::GameModSounds* s = devices::activeSounds(world()); s && source)
        source->setClip(content::LoadFiles::GetClip(s->ZEV079, "TestroomWarning"));
    if (lv && lv->getEventState() == kWarned) world().destroy(gameObject());
}

void testroom::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    show(eventObject);
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->play();
    // Recorded at once and not after the clip, so the warning counts as given even if the wait
    // below is cut short.
    if (lv) lv->setEventState(kWarned);
    startRoutine(RemoveAfterWarningRoutine());
}

engine::Routine testroom::RemoveAfterWarningRoutine() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    // Without a warning clip there is nothing to wait for.
    co_await engine::WaitForSeconds{source && source->clip() ? source->clip()->length() : 0.0f};
    world().destroy(gameObject());
}

EventScript testroom::script() {
    return {false, [](engine::GameObject& host, engine::GameObject& room) {
                // A spatial blend of 0 makes the sound plain 2D, equally loud wherever the player
                // stands.
                host.addComponent<engine::AudioSource>().setSpatialBlend(0);
                auto& warning = host.addComponent<testroom>();
                warning.lv = room.getComponent<customrooms::LevelObjectService>();
                // What the warning shows stays when the trigger goes: it belongs to the room.
                if (engine::GameObject* shown = partOf(host, "Warning")) {
                    shown->transform().setParent(&room.transform(), false);
                    warning.eventObject = shown;
                }
            }};
}

}  // namespace events
