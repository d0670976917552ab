/*
 * Moves an apparition through a cycle of hiding, appearing, being seen, gliding and resting.
 * AiTick, on a repeating timer, draws at random and calls relocate, which picks a room to appear
 * in and a second one to glide to. From then on update drives it: a sighting rings the bell and
 * schedules BeginWaypoint, and arrival hides it and schedules EndTimer. The flags waitForPlayer,
 * Waypoint and timer carry the stage from one call to the next.
 */
#include "items/apparitions/zev5131.hpp"

#include "content/lookup/load_files.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "items/item_world.hpp"

namespace items {

// The delayed calls below find their methods by these strings, so a renamed method needs its new
// name here and in invoke or invokeRepeating.
void ZEV5131::describeMethods(engine::MethodTable& m) const {
    m.add("AiTick", &ZEV5131::AiTick).add("BeginWaypoint", &ZEV5131::BeginWaypoint).add("EndTimer", &ZEV5131::EndTimer);
}

void ZEV5131::awake() {
    transform().setPosition(kOutOfTheFacility);
    invokeRepeating("AiTick", kTick, kTick);
}

float ZEV5131::DistanceToSelf(const engine::Transform& t) const { return engine::distance(transform().position(), t.position()); }

float ZEV5131::DistanceToPlayer(const engine::Transform& t) const {
    return player ? engine::distance(player->transform().position(), t.position()) : 0.0f;
}

void ZEV5131::AiTick() {
    if (!player) player = playerObject(world());
    // The draw stands first in the condition, so a random number is used up on each tick, even
    // while it rests. relocate uses the player unchecked and relies on this test.
    if (world().random().range(0, kRelocationOdds) == kRelocationDraw && !timer && player) relocate();
}

void ZEV5131::findRoomsAhead(const engine::GameObject* except) {
    waypoints.clear();
    const engine::Vec3 from = player->transform().position();
    const engine::Vec3 facing = transform().forward();
    for (auto* identity : world().findObjectsOfType<customrooms::LevelObjectService>()) {
        if (!identity->getRoom()) continue;
        engine::GameObject& room = engine::componentOf(identity)->gameObject();
        if (&room == except) continue;
        // Directions run from the player, but "ahead" is the apparition's own facing. With the
        // player at the origin and a facing of (0, 0, 1), a room at (3, 0, 4) gives 0.8 and is
        // kept; one at (3, 0, -4) gives -0.8 and is left out, as is one exactly sideways, at 0.
        if (engine::dot((room.transform().position() - from).normalized(), facing) > 0) waypoints.emplace_back(&room);
    }
}

namespace {

// The first of the rooms with the least distance by the key.
template <class Key>
engine::GameObject* nearestRoom(const std::vector<engine::Handle<engine::GameObject>>& rooms, Key key) {
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& room : rooms) {
        if (!room) continue;
        const float d = key(room->transform());
        if (!best || d < bestDistance) best = room.get(), bestDistance = d;
    }
    return best;
}

}  // namespace

// With no room ahead to appear in, or none beyond it to glide to, it stays where it is.
void ZEV5131::relocate() {
    findRoomsAhead(nullptr);
    engine::GameObject* appearance = nearestRoom(waypoints, [this](const engine::Transform& t) { return DistanceToPlayer(t); });
    if (!appearance) return;
    // The second search measures from the apparition, so it has to move before the target is
    // known; the old position is kept to undo that.
    const engine::Vec3 was = transform().position();
    transform().setPosition(appearance->transform().position() + engine::Vec3{0, kRise, 0});
    // Without the exception the room it now stands in would win, being only kRise, 0.5, away.
    findRoomsAhead(appearance);
    engine::GameObject* target = nearestRoom(waypoints, [this](const engine::Transform& t) { return DistanceToSelf(t); });
    if (!target) {
        transform().setPosition(was);
        return;
    }
    waitForPlayer = true;
    way = target;
    const engine::Vec3 to = target->transform().position();
    // Looking at its own height turns it without tilting. This heading also decides which rooms
    // count as ahead next time.
    transform().lookAt({to.x, transform().position().y, to.z});
}

bool ZEV5131::seenByPlayer() {
    const engine::Vec3 from = transform().position();
    const engine::Vec3 towards = player->transform().position() - from;
    auto hit = engine::physics(world()).raycast(engine::Ray{from, towards});
    // The first thing the ray meets must be the player, so a wall between them hides it.
    if (!hit || !hit->collider || !hit->collider->gameObject().compareTag("Player")) return false;
    auto* body = gameObject().getComponentInChildren<engine::SkinnedMeshRenderer>();
    return body && body->isVisible();
}

void ZEV5131::update() {
    if ((waitForPlayer || Waypoint) && mesh) twitch.step(world(), mesh->transform());
    if (waitForPlayer && player && seenByPlayer()) {
        engine::World& w = world();
        const int bell = w.random().range(2, 4);
        if (const content::GameModSounds* sounds = activeSounds(w))
            playOnPlayer(w, content::LoadFiles::GetClip(sounds->ZEV513Bell, "Bell" + std::to_string(bell)));
        invoke("BeginWaypoint", kRingWait);
        // Lowered at once, so that one appearance rings only once.
        waitForPlayer = false;
    }
    if (!Waypoint) return;
    // The target room may have gone during the glide; it then stops where it is, without a rest.
    if (!way) {
        Waypoint = false;
        return;
    }
    transform().setPosition(engine::moveTowards(transform().position(), way->transform().position(),
                                                kGlideSpeed * world().time().deltaTime));
    if (DistanceToSelf(way->transform()) < kArrival) {
        transform().setPosition(kOutOfTheFacility);
        timer = true;
        invoke("EndTimer", kRest);
        Waypoint = false;
    }
}

void ZEV5131::BeginWaypoint() { Waypoint = true; }

void ZEV5131::EndTimer() { timer = false; }

}  // namespace items
