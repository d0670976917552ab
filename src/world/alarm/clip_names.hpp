#pragma once
#include <string_view>

namespace world {

// A clip's name without its file extension: a mod's clips carry one ("Alarm.mp3"), built-in ones may not.
inline std::string_view clipStem(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace world
