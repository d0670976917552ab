#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "frontend/console/console_interpreter.hpp"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace frontend {

// The developer console of the game scene: a panel with the scrollback over a
// line to type in. The pause menu shows and hides its object. It owns an
// interpreter over the world's console commands, and marks the game as one in
// which the console was used as soon as a line is submitted.
class ConsoleView : public engine::Component {
public:
    engine::Handle<engine::GameObject> viewContainer;
    engine::Handle<engine::ui::Text> logTextArea;
    engine::Handle<engine::ui::InputField> inputField;

    // Submits the typed line; a line its command refused stays for correcting.
    void runCommand();
    // The lines, one below the other; none shows nothing.
    void ShowLog(const std::vector<std::string>* lines);

    ConsoleInterpreter& interpreter() { return *interpreter_; }

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    std::unique_ptr<ConsoleInterpreter> interpreter_;
    ConsoleInterpreter::Subscription subscription_ = 0;
};

}  // namespace frontend
