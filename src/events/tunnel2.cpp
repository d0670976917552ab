/*
 * Chooses a scare at activation and plays it through restore(), whose cases lead into one another:
 * 0 draws and passes to 1 or 3, 1 plays the burst and passes to 2, and 2 shows the steam and
 * removes the script. Case 3 hands over to a coroutine, which removes the script itself at its
 * end.
 */
#include "events/tunnel2.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "player/api/player_services.hpp"
#include "world/culling/enable_disable.hpp"

namespace events {
namespace {

bool statueFree(const creatures::ZEV173AI* statue) { return statue && statue->canMove && !statue->captured; }

}  // namespace

void tunnel2::assignClips() {
    const content::GameModSounds* s = sounds();
    if (!s) return;
    if (LightSwitch) LightSwitch->setClip(s->LightSFX);
    if (ZEV173Rattle) ZEV173Rattle->setClip(content::LoadFiles::GetClip(s->Zev173SFX, "Rattle3"));
    if (TunnelBurst) TunnelBurst->setClip(s->TunnelBurstSFX);
}

void tunnel2::firstActivation() {
    // The clips must be in place before restore(), which plays them and takes the blink's length
    // from the LightSwitch clip.
    assignClips();
    restore(getEventState());
}

void tunnel2::restore(int value) {
    switch (value) {
        case 0:
            type = world().random().range(1, 10);
            // A draw of 4 with a free statue gives the steam; a draw of 4 with a captured statue,
            // or a draw of 8, gives the flicker.
            if (type <= 5 && statueFree(world().findObjectOfType<creatures::ZEV173AI>())) {
                restore(1);
                setEventState(kSteamShown);
            } else {
                restore(3);
            }
            return;
        case 1:
            play(TunnelBurst);
            restore(2);
            return;
        case 2:
            show(smoke1);
            show(smoke2);
            world().destroy(*this);
            return;
        case 3:
            play(LightSwitch);
            if (auto* blink = engine::findProvider<player::BlinkService>(world()))
                blink->setLightBlink(LightSwitch && LightSwitch->clip() ? LightSwitch->clip()->length() : 0);
            startRoutine(StatueRattleRoutine());
            return;
        default: return;
    }
}

engine::Routine tunnel2::StatueRattleRoutine() {
    co_await engine::WaitForSeconds{2};
    play(ZEV173Rattle);
    co_await engine::WaitForSeconds{0.7f};
    // A boxed or frozen statue stays where it is: the warp would pull it out of its containment.
    auto* statue = world().findObjectOfType<creatures::ZEV173AI>();
    // The statue is looked up and tested 2.7 seconds after the flicker began, because it may have
    // been captured during the waits.
    if (statueFree(statue) && statue->agent) statue->agent->warp(transform().position());
    if (auto* culling = world().findObjectOfType<world::Enable_Disable>()) culling->Check();
    world().destroy(*this);
}

void tunnel2::describeFields(engine::FieldTable& f) const {
    // Without this call the fields of the base class would be missing from the table.
    RoomEventScript::describeFields(f);
    f.add("type", &tunnel2::type);
}

EventScript tunnel2::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& t = host.addComponent<tunnel2>();
                t.smoke1 = partOf(host, "Steam1");
                t.smoke2 = partOf(host, "Steam2");
                t.LightSwitch = sourceOf(host, "LightSwitch");
                t.ZEV173Rattle = sourceOf(host, "Rattle");
                t.TunnelBurst = sourceOf(host, "TunnelBurst");
            }};
}

}  // namespace events
