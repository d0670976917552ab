#pragma once
#include "engine/core/component.hpp"

namespace world {

// The game save; the save subsystem derives from this.
class SaveLoadService : public engine::Component {
public:
    // While false every way of saving is refused.
    bool canSave = true;
};

}  // namespace world
