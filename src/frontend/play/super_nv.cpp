/*
 * Keeps name-and-distance labels over the figures near the player. The overlay counts down one
 * tick at a time, and when it reaches zero refresh() destroys the old labels and clones new ones
 * from the template. Each clone gets this same component with `spawned` set, and start() reads
 * that flag to choose which repeating tick the copy runs. A label then rewrites its own text,
 * measuring from the player to a marker object that refresh() made for it.
 */
#include "frontend/play/super_nv.hpp"

#include <cmath>

#include "creatures/api/creature_services.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/graphic.hpp"
#include "events/api/event_services.hpp"

namespace frontend {

long long roundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return static_cast<long long>(down) + 1;
    if (rest < 0.5) return static_cast<long long>(down);
    // Only an exact half gets here. Since floor is used, -2.5 gives -3 with a rest of 0.5, and odd
    // -3 moves up to -2.
    const auto even = static_cast<long long>(down);
    return even % 2 == 0 ? even : even + 1;
}

void supernv::describeMethods(engine::MethodTable& m) const {
    m.add("OverlayTick", &supernv::OverlayTick);
    m.add("LabelTick", &supernv::LabelTick);
}

void supernv::start() {
    // refresh() sets `spawned` just after adding the component, so the choice here depends on
    // start() running later than that.
    if (spawned) {
        invokeRepeating("LabelTick", 0, kTickSeconds);
    } else {
        time = kRefreshSeconds;
        invokeRepeating("OverlayTick", 0, kTickSeconds);
    }
}

// Labels from before the overlay was hidden come back as they were, and a full countdown passes
// before they are rebuilt.
void supernv::onEnable() {
    if (spawned) return;
    for (auto& label : textSpawned)
        if (label) label->setActive(true);
    time = kRefreshSeconds;
}

void supernv::onDisable() {
    if (spawned) return;
    for (auto& label : textSpawned)
        if (label) label->setActive(false);
}

engine::GameObject* supernv::findPlayer() {
    if (!player) player = world().findWithTag("Player");
    return player.get();
}

void supernv::OverlayTick() {
    // While the overlay is hidden its countdown stands still.
    if (!gameObject().activeInHierarchy()) return;
    findPlayer();
    // Counted down before it is shown: from 6 the text runs 5 to 0, and the tick that shows 0 also
    // rebuilds the labels.
    --time;
    if (auto* countdown = gameObject().getComponent<engine::ui::Text>())
        countdown->text = "REFRESHING DATA IN\n" + engine::text::formatInt(time) + "\nSECONDS";
    if (time > 0) return;
    refresh();
    time = kRefreshSeconds;
}

void supernv::refresh() {
    engine::World& w = world();
    for (auto& label : textSpawned) {
        if (!label) continue;
        // The marker is an object of its own, so it has to be destroyed along with its label or
        // one would be left behind at each refresh.
        if (auto* own = label->getComponent<supernv>(); own && own->attached) w.destroy(*own->attached);
        w.destroy(*label);
    }
    textSpawned.clear();
    // The old labels are already gone here, so without a player or a template the overlay simply
    // has none.
    if (!player || !textSpawn) return;
    const engine::Vec3 from = player->transform().position();
    for (creatures::NPCService* figure : w.findObjectsOfType<creatures::NPCService>()) {
        const engine::Vec3 at = engine::componentOf(figure)->transform().position();
        if (engine::distance(at, from) >= kReach) continue;
        // The marker does not move with the figure: until the next refresh the label's distance
        // changes only as the player moves.
        engine::GameObject& marker = w.createObject("NVMarker");
        marker.transform().setPosition(at);
        engine::GameObject& label = w.instantiate(textSpawn, parent ? &parent->transform() : nullptr);
        label.setActive(true);
        auto& own = label.addComponent<supernv>();
        own.spawned = true;
        own.attached = &marker;
        own.npcName = figure->getNPCName();
        if (auto* follow = label.getComponent<events::TttService>()) follow->setObjectToFollow(&marker);
        textSpawned.push_back(&label);
    }
}

void supernv::LabelTick() {
    if (!gameObject().activeInHierarchy()) return;
    findPlayer();
    auto* line = gameObject().getComponent<engine::ui::Text>();
    if (!line || !player || !attached) return;
    const double far = engine::distance(player->transform().position(), attached->transform().position());
    line->text = npcName + "\n" + engine::text::formatInt(roundHalfEven(far)) + " m";
}

}  // namespace frontend
