#pragma once
// A drink of the drink machine, ordered by any of its names. The hub holds the
// game's list until the inventory takes it over.
#include <string>
#include <vector>

namespace items {

struct ZEV294CupsType {
    virtual ~ZEV294CupsType() = default;
    std::vector<std::string> names;
    // Names the clip the drink machine pours it with.
    std::string dispenseSound;
};

}  // namespace items
