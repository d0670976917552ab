/*
 * Takes the grants of achievements, records those earned in this game and shows a toast for a
 * first grant. GetAchievement drops unknown ids, has ShowAchievementToast record a new one, then
 * hands the entry's platform id to GameServices. The menu reads the same acquired list to tell
 * earned cells from locked ones. The toast is hidden by a delayed call that names its method, so
 * HideToast must stay registered under that name.
 */
#include "frontend/achievements/achievements.hpp"

#include <algorithm>

#include "content/lookup/load_files.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/achievements/game_services.hpp"

namespace frontend {

namespace {

// Null when the files found are the game's own, marked original; the toast then uses the built-in
// sprite.
const content::LoadFiles* activeMod(const engine::World& w) {
    const auto* files = w.findObjectOfType<content::LoadFiles>();
    return files && !files->original ? files : nullptr;
}

}  // namespace

void Achievements::describeMethods(engine::MethodTable& m) const { m.add("HideToast", &Achievements::HideToast); }

void Achievements::describeFields(engine::FieldTable& f) const {
    f.add("achievementsAcquired", &Achievements::achievementsAcquired);
}

void Achievements::start() {
    const content::LoadFiles* mod = activeMod(world());
    if (!mod) return;
    if (menuBlack) menuBlack->sprite = mod->GetSprite("menublack.jpg");
    for (auto& image : menuWhite)
        if (image) image->sprite = mod->GetSprite("menuwhite.jpg");
}

std::vector<std::string> Achievements::getAchIDs() const {
    std::vector<std::string> ids;
    for (const AchievementsList& entry : achievementsList) ids.push_back(entry.AchID);
    return ids;
}

void Achievements::GetAchievement(const std::string& id) {
    // An id no entry has would show a blank toast and count past the total.
    const bool known = std::any_of(achievementsList.begin(), achievementsList.end(),
                                   [&](const AchievementsList& e) { return e.AchID == id; });
    if (!known) return;
    if (std::find(achievementsAcquired.begin(), achievementsAcquired.end(), id) == achievementsAcquired.end())
        ShowAchievementToast(id);
    // Outside the first-grant check, so an id that came with a loaded game still reaches the
    // services when it is granted again.
    for (const AchievementsList& entry : achievementsList)
        if (entry.AchID == id)
            if (auto* services = world().findObjectOfType<GameServices>()) services->GetAchievement(entry.androidID);
}

void Achievements::ShowAchievementToast(const std::string& id) {
    achievementsAcquired.push_back(id);
    const AchievementsList* shown = nullptr;
    for (const AchievementsList& entry : achievementsList)
        if (entry.AchID == id) shown = &entry;  // the last entry of the id wins
    if (achName) achName->text = shown ? shown->AchName : std::string();
    if (achImg) {
        const content::LoadFiles* mod = activeMod(world());
        achImg->sprite = !shown ? nullptr : mod ? mod->GetSprite(shown->AchImgName) : shown->sprite;
    }
    if (achToast) achToast->setActive(true);
    // A new toast gets its full time: without the cancel, one shown 3 seconds after another would
    // be hidden 1 second later by the earlier call.
    cancelInvoke("HideToast");
    invoke("HideToast", kToastSeconds);
}

void Achievements::HideToast() {
    if (achToast) achToast->setActive(false);
}

}  // namespace frontend
