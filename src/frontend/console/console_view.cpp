/*
 * Connects the console's widgets to its interpreter. awake creates the interpreter, start
 * subscribes to its output and onDestroy unsubscribes; runCommand feeds it the typed text, and the
 * lines come back through ShowLog.
 */
#include "frontend/console/console_view.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "frontend/console/console_state.hpp"

namespace frontend {

void ConsoleView::awake() {
    // Without registered commands the interpreter gets an empty set and answers each word as
    // unknown. It holds a copy, so commands registered later don't reach this view.
    const ConsoleCommands* commands = world().find<ConsoleCommands>();
    interpreter_ = std::make_unique<ConsoleInterpreter>(world(), commands ? *commands : ConsoleCommands{});
}

void ConsoleView::onEnable() {
    if (viewContainer) viewContainer->setActive(true);
    if (inputField) inputField->activateInputField();
}

void ConsoleView::start() {
    subscription_ = interpreter_->SubscribeLogChanged([this](const std::vector<std::string>& lines) { ShowLog(&lines); });
    const auto& lines = interpreter_->logLines();
    // Shows lines printed before the subscription, which no callback delivered; with none, it
    // empties the text.
    ShowLog(lines ? &*lines : nullptr);
}

void ConsoleView::onDisable() {
    if (viewContainer) viewContainer->setActive(false);
}

void ConsoleView::onDestroy() {
    // If start never ran, the id is still 0 and nothing is removed.
    if (interpreter_) interpreter_->UnsubscribeLogChanged(subscription_);
}

void ConsoleView::runCommand() {
    // Even an empty or unknown line counts as a use of the console.
    if (auto* state = world().findObjectOfType<ConsoleState>()) state->console_used = true;
    const std::string line = inputField ? inputField->text() : std::string();
    if (interpreter_->RunCommandLine(line) && inputField) inputField->setText("");
    // Submitting ends the edit; the player goes on typing the next line.
    if (inputField && isActiveAndEnabled()) inputField->activateInputField();
}

void ConsoleView::ShowLog(const std::vector<std::string>* lines) {
    if (!logTextArea) return;
    std::string text;
    if (lines)
        for (std::size_t i = 0; i < lines->size(); ++i) {
            if (i) text += '\n';
            text += (*lines)[i];
        }
    logTextArea->text = std::move(text);
}

}  // namespace frontend
