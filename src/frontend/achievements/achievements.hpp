#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "frontend/api/frontend_services.hpp"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace frontend {

// One achievement of the game.
struct AchievementsList {
    std::string AchID;       // the game's id, as the grants name it
    std::string AchImgName;  // its picture in a mod
    std::string AchName;
    std::string AchDesc;
    std::string androidID;  // at the game services; empty: never sent there
    engine::SpritePtr sprite;  // the built-in picture
};

// The registry of the game's achievements and the ones this game has earned.
// The first grant of an id in a game shows the toast; every grant of a known
// id goes on to the game services, which tell the platform once per run.
class Achievements : public engine::Component, public AchievementsService {
public:
    static constexpr float kToastSeconds = 4.0f;

    std::vector<AchievementsList> achievementsList;
    std::vector<std::string> achievementsAcquired;
    // The toast: its name label and picture, and the object shown while it lasts.
    engine::Handle<engine::ui::Text> achName;
    engine::Handle<engine::ui::Image> achImg;
    engine::Handle<engine::GameObject> achToast;
    engine::Handle<engine::ui::Image> menuBlack;
    std::vector<engine::Handle<engine::ui::Image>> menuWhite;

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

    void GetAchievement(const std::string& id) override;
    const std::vector<std::string>& getAchievementsAcquired() const override { return achievementsAcquired; }
    void setAchievementsAcquired(std::vector<std::string> ids) override { achievementsAcquired = std::move(ids); }
    std::vector<std::string> getAchIDs() const override;

    void ShowAchievementToast(const std::string& id);
    void HideToast();
};

// The game's achievements, in the order the achievements menu shows them.
std::vector<AchievementsList> builtinAchievements();

}  // namespace frontend
