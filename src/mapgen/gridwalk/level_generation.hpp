#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template.hpp"
#include "mapgen/gridwalk/grid_walk.hpp"

namespace mapgen {

// The grid-walk generator: when it starts it lays out one zone as a random walk
// of cells from the hub's seed and makes one cell object per cell under its own
// object, in the X-Y plane. Two seconds later it lays the layout flat, hides its
// zone's scene object and removes itself.
class LevelGeneration : public engine::Component {
public:
    static constexpr float kCellPitch = 20.48f;
    static constexpr float kFinishDelay = 2.0f;

    engine::Vec2 gridHalfSize{1000.0f, 1000.0f};
    int roomCount = 40;
    // The cell template; carries a MapSpriteSelector.
    engine::TemplatePtr roomWhiteObj;
    int zone = 0;  // 1 light, 2 heavy, 3 entrance; handed to every cell
    // Set when the generator starts.
    int halfWidth = 0;
    int halfHeight = 0;
    GridWalk walk{0, 0};

    void start() override;
    engine::Routine FinishGeneration(float delay);

private:
    void SpawnCellObjects();
};

// Has no fields and no behaviour.
class RoomSpawner : public engine::Component {};

}  // namespace mapgen
