#pragma once
// From the first frame of play to the asked ending.
#include "endings.hpp"
#include "step.hpp"

namespace autoplay {

Steps routeSteps(Ending ending);

}  // namespace autoplay
