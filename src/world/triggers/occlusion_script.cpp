/*
 * Finds the camera on its object and fills the list with the cell centres of a near-square grid in
 * 0 to 1 coordinates.
 */
#include "world/triggers/occlusion_script.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"

namespace world {

void OcclusionScript::start() {
    cam = gameObject().getComponent<engine::Camera>();
    points.clear();
    if (rayAmmount <= 0) return;
    // For 1500 points the root is 38.73, giving 39 columns and 1538 / 39 = 39 rows, with 18 points
    // in the last.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(rayAmmount))));
    const int rows = (rayAmmount + columns - 1) / columns;
    points.reserve(static_cast<std::size_t>(rayAmmount));
    for (int n = 0; n < rayAmmount; ++n) {
        const int row = n / columns;
        const int column = n % columns;
        points.push_back({(static_cast<float>(column) + 0.5f) / static_cast<float>(columns),
                          (static_cast<float>(row) + 0.5f) / static_cast<float>(rows)});
    }
}

}  // namespace world
