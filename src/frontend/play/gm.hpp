#pragma once
#include "engine/core/component.hpp"

namespace frontend {

// The difficulty of the running game: Safe, Euclid or Keter.
class GM : public engine::Component {
public:
    bool easy = false;
    bool normal = false;
    bool hard = false;
};

}  // namespace frontend
