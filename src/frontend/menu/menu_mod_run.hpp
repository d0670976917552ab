#pragma once
#include "content/mods/server_talk.hpp"

namespace frontend {

// What a mod run started from the menu replaces of the front end's objects
// kept across scene loads: the game services' bridge and the menu's root.
class MenuModRun : public content::ModRunPort {
public:
    std::vector<engine::GameObject*> replacedObjects(engine::World& world) const override;
    engine::GameObject* mainMenu(engine::World& world) const override;
};

}  // namespace frontend
