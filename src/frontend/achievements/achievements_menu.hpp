#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace frontend {

class Achievements;

// The achievements browser: pages of up to nine cells, three rows of three,
// each the achievement's picture once this game has earned it and a locked
// picture until then. Opened from the pause menu and the end screen, whose
// menu its Back button shows again.
class AchievementsMenu : public engine::Component {
public:
    static constexpr int kPerPage = 9;

    engine::Handle<Achievements> achievements;
    engine::Handle<engine::GameObject> achievementsParent;
    engine::TemplatePtr toSpawnTest;  // one cell, with an image named "AchIMG" inside
    int currentPage = 1;
    engine::Handle<engine::ui::Button> PrevButton;
    engine::Handle<engine::ui::Button> NextButton;
    engine::Handle<engine::ui::Text> pageText;
    engine::SpritePtr lockedAchievement;
    std::string back_state;  // "pause" or "end"
    engine::Handle<engine::GameObject> Pause;
    engine::Handle<engine::GameObject> EndScreen;
    engine::Handle<engine::ui::Image> background;
    std::vector<engine::Handle<engine::ui::Image>> menuBlack;
    std::vector<engine::Handle<engine::ui::Image>> menuWhite;

    void onEnable() override;
    void onDisable() override;

    void NextPage();
    void PrevPage();
    void Back();
    void ShowPage(int page);

    int pages() const;

private:
    void clearGrid();
};

}  // namespace frontend
