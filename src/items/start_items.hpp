#pragma once
#include "engine/core/component.hpp"

namespace items {

// Marks a group of items laid out for a new game. A restored save brings back
// the items it recorded and removes every such group.
class StartItems : public engine::Component {
public:
    // Removes the group with everything in it.
    void Delete();
};

}  // namespace items
