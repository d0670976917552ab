#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "frontend/play/menu_art.hpp"

namespace engine {
class AudioSource;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace frontend {

class AchievementsMenu;

// The end of a run, shown by the ending that was reached with its number (0
// and 1 the two Gate A endings, 2 and 3 the two Gate B endings): the level goes
// dark with a light switch and the end-of-game achievements are granted; 2 s
// later the ending's clip plays, and 2 s after that the run's statistics are
// written into the end text and the end menu appears.
class EndScreen : public engine::Component {
public:
    static constexpr float kClipDelay = 2;
    static constexpr float kStatisticsDelay = 2;

    MenuArt art;
    engine::Handle<engine::GameObject> ES;
    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::ui::Text> Text;  // holds ROOM_COUNT, REFINED_COUNT, ACHIEVEMENTS_UNLOCKED, ALL_ACHIEVEMENTS
    engine::Handle<engine::GameObject> input;
    engine::Handle<engine::GameObject> rooms;
    engine::Handle<engine::GameObject> Objects;
    engine::Handle<engine::AudioSource> endSound;
    std::vector<engine::AudioClipPtr> clips;  // the ending clips, by ending number
    engine::Handle<AchievementsMenu> achievements;

    // A run ends once; a second call changes nothing.
    void Show(int ending);
    // The end menu's achievements button: the browser in place of the menu.
    void Achievements();

private:
    engine::Routine PlayEndingClip(int ending);
    engine::Routine ShowStatistics();
    bool shown_ = false;
};

}  // namespace frontend
