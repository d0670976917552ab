/*
 * Runs two linked copies of a corridor that loops the player back. Entering a copy's volume hands
 * its door states to the partner, books the reset of both copies' animators, moves the player,
 * swaps the two swap objects and then raises the pass count. The count lives in the room's level
 * object, which both copies share, so a pass through either one advances the same number. On start
 * the lasting changes are rebuilt from that count, while the one-time effects are left alone.
 */
#include "events/room2storage.hpp"

#include <string_view>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "content/lookup/resources_manager.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "events/chamber_parts.hpp"
#include "events/event_frame.hpp"
#include "frontend/api/frontend_services.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "player/api/player_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
namespace {

// Case-sensitive and true for a match at any place, so "doc" also finds names with "docStrange" in
// them.
bool contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// The item record of a catalogue template; the template itself stays in the catalogue.
items::ItemScript* itemOf(engine::World& w, const engine::TemplatePtr& templ) {
    return templ ? w.prototypeOf(templ).getComponent<items::ItemScript>() : nullptr;
}

}  // namespace

// Both positions are read before either object moves. With this one at x 0 and its partner at x
// 10, this one goes to 10 and the partner is handed the stored 0; read after the move, it would be
// handed 10 and stay put. SecondSwap doesn't call back, so a swap runs once.
void room2storageSwap::Swap() {
    if (!second) return;
    toTeleport = second->transform().position();
    const engine::Vec3 own = transform().position();
    transform().setPosition(toTeleport);
    second->SecondSwap(own);
}

void room2storageSwap::SecondSwap(engine::Vec3 position) { transform().setPosition(position); }

void room2storageSwap::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().getComponent<items::ItemScript>()) other.transform().setParent(&transform(), true);
}

void room2storage::describeMethods(engine::MethodTable& m) const {
    m.add("ResetDoorAnimators", &room2storage::ResetDoorAnimators);
}

// Without a level object the count reads 0 and can't be stored, so each pass works out 1 again and
// none of the counted changes happen.
int room2storage::passCount() const { return lo ? lo->getEventState() : 0; }

void room2storage::findDoors() {
    if (!door.empty()) return;
    for (const auto& point : doorPoints)
        if (devices::DoorScript* d = nearestDoor(world(), point.get())) door.emplace_back(d);
}

void room2storage::start() {
    findDoors();
    RestoreCorridorState();
}

// Uses thresholds where AdvancePassCount uses exact counts, because a load can land on any number:
// 30 shows the floor decal and the corpse and starts the sound, but not the decals. The test for
// 50 has to follow the one for 25, as it hides the corpse that one shows.
void room2storage::RestoreCorridorState() {
    const int n = passCount();
    if (n >= 10) show(floorDecal);
    if (n >= 25) show(corpse);
    if (n >= 35) show(decals);
    if (n >= 50) {
        show(corpseRot);
        show(corpse, false);
    }
    if (n >= 26) startCorpseSound();
}

void room2storage::startCorpseSound() {
    if (!corpse970) return;
    corpse970->setLoop(true);
    // With no active sound catalogue, the source plays whatever clip it already holds.
    if (const content::GameModSounds* s = devices::activeSounds(world())) corpse970->setClip(content::LoadFiles::GetClip(s->ZEV970, "Corpse"));
    corpse970->play();
}

void room2storage::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    handDoorsOver();
    // Each copy resets only its own doors, so both need the call. It comes after handDoorsOver(),
    // which raises the animator speeds that the reset brings back to 1.
    if (second) second->Anim();
    Anim();
    putBack(other.gameObject());
    if (swap) swap->Swap();
    AdvancePassCount();
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world())) achievements->GetAchievement("970");
}

// The partner's doors take this copy's states and this copy's shut; both snap there at once and silently.
void room2storage::handDoorsOver() {
    findDoors();
    if (!second) return;
    second->findDoors();
    // An index past the end of either list gives null and that side is skipped; script() sets one
    // door point per copy, so index 1 usually finds nothing. If this copy's door is open and the
    // partner's shut, the partner's ends open and this one shut.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCarriedDoors); ++i) {
        devices::DoorScript* own = i < door.size() ? door[i].get() : nullptr;
        devices::DoorScript* theirs = i < second->door.size() ? second->door[i].get() : nullptr;
        if (theirs && own) {
            theirs->opened = own->opened;
            theirs->played = true;
        }
        if (theirs && theirs->anim) theirs->anim->speed = kSnapSpeed;
        if (own) {
            own->opened = false;
            own->played = true;
            if (own->anim) own->anim->speed = kSnapSpeed;
        }
    }
}

// The raised speed has to last long enough for the animators to reach the new state, so it is
// taken back after kSnapSeconds and not in the same call.
void room2storage::Anim() { invoke("ResetDoorAnimators", kSnapSeconds); }

void room2storage::ResetDoorAnimators() {
    for (const auto& d : door)
        if (d && d->anim) d->anim->speed = 1;
}

// The player keeps their height and their distance along the corridor from
// this copy's volume, measured now from the marker.
void room2storage::putBack(engine::GameObject& player) {
    // Works in the parent's space, so a turned room needs no special case, but the marker must
    // share this copy's parent. With the copy at z 10, the player at z 12 and the marker at z -20,
    // along is 2 and the player lands at z -18. The sideways offset is dropped for the marker's x.
    engine::Transform* parent = transform().parent();
    if (!parent || !toTeleport) return;
    const engine::Vec3 local = parent->inverseTransformPoint(player.transform().position());
    const engine::Vec3 marker = toTeleport->transform().localPosition();
    const float along = local.z - transform().localPosition().z;
    player.transform().setPosition(parent->transformPoint({marker.x, local.y, marker.z + along}));
}

