#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class ConsoleView;

// The console's panel under `parent`, hidden: the scrollback over the line to type in.
ConsoleView& createConsolePanel(engine::GameObject& parent);

}  // namespace frontend
