#pragma once
#include "engine/core/component.hpp"

namespace frontend {

// The difficulty of the running game: Safe, Euclid or Keter.
class GM : public engine::Component {
public:
    bool easy = false;
    bool normal = false;
    bool hard = false;

    // "Safe", "Euclid", "Keter", or "null" when none is set.
    const char* GetDifficuty() const { return easy ? "Safe" : normal ? "Euclid" : hard ? "Keter" : "null"; }
};

}  // namespace frontend
