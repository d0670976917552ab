#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace frontend {

class DieScreen;
class EndScreen;
class PauseMenu;
class WakeUp;
class supernv;
struct PlayHud;

// The screens over play: the pause menu with the console, the death screen
// and the end screen on a canvas above the play screen, so they cover what
// later subsystems add to it; the night-vision overlay on the play screen;
// and the wake-up intro, hidden until a new game with the intro starts.
struct PlayScreens {
    PauseMenu* pause = nullptr;
    DieScreen* death = nullptr;
    EndScreen* end = nullptr;
    supernv* nightVision = nullptr;
    WakeUp* wakeUp = nullptr;
};

// `rooms` goes dark at the end of a run.
PlayScreens createPlayScreens(engine::World& world, const PlayHud& hud, engine::GameObject* rooms);

}  // namespace frontend
