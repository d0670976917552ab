#pragma once
#include <string>

#include "engine/core/component.hpp"

namespace player {

// A volume that kills the player who walks into it, with a death text of its own.
class KillTrigger : public engine::Component {
public:
    static constexpr float kKill = 99999;

    std::string message;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace player
