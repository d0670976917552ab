/*
 * Ends a run in three steps, each starting the next. Show darkens the level, reveals the panel and
 * starts PlayEndingClip, which waits, plays the clip chosen by the ending's number and starts
 * ShowStatistics; that waits again, fills in the text and reveals the menu. The objects and
 * services involved may be absent, in which case their part is skipped or counted as zero.
 */
#include "frontend/play/end_screen.hpp"

#include "frontend/achievements/achievements_menu.hpp"

#include <algorithm>

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/api/frontend_services.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/play/placeholders.hpp"
#include "refiner/api/refiner_services.hpp"
#include "world/music/ambience.hpp"
#include "world/room_templates.hpp"

namespace frontend {

void EndScreen::Show(int ending) {
    // Nothing here clears the flag, so one EndScreen serves one run. A second pass would start
    // another chain of routines over the same text and menu.
    if (shown_) return;
    shown_ = true;
    engine::World& w = world();
    applyModArt(w, art);
    // Without a LoadFiles, the sound and clips already set on this component stay in use.
    if (const auto* files = w.findObjectOfType<content::LoadFiles>()) {
        if (endSound) endSound->setClip(files->SelectedMod.sounds.LightSFX);
        clips = files->SelectedMod.sounds.endings;
    }
    if (auto* achievements = engine::findProvider<AchievementsService>(w)) {
        const auto* console = w.findObjectOfType<ConsoleState>();
        // The "console" achievement rewards a run without the console; a missing ConsoleState
        // counts as not used.
        if (!console || !console->console_used) achievements->GetAchievement("console");
        achievements->GetAchievement("055");
    }
    // The zone ambience and the music end with their player.
    if (auto* ambience = w.findObjectOfType<world::Ambience>()) w.destroy(ambience->gameObject());
    if (rooms) rooms->setActive(false);
    if (Objects) Objects->setActive(false);
    if (ES) ES->setActive(true);
    if (input) input->setActive(false);
    if (endSound) endSound->play();
    startRoutine("PlayEndingClip", PlayEndingClip(ending));
}

engine::Routine EndScreen::PlayEndingClip(int ending) {
    co_await engine::WaitForSeconds{kClipDelay};
    // A number no ending passes plays nothing; the statistics come all the same.
    if (endSound && ending >= 0 && ending < static_cast<int>(clips.size()) && clips[static_cast<std::size_t>(ending)])
        endSound->playOneShot(clips[static_cast<std::size_t>(ending)]);
    // Starts right after the clip does, not when it ends, so the menu comes 4 s after Show even if
    // a longer clip is still playing.
    startRoutine("ShowStatistics", ShowStatistics());
}

engine::Routine EndScreen::ShowStatistics() {
    co_await engine::WaitForSeconds{kStatisticsDelay};
    engine::World& w = world();
    const auto* hub = w.findObjectOfType<world::RoomTemplates>(true);
    // This total also caps the rooms found: 31 entered out of 30 would show as 30/30. Without a
    // hub the text reads 0/0.
    const int total = hub ? hub->roomsCount : 0;
    // Each room-entry marker counts itself into roomsFounded at its first entry;
    // counting the entered markers again would find rooms twice.
    const int found = std::min(hub ? hub->roomsFounded : 0, total);
    const auto* machine = engine::findProvider<refiner::ZEV914Service>(w, true);
    const int refined = machine ? machine->getItemsRefined() : 0;
    const auto* achievements = engine::findProvider<AchievementsService>(w);
    const std::size_t unlocked = achievements ? achievements->getAchievementsAcquired().size() : 0;
    const std::size_t all = achievements ? achievements->getAchIDs().size() : 0;
    // The text is filled in place and its placeholders are gone afterwards, which is enough
    // because Show lets this happen only once.
    if (Text)
        Text->text = fillPlaceholders(
            Text->text, {{"ROOM_COUNT", engine::text::formatInt(found) + "/" + engine::text::formatInt(total)},
                         {"REFINED_COUNT", engine::text::formatInt(refined)},
                         {"ACHIEVEMENTS_UNLOCKED", engine::text::formatInt(static_cast<long long>(unlocked))},
                         {"ALL_ACHIEVEMENTS", engine::text::formatInt(static_cast<long long>(all))}});
    // Show already hid the rooms, but 4 s have passed; this hides them again if something has
    // switched them on since.
    if (rooms) rooms->setActive(false);
    if (Menu) Menu->setActive(true);
}

void EndScreen::Achievements() {
    // Without a browser the end menu stays open, so the player keeps the button that leads back to
    // the main menu.
    if (!achievements) return;
    achievements->gameObject().setActive(true);
    achievements->back_state = "end";
    if (Menu) Menu->setActive(false);
}

}  // namespace frontend
