/*
 * Builds the surface's navigation mesh at start unless it already has data.
 */
#include "creatures/forest_ground.hpp"

#include "engine/nav/nav_mesh_surface.hpp"

namespace creatures {

void ForestGround::start() {
    if (surface && !surface->hasData()) surface->buildNavMesh();
}

}  // namespace creatures
