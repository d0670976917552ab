#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace frontend {

class MainMenuPreferences;

// The main menu's controller: gathers a new game's choices into the hand-over
// record and half a second later replaces the menu by the generation scene.
class GameStart : public engine::Component {
public:
    engine::Handle<engine::ui::InputField> mapSeed;
    engine::Handle<engine::ui::InputField> Name;
    engine::Handle<MainMenuPreferences> mmp;
    // The opening-sequence and difficulty toggles; a missing toggle reads as off.
    engine::Handle<engine::ui::Toggle> intro;
    std::array<engine::Handle<engine::ui::Toggle>, 3> diff;
    engine::Handle<engine::GameObject> WaitWindow;

    static constexpr float kSceneChangeDelay = 0.5f;
    // Longest save name, in bytes: it becomes a file name with ".sav" after it.
    static constexpr std::size_t kMaxSaveName = 200;

    // The start button of the new-game window.
    void New();
    void LoadScene();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
};

// Whether the menu takes a typed save name.
bool acceptableSaveName(std::string_view name);

}  // namespace frontend
