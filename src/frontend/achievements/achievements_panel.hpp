#pragma once

namespace engine {
class GameObject;
}

namespace frontend {

class Achievements;
class AchievementsMenu;

// The registry with its toast in the upper right of the canvas.
Achievements& createAchievements(engine::GameObject& canvas);
// The browser over the whole canvas, hidden; `pause` and `endMenu` are the
// menus its Back button returns to.
AchievementsMenu& createAchievementsMenu(engine::GameObject& canvas, engine::GameObject* pause, engine::GameObject* endMenu);

}  // namespace frontend
