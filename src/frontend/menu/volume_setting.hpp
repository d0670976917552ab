#pragma once

namespace frontend {

// The player's volume, 0..1, from the stored setting "volume"; 1 when it is
// missing or out of range.
float storedVolume();

}  // namespace frontend
