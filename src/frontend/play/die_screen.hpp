#pragma once
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/handle.hpp"
#include "frontend/play/menu_art.hpp"
#include "frontend/play/player_hold.hpp"
#include "player/api/player_services.hpp"

namespace engine {
class GameObject;
}

namespace frontend {

// The death screen, on the play screen: the health shows it a while after the
// player has died. It freezes the game and shows the death text, a line naming
// the difficulty, the save and the map seed, a button that loads the current
// save (only while its file exists) and one back to the main menu.
class DieScreen : public engine::Component, public player::DieScreenService {
public:
    MenuArt art;
    engine::Handle<engine::GameObject> DS;  // the panel
    engine::Handle<engine::GameObject> input;

    static constexpr engine::Color kUnavailable{0.5f, 0.5f, 0.5f, 1};

    void Show(const std::string& deathText) override;
    void Load();
    void Quit();

private:
    void fill(engine::GameObject& element, const std::string& deathText);
    // The "SaveText" line as the scene wrote it, placeholders and all, so that
    // a later death fills it anew.
    std::optional<std::string> saveTextTemplate_;
    PlayerHold hold_;
};

// Whether the saves folder holds the file of a save name (".sav" added unless
// the name ends with it), named exactly so, letter case and all.
bool saveFileExists(const std::string& saveName);

}  // namespace frontend
