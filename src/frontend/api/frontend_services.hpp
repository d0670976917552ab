#pragma once
// What the world layer uses of the front end's game-scene screens.
#include <string>
#include <vector>

namespace frontend {

// The achievement registry of the running game.
class AchievementsService {
public:
    virtual ~AchievementsService() = default;
    virtual void GetAchievement(const std::string& id) = 0;
    // The ids unlocked in this game, each once ("achievementsAcquired").
    virtual const std::vector<std::string>& getAchievementsAcquired() const = 0;
    // A loaded game's own list in place of this one's.
    virtual void setAchievementsAcquired(std::vector<std::string> ids) = 0;
    // The AchID of every entry of the registry ("achievementsList"), in its order.
    virtual std::vector<std::string> getAchIDs() const = 0;
};

// The settings screen in the game scene.
class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual bool getEnableLightFlares() const = 0;
    virtual bool getFog() const = 0;
    // The brightness the screen has when nothing darkens or brightens the view ("brightnessValue").
    virtual float getBrightnessValue() const = 0;
    // Camera effects switched off for speed ("high_fps").
    virtual bool getHigh_fps() const = 0;
};

}  // namespace frontend
