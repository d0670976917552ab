#pragma once
#include <string>

#include "creatures/api/creature_services.hpp"
#include "engine/core/component.hpp"

namespace creatures {

// The name under which a character or creature is shown by the night-vision
// overlay; the console's removal command takes every figure that carries one.
class NPC : public engine::Component, public NPCService {
public:
    std::string NPCName;

    std::string getNPCName() const override { return NPCName; }
};

}  // namespace creatures
