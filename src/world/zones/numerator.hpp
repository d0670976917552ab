#pragma once
#include "engine/core/component.hpp"

namespace world {

// Three counters that stop at a common limit; targets for controls and timed calls set up in a scene.
class Numerator : public engine::Component {
public:
    int k = 0;
    int i = 0;
    int i1 = 0;
    int i2 = 0;

    void Num();
    void Num1();
    void Num2();

    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace world
