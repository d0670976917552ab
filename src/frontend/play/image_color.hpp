#pragma once
#include "engine/core/component.hpp"

namespace frontend {

// A flicker of the image on its own object: a second after it starts, and then
// after each pause of 0.05 to 0.1 s, the image turns white at a random opacity.
// While the component is off the image keeps the colour it was last given.
class ImageColor : public engine::Component {
public:
    static constexpr float kFirstFlicker = 1;
    static constexpr float kShortestPause = 0.05f;
    static constexpr float kLongestPause = 0.1f;

    void Flicker();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace frontend
