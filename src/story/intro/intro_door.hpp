#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "story/api/intro_services.hpp"

namespace story {

class IntroGuard;

// The sliding door of the player's cell in the opening: shut while the escort
// guard approaches, open when its count-down runs out, and shut for good from
// outside once closed. Each of its three sounds plays at most once.
class IntroDoor : public engine::Component, public IntroDoorService {
public:
    static constexpr float kApproachAt = 11;  // seconds left when the guard's approach is heard

    float Timer = 35;
    engine::Handle<engine::GameObject> target;   // the open position
    engine::Handle<engine::GameObject> target2;  // the shut position
    float speed = 1;
    std::vector<engine::AudioClipPtr> opendoor;
    std::vector<engine::AudioClipPtr> closedoor;
    engine::AudioClipPtr guardwalk;
    bool playedguardwalk = false;
    bool playedopeneddoor = false;
    bool playedcloseddoor = false;
    bool needtoopen = true;
    bool needtoclose = false;
    engine::Handle<IntroGuard> guard1;
    engine::Handle<engine::GameObject> collider;  // blocks the doorway once shut

    const std::vector<engine::AudioClipPtr>& getClosedoor() const override { return closedoor; }
    void setNeedToClose(bool value) override { needtoclose = value; }
    void Open();
    void Close() override;

    void start() override;
    void update() override;

private:
    void playRandom(const std::vector<engine::AudioClipPtr>& clips);
};

}  // namespace story
