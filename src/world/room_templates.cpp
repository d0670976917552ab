/*
 * Holds the hub's start-up, pop-up line, drink lookup and hiding timer. start binds the shared
 * sounds and sets the disease tick going. The pop-up and the hiding timer are named routines, so
 * each can be stopped by its name. Hiding spans several calls: RunHiding starts the timer near a
 * creature, the timer raises stopHiding, and a later RunHiding shows the warning and lowers it
 * again.
 */
#include "world/room_templates.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/graphic.hpp"
#include "creatures/api/creature_services.hpp"

namespace world {

void RoomTemplates::awake() {
    // A seed set beforehand is kept. A drawn one is at least 1111111, so it can never be mistaken
    // for the 0 that asks for a draw.
    if (GeneratorSeed == 0) GeneratorSeed = world().random().range(1111111, 9999999);
}

void RoomTemplates::start() {
    if (auto* files = world().findObjectOfType<content::LoadFiles>()) {
        const content::GameModSounds& sounds = files->SelectedMod.sounds;
        failed = sounds.ButtonFailed;
        keyentered = sounds.KeyCardUse;
        keyfailed = sounds.KeyCardFailed;
        pressed = sounds.ButtonUse;
        open173 = sounds.OpenDoorFastSFX;
        if (stopHidingSource) stopHidingSource->setClip(content::LoadFiles::GetClip(sounds.HorrorSFX, "Horror15"));
    }
    invokeRepeating("DiseaseTick", 0.5f, 0.5f);
}

// The repeating call in start finds the method by this string, so both spellings must stay the
// same.
void RoomTemplates::describeMethods(engine::MethodTable& m) const { m.add("DiseaseTick", &RoomTemplates::DiseaseTick); }

void RoomTemplates::ShowText(std::string_view text) {
    if (showText) showText->text = std::string(text);
    // Only the latest line's clear may empty the pop-up: an older one would cut the new line short.
    stopRoutine("HidePopupTextLater");
    // A line shown 3 s after another stays until second 8, its own full five seconds.
    startRoutine("HidePopupTextLater", HidePopupTextLater());
}

engine::Routine RoomTemplates::HidePopupTextLater() {
    co_await engine::WaitForSeconds{kPopupSeconds};
    if (showText) showText->text.clear();
}

// The list keeps ownership of the drink; the pointer is good only while its entry stays in zev294.
items::ZEV294CupsType* RoomTemplates::getCup(std::string_view name) const {
    const std::string wanted = engine::text::toLowerAscii(name);
    for (const auto& cup : zev294) {
        if (!cup) continue;
        for (const std::string& n : cup->names)
            if (engine::text::toLowerAscii(n) == wanted) return cup.get();
    }
    return nullptr;
}

void RoomTemplates::RunHiding() {
    engine::World& w = world();
    if (stopHiding) {
        w.setTimeScale(1);
        // A timer still waiting from another call could otherwise raise the flag again after it is
        // lowered below.
        stopRoutine("stopHidingTimer");
        ShowText("STOP HIDING");
        if (stopHidingSource) stopHidingSource->play();
        stopHiding = false;
        return;
    }
    auto* statue = engine::findProvider<creatures::ZEV173AIService>(w);
    auto* old = engine::findProvider<creatures::ZEV106AIService>(w);
    engine::GameObject* player = w.findWithTag("Player");
    if (!statue || !old || !player) return;
    const engine::Vec3 at = player->transform().position();
    const bool nearStatue = engine::distance(at, engine::componentOf(statue)->transform().position()) < kHidingReach;
    const bool nearOld = engine::distance(at, engine::componentOf(old)->transform().position()) < kHidingReach;
    // The reach is strict: 3.9 units away starts the timer, exactly 4 does not.
    if (nearStatue || nearOld) startRoutine("stopHidingTimer", stopHidingTimer());
}

engine::Routine RoomTemplates::stopHidingTimer() {
    // The wait counts game time, so seconds spent with the game frozen do not add to the 40.
    co_await engine::WaitForSeconds{kHidingSeconds};
    stopHiding = true;
}

}  // namespace world

namespace world {

void RoomTemplates::describeFields(engine::FieldTable& f) const {
    f.add("GeneratorSeed", &RoomTemplates::GeneratorSeed).add("lczlockdown", &RoomTemplates::lczlockdown);
    f.add("roomsCount", &RoomTemplates::roomsCount);
    f.add("roomsFounded", &RoomTemplates::roomsFounded).add("zev895video", &RoomTemplates::zev895video);
    f.add("ZEV1025state", &RoomTemplates::ZEV1025state);
}

}  // namespace world
