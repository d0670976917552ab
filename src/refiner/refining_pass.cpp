// The middle stage of a run: the occupant to the output point, each intake
// item refined on its own by the setting's recipes, what is left carried over.
// Consumed items vanish only when the frame ends, so every item of the intake
// still counts while the pass walks it.
#include "content/lookup/game_mod_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "frontend/play/gm.hpp"
#include "items/apparitions/zev5131.hpp"
#include "items/item_script.hpp"
#include "items/item_world.hpp"
#include "player/api/player_services.hpp"
#include "refiner/recipes.hpp"
#include "refiner/zev914.hpp"

namespace refiner {
namespace {

// A game started without a difficulty plays as the menu's default, Euclid:
// with none, the keycard rules would take a card and give nothing back.
Difficulty difficultyOf(const engine::World& w) {
    const auto* gm = w.findObjectOfType<frontend::GM>(true);
    if (!gm || !(gm->easy || gm->normal || gm->hard)) return {false, true, false};
    return {gm->easy, gm->normal, gm->hard};
}

}  // namespace

void ZEV914::refineIntake() {
    engine::World& w = world();
    const engine::Vec3 out = toSpawn ? toSpawn->transform().position() : transform().position();
    if (engine::GameObject* occupant = Player.get()) {
        if (g == 3 || g == 4)
            if (auto* stamina = engine::findProvider<player::StaminaService>(w)) stamina->SuperMan(true);
        occupant->transform().setPosition(out);
    }
    items::ItemScript* wearable = nullptr;
    items::ItemScript* zev427 = nullptr;
    for (const auto& entry : gameobjects)
        if (items::ItemScript* item = entry.get()) {
            if (isWearable(item->prefab)) wearable = item;
            if (item->prefab == "zev427") zev427 = item;
        }
    const IntakeContext context{wearable ? std::string_view(wearable->prefab) : std::string_view(), zev427 != nullptr,
                                difficultyOf(w)};
    for (const auto& entry : gameobjects)
        if (items::ItemScript* item = entry.get()) {
            ++itemsRefined;
            refineItem(*item, wearable, zev427, context);
        }
    // What is left goes over to the output point too, and falls to the booth's
    // floor with what was made rather than hanging where it was put.
    for (const auto& entry : gameobjects)
        if (items::ItemScript* item = entry.get()) {
            item->transform().setPosition(out);
            items::releaseIntoWorld(item->gameObject());
        }
    gameobjects.clear();
}

void ZEV914::refineItem(items::ItemScript& item, items::ItemScript* wearable, items::ItemScript* zev427,
                        const IntakeContext& context) {
    engine::World& w = world();
    const Refinement r = refine(g, item.prefab, context, [&w](int n) { return items::drawBetween(w.random(), 1, n); });
    if (r.ringsBell) ringBell();
    // An output the game has no item for would take the input and give nothing:
    // the input comes out as it went in.
    for (const std::string& name : r.made)
        if (!items::itemTemplatePtr(w, name)) {
            engine::logError("Cant Spawn in ZEV-914: " + name + "; the " + item.prefab + " comes out unrefined");
            return;
        }
    for (const std::string& name : r.made) SpawnRefinedItem(name);
    if (r.consumesZev427 && zev427) w.destroy(zev427->gameObject());
    if (r.consumesInput) w.destroy(item.gameObject());
    if (r.consumesWearable && wearable) w.destroy(wearable->gameObject());
}

void ZEV914::ringBell() {
    engine::World& w = world();
    if (const content::GameModSounds* sounds = items::activeSounds(w); sounds && aud) aud->playOneShot(sounds->ZEV513Refine);
    if (auto* follower = w.findObjectOfType<items::ZEV5131>(true)) w.destroy(follower->gameObject());
}

}  // namespace refiner
