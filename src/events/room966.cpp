/*
 * At activation with event state 0, blacks the screen out for three seconds, plays the light sound
 * and places a creature at the markers script() collected, then sets the state to 1. With another
 * state it only removes its own component.
 */
#include "events/room966.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/resources_manager.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "player/api/player_services.hpp"

namespace events {

void room966::firstActivation() {
    if (getEventState() == 0) {
        if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->EnableBlackScreenForTime(3);
        if (const content::GameModSounds* s = sounds()) devices::playOnPlayer(world(), s->LightSFX);
        if (!zev966)
            if (auto* catalogue = world().findObjectOfType<content::ResourcesManager>()) zev966 = catalogue->GetObject(kCreature);
        for (const auto& point : points)
            if (point && zev966) world().instantiate(zev966, point->transform().position(), engine::Quat::identity());
        setEventState(1);
    }
    world().destroy(*this);
}

EventScript room966::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& room = host.addComponent<room966>();
                // Numbers must run from 1 without a gap: with Spawn1, Spawn2 and Spawn4 the loop
                // stops at 3 and Spawn4 is not used.
                for (int i = 1; engine::GameObject* o = partOf(host, "Spawn" + std::to_string(i)); ++i) room.points.push_back(o);
            }};
}

}  // namespace events
