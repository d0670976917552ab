#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace engine {
class GameObject;
}

namespace frontend {

// The super night-vision goggles' overlay, which the worn items show while the
// goggles are on: every figure within 47 units gets a label floating where it
// stood, with its name and distance, and a countdown says when the labels are
// built again (every 6 s). One class serves as the overlay and as each label.
class supernv : public engine::Component {
public:
    static constexpr float kReach = 47;
    static constexpr int kRefreshSeconds = 6;
    static constexpr float kTickSeconds = 1;

    // The overlay's.
    engine::TemplatePtr textSpawn;  // one label: a text that follows a point on the screen
    std::vector<engine::Handle<engine::GameObject>> textSpawned;
    engine::Handle<engine::GameObject> parent;
    int time = kRefreshSeconds;
    // A label's.
    bool spawned = false;
    engine::Handle<engine::GameObject> attached;  // where the figure stood at the refresh
    std::string npcName;
    // Both.
    engine::Handle<engine::GameObject> player;

    void OverlayTick();
    void LabelTick();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    engine::GameObject* findPlayer();
    void refresh();
};

// Half-way distances go to the even neighbour (2.5 reads 2, 3.5 reads 4).
long long roundHalfEven(double value);

}  // namespace frontend
