/*
 * Starts the creature's countdown from a tunnel volume by zeroing its wait time and turning its
 * timing on.
 */
#include "events/room2tunnel2.hpp"

#include "creatures/zev106_ai.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {

void room2tunnel2::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    auto* creature = world().findObjectOfType<creatures::ZEV106AI>();
    // Nothing is remembered here: another entry before the hunt begins zeroes the wait again.
    if (!creature || creature->getGotoplayer() || creature->getCaptured()) return;
    if (creature->aud2) creature->aud2->setEnabled(true);
    creature->setWaitTime(0);
    creature->setTiming(true);
}

EventScript room2tunnel2::script() {
    return {false, [](engine::GameObject& host, engine::GameObject&) { host.addComponent<room2tunnel2>(); }};
}

}  // namespace events
