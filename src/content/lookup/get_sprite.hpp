#pragma once
#include <string>

#include "engine/core/component.hpp"

namespace content {

// Under a mod, gives its object's UI image (or else its sprite renderer) the
// mod's sprite of a name, once, when the object starts.
class GetSprite : public engine::Component {
public:
    std::string spriteName;  // a part of the texture's name

    void start() override;
};

}  // namespace content
