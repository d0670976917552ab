#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/math.hpp"

namespace frontend {

// One slide of the loading screen's slideshow.
struct ZEVLoadingScreenData {
    std::string name;  // "ZEV-990" is the garbled one; empty keeps the last name shown
    std::vector<std::string> descriptions;
    engine::SpritePtr image;
    float skipTime = 4;  // seconds from one step of this entry to the next
    engine::Vec2 imagePos;
    engine::Vec2 imageScale{1, 1};
    bool disableBackground = false;  // black background instead of white
};

}  // namespace frontend
