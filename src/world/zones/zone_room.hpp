#pragma once
#include "engine/core/component.hpp"

namespace world {

// Marks an object with a zone number; nothing reads it.
class ZoneRoom : public engine::Component {
public:
    int zone = 1;
};

}  // namespace world
