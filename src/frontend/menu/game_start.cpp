#include "frontend/menu/game_start.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/audio_listener.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/toggle.hpp"
#include "frontend/menu/main_menu_preferences.hpp"

namespace frontend {

namespace {

bool isOn(const engine::Handle<engine::ui::Toggle>& toggle) { return toggle && toggle->isOn(); }

std::optional<int> parseSeed(std::string_view text) {
    const auto v = engine::text::parseInt(text);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

bool acceptableSaveName(std::string_view name) {
    // Besides a leading blank and the path separators, control characters, "."
    // and ".." and overlong names are refused too: the name becomes a file name.
    return !name.empty() && name.front() != ' ' && name.size() <= GameStart::kMaxSaveName &&
           engine::files::isSafeFileName(name);
}

void GameStart::describeMethods(engine::MethodTable& m) const { m.add("LoadScene", &GameStart::LoadScene); }

void GameStart::start() {
    engine::World& w = world();
    // A record left by an earlier visit of the menu would be found first by the
    // loading screen; only this menu's record may go on.
    for (MainMenuPreferences* record : w.findObjectsOfType<MainMenuPreferences>(true))
        if (record != mmp.get()) w.destroy(*record);
    if (engine::Transform* parent = transform().parent()) w.keepOnLoad(parent->gameObject());
    if (WaitWindow) WaitWindow->setActive(false);
}

void GameStart::New() {
    const std::string name = Name ? Name->text() : std::string();
    if (!acceptableSaveName(name) || !mmp) return;
    mmp->intro = isOn(intro);
    mmp->easy = isOn(diff[0]);
    mmp->normal = isOn(diff[1]);
    mmp->hard = isOn(diff[2]);
    if (mapSeed && !mapSeed->text().empty()) {
        const auto seed = parseSeed(mapSeed->text());
        if (!seed) return;
        mmp->mapSeed = *seed;
    }
    engine::AudioListener::setVolume(world(), 0);
    mmp->saveName = name;
    if (WaitWindow) WaitWindow->setActive(true);
    invoke("LoadScene", kSceneChangeDelay);
}

void GameStart::LoadScene() {
    world().loadScene("GRID_Generation");
    world().destroy(gameObject());
}

}  // namespace frontend
