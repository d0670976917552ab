/*
 * Turns a console call's words and the world's objects into checked values for the command
 * handlers. A lookup that fails ends in refuse, whose exception leaves the handler at once, so
 * handlers use the returned references without testing them; switchWord and listed leave the
 * verdict to the caller.
 */
#include "frontend/console/console_args.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "frontend/console/console_state.hpp"

namespace frontend::console {

void refuse(std::string reason) { throw ConsoleRefusal(std::move(reason)); }

// The reference points into call.args and lasts only as long as they do.
const std::string& firstArgument(const ConsoleCall& call, std::string_view what) {
    if (call.args.empty()) refuse("Type " + std::string(what) + " after the command.");
    return call.args.front();
}

float numberArgument(const ConsoleCall& call) {
    const std::string& word = firstArgument(call, "a number");
    // Failure is an empty optional, not zero, so "0" is accepted.
    const auto value = engine::text::parseFloat(word);
    if (!value) refuse("'" + word + "' is not a number.");
    return *value;
}

std::optional<bool> switchWord(std::string_view word) {
    if (word == "1" || word == "true" || word == "on") return true;
    if (word == "0" || word == "false" || word == "off") return false;
    return std::nullopt;
}

engine::GameObject& player(const ConsoleCall& call) {
    engine::GameObject* found = call.world.findWithTag("Player");
    if (!found) refuse("Player not found.");
    return *found;
}

ConsoleState& consoleState(const ConsoleCall& call) {
    auto* state = call.world.findObjectOfType<ConsoleState>();
    if (!state) refuse("The console's lists are not in this scene.");
    return *state;
}

bool listed(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace frontend::console
