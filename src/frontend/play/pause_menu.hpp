#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "frontend/play/player_hold.hpp"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace frontend {

class AchievementsMenu;

// The pause menu, on its panel in the play screen. While the panel is up the
// game stands still (time scale 0), every sound but the radio's is paused and
// the on-screen controls are hidden; hiding it gives all three back. It is
// the only place a game is saved from, by the difficulty's rules: Safe from
// its own save button, Euclid only from the monitors' save button, Keter only
// on leaving. A player who uses it to hide from a creature is refused it.
class PauseMenu : public engine::Component {
public:
    static constexpr engine::Color kSuccess{0, 1, 0, 1};
    static constexpr engine::Color kRefusal{1, 0, 0, 1};

    engine::Handle<engine::ui::Text> save;         // the label of its own save button
    engine::Handle<engine::ui::Text> saveMonitor;  // the label of the monitors' save button
    engine::Handle<engine::GameObject> input;
    engine::Handle<engine::GameObject> consoleView;
    engine::Handle<engine::GameObject> returnButton;
    engine::Handle<engine::GameObject> settings;  // the settings panel; found when first used
    engine::Handle<AchievementsMenu> achievements;
    std::vector<engine::Handle<engine::GameObject>> buttons;

    void Save();
    void SaveMonitor();
    // Restores the current save, when it has a file, and closes.
    void Load();
    void Resume();
    void Console();
    void Settings();
    void Return();
    // Leaves the game paused under the achievements menu, which returns here.
    void Achievements();
    // To the main menu; on Keter the game is saved on the way.
    void Exit();

    bool consoleShown() const;

    // The open step and the close step.
    void onEnable() override;
    void onDisable() override;

private:
    engine::GameObject* settingsPanel();
    void saveBy(bool accepted, engine::ui::Text* label);
    PlayerHold hold_;
    bool toAchievements_ = false;
    bool keptPaused_ = false;
};

}  // namespace frontend
