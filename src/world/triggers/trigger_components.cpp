/*
 * Switches a list of components, or one object, on at the player's entry and off at the exit.
 * Crossings are not counted, so the latest one decides, and the scene's own state holds until the
 * first.
 */
#include "world/triggers/trigger_components.hpp"

#include "engine/core/game_object.hpp"
#include "world/triggers/player_tag.hpp"

namespace world {
namespace {
void switchAll(const std::vector<engine::Handle<engine::Component>>& components, bool on) {
    for (const auto& c : components)
        if (c) c->setEnabled(on);
}
}  // namespace

void TriggerComponents::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) switchAll(components, true);
}

void TriggerComponents::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) switchAll(components, false);
}

void TriggerGameObjects::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other) && gObject) gObject->setActive(true);
}

void TriggerGameObjects::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other) && gObject) gObject->setActive(false);
}

}  // namespace world
