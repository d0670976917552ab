#pragma once
// What the world layer uses of the front end; the front-end subsystem derives from these.
#include <string>

#include "engine/core/component.hpp"

namespace world {

class AchievementsService : public engine::Component {
public:
    virtual void GetAchievement(const std::string& id) = 0;
};

// The settings screen in the game scene.
class SettingsService : public engine::Component {
public:
    bool enableLightFlares = false;
    bool fog = false;
};

}  // namespace world
