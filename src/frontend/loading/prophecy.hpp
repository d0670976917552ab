#pragma once
// The line the "ZEV-990" slide shows when it has no descriptions of its own,
// chosen once per loading screen.
#include <string>

#include "engine/core/random.hpp"
#include "frontend/loading/device_clock.hpp"

namespace frontend {

std::string chooseProphecy(engine::Random& random, const DeviceClock& clock);

}  // namespace frontend
