/*
 * Moves the statue by two routes that both end in warp. Check runs on a timer on the statue's own
 * object and picks a destination by chance and distance; Teleport is called with a fixed point and
 * searches the world for the statue. A statue without an agent is not moved by either.
 */
#include "creatures/zev173_teleport.hpp"

#include "creatures/senses.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/core/providers.hpp"
#include "engine/platform/log.hpp"
#include "squad/api/squad_services.hpp"

namespace creatures {

namespace {

// What a warp does: the agent stands at the mesh point nearest the position at once.
void warp(ZEV173AI& statue, engine::Vec3 position) {
    if (statue.agent) statue.agent->warp(position);
}

}  // namespace

void ZEV173Teleport::describeMethods(engine::MethodTable& m) const { m.add("Check", &ZEV173Teleport::Check); }

void ZEV173Teleport::start() { invokeRepeating("Check", kFirstCheck, kCheckSeconds); }

void ZEV173Teleport::Check() {
    engine::World& w = world();
    const int r = w.random().range(0, kSoldierOdds);
    auto* statue = gameObject().getComponent<ZEV173AI>();
    // A boxed or held statue stays put; without this test a check could pull it away from its
    // soldier.
    if (!statue || !statue->canMove || statue->captured) return;
    auto* squad = engine::findProvider<squad::SquadArrivalService>(w);
    if (r == kSoldierDraw && squad && squad->getNtf_spawned()) {
        // The squad's soldiers carry the tag "MTF1".
        if (engine::GameObject* soldier = w.findWithTag("MTF1")) warp(*statue, soldier->transform().position());
        // The soldier's draw uses up this check even when no soldier was found.
        return;
    }
    if (!player) player = findPlayer(w);
    if (!player) return;
    const engine::Vec3 from = player->transform().position();
    if (engine::distance(transform().position(), from) <= kFarFrom) return;
    waypoints.clear();
    selected.clear();
    const engine::Vec3 facing = transform().forward();
    for (engine::GameObject* point : w.findGameObjectsWithTag("ZEV173Teleport"))
        if (engine::dot((point->transform().position() - from).normalized(), facing) > 0) waypoints.emplace_back(point);
    for (const auto& point : waypoints) {
        const float d = engine::distance(point->transform().position(), from);
        if (d > kNearest && d < kFarthest) selected.push_back(point);
    }
    // The pick below needs at least one entry to index.
    if (selected.empty()) return;
    const int pick = w.random().range(0, static_cast<int>(selected.size()));
    warp(*statue, selected[static_cast<std::size_t>(pick)]->transform().position());
}

void ZEV173TeleportTarget::Teleport(engine::Transform* point, bool copyRotation) {
    if (!point) {
        engine::logError(kNoPoint);
        return;
    }
    auto* statue = world().findObjectOfType<ZEV173AI>();
    if (!statue) return;
    warp(*statue, point->position());
    if (copyRotation) statue->transform().setRotation(point->rotation());
}

}  // namespace creatures