// The count rises by one a pass, so each case fires once on the way up. From 50 on, the same two
// show calls repeat on each pass and change nothing further.
void room2storage::AdvancePassCount() {
    const int n = passCount() + 1;
    if (lo) lo->setEventState(n);
    engine::World& w = world();
    if (n >= 50) {
        show(corpseRot);
        show(corpse, false);
    } else {
        switch (n) {
            case 2: loseAnItem(); break;
            case 5:
                if (auto* health = engine::findProvider<player::HealthService>(w)) health->setInjuries(health->getInjuries() + 0.3f);
                break;
            case 10: show(floorDecal); break;
            case 14: shuffleDocuments(); break;
            case 18: show(docStrange); break;
            case 25: show(corpse); break;
            case 30:
                // The loss comes first, so the documents handed over next can't be the item drawn.
                loseAnItem();
                handOverStrangeDocuments();
                break;
            case 35: show(decals); break;
            case 40:
                if (const content::GameModSounds* s = devices::activeSounds(w))
                    devices::playOnPlayer(w, content::LoadFiles::GetClip(s->RadioFranklinSFX, "franklin4"));
                break;
            default: break;
        }
    }
    // The sound starts one pass after the corpse appears at 25, in step with the threshold in
    // RestoreCorridorState().
    if (n == 26) startCorpseSound();
}

// A slot drawn from the whole grid; an empty one loses nothing.
void room2storage::loseAnItem() {
    auto* inventory = world().findObjectOfType<items::Inventory>();
    if (!inventory || inventory->ics.empty()) return;
    // The upper bound is not drawn, so the index stays valid; the empty check above keeps the
    // range from being empty.
    const auto at = static_cast<std::size_t>(world().random().range(0, static_cast<int>(inventory->ics.size())));
    if (items::CellScript* slot = inventory->ics[at].get(); slot && slot->used) slot->DeleteItem();
}

// Each document held goes, and every document of the catalogue may come in its
// place; one that lands in a later slot is met again and goes the same way.
void room2storage::shuffleDocuments() {
    engine::World& w = world();
    auto* inventory = w.findObjectOfType<items::Inventory>();
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    if (!inventory) return;
    // Indexes and re-reads the size each round, since AddItem works on the same inventory during
    // the walk. With twelve document templates in the catalogue, each document removed brings back
    // two on average; with no catalogue, documents are only removed.
    for (std::size_t i = 0; i < inventory->ics.size(); ++i) {
        items::CellScript* slot = inventory->ics[i].get();
        if (!slot || !slot->used || !contains(slot->name, "doc")) continue;
        slot->DeleteItem();
        if (!catalogue) continue;
        for (const engine::TemplatePtr& templ : catalogue->Objects) {
            if (!templ || !contains(templ->name, "doc")) continue;
            if (w.random().range(0, kDocumentDraws) != 1) continue;
            if (items::ItemScript* item = itemOf(w, templ)) inventory->AddItem(*item);
        }
    }
}

void room2storage::handOverStrangeDocuments() {
    engine::World& w = world();
    auto* inventory = w.findObjectOfType<items::Inventory>();
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    if (!inventory || !catalogue) return;
    for (const engine::TemplatePtr& templ : catalogue->Objects)
        if (templ && contains(templ->name, "docStrange"))
            if (items::ItemScript* item = itemOf(w, templ)) inventory->AddItem(*item);
}

EventScript room2storage::script() {
    return {true, [](engine::GameObject& host, engine::GameObject& room) {
                auto* identity = room.getComponent<customrooms::LevelObjectService>();
                auto swapOf = [&](const char* name) -> room2storageSwap* {
                    engine::GameObject* o = partOf(host, name);
                    return o ? &o->addComponent<room2storageSwap>() : nullptr;
                };
                room2storageSwap* swaps[2] = {swapOf("SwapA"), swapOf("SwapB")};
                // Linked only as a pair: a lone swap object keeps a null partner and its Swap()
                // does nothing.
                if (swaps[0] && swaps[1]) {
                    swaps[0]->second = swaps[1];
                    swaps[1]->second = swaps[0];
                }
                // What the swap objects carry goes with them.
                for (auto [crate, swap] : {std::pair{"SwapCrateA", swaps[0]}, {"SwapCrateB", swaps[1]}})
                    if (engine::GameObject* o = partOf(host, crate); o && swap) o->transform().setParent(&swap->transform(), true);
                room2storage* copies[2] = {};
                const char* names[2][3] = {{"CopyA", "ReturnA", "DoorPointA"}, {"CopyB", "ReturnB", "DoorPointB"}};
                for (int i = 0; i < 2; ++i) {
                    engine::GameObject* o = partOf(host, names[i][0]);
                    if (!o) continue;
                    auto& copy = o->addComponent<room2storage>();
                    copy.lo = identity;
                    copy.toTeleport = partOf(host, names[i][1]);
                    if (engine::GameObject* point = partOf(host, names[i][2])) copy.doorPoints.emplace_back(point);
                    copy.swap = swaps[i];
                    // Both copies look up the same parts, so whichever one reaches a count changes
                    // what the other shows too.
                    copy.floorDecal = partOf(host, "FloorDecal");
                    copy.corpse = partOf(host, "Corpse");
                    copy.corpseRot = partOf(host, "CorpseRot");
                    copy.decals = partOf(host, "Decals");
                    copy.docStrange = partOf(host, "DocStrange");
                    copy.corpse970 = sourceOf(host, "Corpse970");
                    copies[i] = &copy;
                }
                // With one copy absent, the other still puts the player back and counts, but
                // carries no doors over.
                if (copies[0] && copies[1]) {
                    copies[0]->second = copies[1];
                    copies[1]->second = copies[0];
                }
            }};
}

}  // namespace events
