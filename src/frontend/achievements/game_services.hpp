#pragma once
// The bridge to the platform's game-services package. This platform has no
// such package: LocalGameServices stands in for it, ready at once, and keeps
// the unlocks it was sent so a run can be checked.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace frontend {

// The package's stand-in, one per run of the game (provided on the world).
class LocalGameServices {
public:
    void initialise() { initialised_ = true; }
    bool initialised() const { return initialised_; }
    void unlock(const std::string& platformId) { unlocked_.push_back(platformId); }

    const std::vector<std::string>& unlocked() const { return unlocked_; }

private:
    bool initialised_ = false;
    std::vector<std::string> unlocked_;
};

// Lives across scene loads once started.
class GameServices : public engine::Component {
public:
    void start() override;
    // Unlocks the platform's achievement, once per run: a grant made every
    // frame must not send a request every frame.
    void GetAchievement(const std::string& platformId);

private:
    LocalGameServices& package();
};

}  // namespace frontend
