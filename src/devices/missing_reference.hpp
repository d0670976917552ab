#pragma once
// A device whose scene references are missing (a room file or a mod without
// them) says so once, when it starts, and then does nothing.
#include <string_view>

namespace engine {
class Component;
}

namespace devices {

void reportMissing(const engine::Component& device, std::string_view what);

}  // namespace devices
