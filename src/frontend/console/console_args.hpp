#pragma once
// What the console's handlers check before they act. Each refuses with a
// ConsoleRefusal, so a command either runs whole or changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/providers.hpp"
#include "frontend/console/console_commands.hpp"

namespace engine {
class GameObject;
}

namespace frontend {
class ConsoleState;
}

namespace frontend::console {

// The first word; `what` names it in the refusal ("a room name").
const std::string& firstArgument(const ConsoleCall& call, std::string_view what);
// The first word as a finite number, read the same in every locale.
float numberArgument(const ConsoleCall& call);
// "1", "true", "on" and "0", "false", "off", exactly; none for any other word.
std::optional<bool> switchWord(std::string_view word);
// The object tagged "Player".
engine::GameObject& player(const ConsoleCall& call);
ConsoleState& consoleState(const ConsoleCall& call);
// Whether a lower-cased name is in one of the console's lists.
bool listed(const std::vector<std::string>& list, std::string_view name);

[[noreturn]] void refuse(std::string reason);

// The component that provides an interface; `what` names it in the refusal.
template <class I>
I& required(const ConsoleCall& call, std::string_view what) {
    if (I* found = engine::findProvider<I>(call.world)) return *found;
    refuse(std::string(what) + " not found.");
}

}  // namespace frontend::console
