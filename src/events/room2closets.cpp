/*
 * Runs the scene from a table of named steps, where a row gives its event state, its action, the
 * step to follow and the wait before it. script() fills the sources by position, assignClips()
 * gives them clips by the same positions, and steps() plays them by number, so the three must
 * agree. restores() maps a saved event state to the step to resume.
 */
#include "events/room2closets.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "creatures/zev173_teleport.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "player/api/player_services.hpp"

namespace events {

using content::LoadFiles;

void room2closets::assignClips() {
    const content::GameModSounds* s = sounds();
    if (!s) return;
    // Clip i goes to source i, in the order of the names in script(). The loop counts by sources,
    // so a new source needs a clip here too, or the index runs past the end.
    const std::array clips{LoadFiles::GetClip(s->HorrorSFX, "Horror0"),     LoadFiles::GetClip(s->StoreRoomSFX, "Escape1"),
                           LoadFiles::GetClip(s->StoreRoomSFX, "Escape2"),  LoadFiles::GetClip(s->NeckSnapSFX, "NeckSnap2"),
                           LoadFiles::GetClip(s->NeckSnapSFX, "NeckSnap1"), s->Intro173VentSFX};
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (sources[i]) sources[i]->setClip(clips[i]);
}

std::vector<EventStep> room2closets::steps() {
    auto swapFigures = [this] {
        show(AliveDead[0], false);
        show(AliveDead[1]);
    };
    return {
        {"start", 1, [this] { show(AliveDead[0]); play(sources[1]); }, "waitsc1", StepWait::clipOf(sources[1])},
        {"waitsc1", 2, [this] { play(sources[5]); play(sources[2]); }, "waitsc2", StepWait::clipOf(sources[2])},
        {"waitsc2", 3,
         [this] {
             // The black screen lasts 3 s and the next step comes after 1 s, so the figures are
             // swapped with 2 s of darkness left and the second snap, 0.3 s later, still falls in
             // the dark.
             play(sources[0]);
             if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->EnableBlackScreenForTime(3);
         },
         "teleport173", StepWait::after(1)},
        {"teleport173", 4,
         [this, swapFigures] {
             if (auto* target = gameObject().getComponent<creatures::ZEV173TeleportTarget>())
                 target->Teleport(zev173Teleport ? &zev173Teleport->transform() : nullptr, true);
             play(sources[3]);
             swapFigures();
         },
         "neck1", StepWait::after(0.3f)},
        // The clean-up waits for the sting begun two steps earlier, not for this snap.
        {"neck1", 5, [this] { play(sources[4]); }, "endEvent", StepWait::clipOf(sources[0])},
        {"endEvent", kFinished,
         [this] {
             // AliveDead[1] is not destroyed here. The event goes last, as the lines before it
             // read its members.
             for (auto& source : sources)
                 if (engine::GameObject* o = objectOf(source)) world().destroy(*o);
             if (AliveDead[0]) world().destroy(*AliveDead[0]);
             if (zev173Teleport) world().destroy(*zev173Teleport);
             if (auto* target = gameObject().getComponent<creatures::ZEV173TeleportTarget>()) world().destroy(*target);
             world().destroy(*this);
         },
         "", StepWait::none()},
    };
}

std::vector<EventRestore> room2closets::restores() {
    // A saved number resumes at the step that carries it, which then runs again. The swap belongs
    // to step 4, so resuming at 5 without the action in that row would leave the living figures
    // up.
    return {
        {{0, 1}, nullptr, "start"},
        {{2}, nullptr, "waitsc1"},
        {{3}, nullptr, "waitsc2"},
        {{4}, nullptr, "teleport173"},
        {{5}, [this] { show(AliveDead[0], false); show(AliveDead[1]); }, "neck1"},
        {{kFinished}, nullptr, "endEvent"},
    };
}

EventScript room2closets::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& event = host.addComponent<room2closets>();
                host.addComponent<creatures::ZEV173TeleportTarget>();
                const char* names[] = {"Horror", "Escape1", "Escape2", "NeckSnap2", "NeckSnap1", "Vent"};
                for (std::size_t i = 0; i < event.sources.size(); ++i) event.sources[i] = sourceOf(host, names[i]);
                event.AliveDead = {partOf(host, "Alive"), partOf(host, "Dead")};
                event.zev173Teleport = partOf(host, "zev173Teleport");
            }};
}

}  // namespace events
