#pragma once
// Playing a map-editor template: the game scene is built as for a new game, and
// once its generator has laid out the grid the template's rooms take the
// facility's place, so the player, the doors and the navigation come after
// them as in any game.
#include <string>

#include "engine/core/component.hpp"
#include "save/records/save_records.hpp"

namespace engine {
class World;
}

namespace customrooms {

// Carries the template's record into the game scene and lays it out there.
class TemplatePlay : public engine::Component {
public:
    save::LevelSaveable level;

    void update() override;

private:
    void layOut();
};

// Starts a game of the saved template; false, logged, when it cannot be read.
bool playTemplate(engine::World& world, const std::string& name);

}  // namespace customrooms
