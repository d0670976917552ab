#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"

namespace content {

// Two lists the scene sets for the authors; nothing reads them.
class EditorSounds : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> clips;
    std::vector<std::string> path;
};

}  // namespace content
