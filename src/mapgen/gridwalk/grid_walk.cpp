/*
 * Grows a connected layout of cells from the origin by random steps, then records which sides of
 * each cell are joined. Each step draws a free place beside a used cell and, if that place is
 * crowded, usually searches for a sparser one. The map answers whether a position is used, while
 * the deque lets a used cell be drawn by index, so both must hold the same positions. The layout
 * depends on the order and number of random draws.
 */
#include "mapgen/gridwalk/grid_walk.hpp"

#include <array>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace mapgen {
namespace {

using engine::text::formatInt;

constexpr std::array<GridPoint, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// The chance of keeping a place that touches two or more used cells, at the
// walk's first step and at its last; it falls evenly in between.
constexpr float kFirstKeepChance = 0.2f;
constexpr float kLastKeepChance = 0.01f;

}  // namespace

// The upper bounds are exclusive: a halfWidth of 3 allows x from -3 to 2, six columns.
bool GridWalk::inside(GridPoint p) const {
    return p.x >= -halfWidth && p.x < halfWidth && p.y >= -halfHeight && p.y < halfHeight;
}

// The position must be unused: emplace would keep the old cell, but the deque would gain a
// duplicate and that cell would be drawn more often.
void GridWalk::addCell(GridPoint p, int type) {
    cellGrid.emplace(p, GridRoomCell(p, type));
    usedPositions.push_front(p);
}

int GridWalk::CountUsedNeighbours(GridPoint p) const {
    int count = 0;
    for (GridPoint side : kSides)
        if (used(p + side)) ++count;
    return count;
}

bool GridWalk::hasFreeNeighbour() const {
    for (GridPoint p : usedPositions)
        for (GridPoint side : kSides)
            if (inside(p + side) && !used(p + side)) return true;
    return false;
}

// Needs at least one used cell, since size() - 1 is unsigned and would wrap on an empty deque.
GridPoint GridWalk::drawBase(engine::Random& random) const {
    const float r1 = random.value();
    // Rounding makes the first and the last index half as likely as the others.
    const auto index = static_cast<std::size_t>(std::nearbyint(r1 * static_cast<float>(usedPositions.size() - 1)));
    return usedPositions[index];
}

GridPoint GridWalk::drawStep(GridPoint base, engine::Random& random) const {
    const float r2 = random.value();
    const float r3 = random.value();
    const int direction = r3 < 0.5f ? 1 : -1;
    if (r2 < 0.5f) return {base.x, base.y + direction};
    return {base.x + direction, base.y};
}

GridPoint GridWalk::PickFreeNeighbour(engine::Random& random) const {
    for (;;) {
        const GridPoint candidate = drawStep(drawBase(random), random);
        if (inside(candidate) && !used(candidate)) return candidate;
    }
}

// The try count covers the base draws of one round and starts again when the candidate is outside
// or used. After 100 draws the last base is taken even if it has several used neighbours.
GridPoint GridWalk::PickSparseNeighbour(engine::Random& random) const {
    for (;;) {
        int tries = 0;
        GridPoint base;
        do {
            base = drawBase(random);
            ++tries;
        } while (CountUsedNeighbours(base) > 1 && tries < kSearchTries);
        const GridPoint candidate = drawStep(base, random);
        if (!inside(candidate) || used(candidate)) continue;
        if (tries >= kSearchTries) engine::logError("Error: could not find position with only one neighbor");
        return candidate;
    }
}

bool GridWalk::step(int index, int roomCount, engine::Random& random) {
    // Only a grid whose half sizes are not whole numbers can fill up before the
    // count is reached; the walk would otherwise search for ever.
    if (!hasFreeNeighbour()) {
        engine::logError("The grid walk has no free cell left beside its " + formatInt(static_cast<long long>(cellGrid.size())) +
                         " cells and ends short of " + formatInt(roomCount));
        return false;
    }
    // With 21 rooms, step 0 keeps a crowded place with chance 0.2 and step 10 with 0.105. The
    // divisor is not zero, because WalkCells takes steps only for two rooms or more.
    const float keepChance = engine::lerpf(kFirstKeepChance, kLastKeepChance,
                                           static_cast<float>(index) / static_cast<float>(roomCount - 1));
    GridPoint candidate = PickFreeNeighbour(random);
    // The keep draw is made only for a crowded place, so the number of draws varies from step to
    // step.
    if (CountUsedNeighbours(candidate) >= 2 && random.value() > keepChance) {
        int tries = 0;
        do {
            candidate = PickSparseNeighbour(random);
            ++tries;
        } while (CountUsedNeighbours(candidate) > 1 && tries < kSearchTries);
        if (tries >= kReportedTries)
            engine::logError("error: could not create with fewer neighbors than : " + formatInt(CountUsedNeighbours(candidate)));
    }
    // A place that is still crowded after the search is used anyway; the search only lowers the
    // odds.
    addCell(candidate, 0);
    return true;
}

bool GridWalk::WalkCells(int roomCount, engine::Random& random, const std::function<void()>& lastStep) {
    addCell({0, 0}, kStartType);
    for (int i = 0; i < roomCount - 1; ++i) {
        const bool last = i == roomCount - 2;
        if (last) lastStep();
        if (!step(i, roomCount, random)) {
            // If the last step itself fails, lastStep has already run, so this test keeps it to a
            // single call.
            if (!last) lastStep();
            return false;
        }
    }
    return true;
}

// Run this once the walk is over, since a cell added later would leave its neighbours' flags out
// of date.
void GridWalk::MarkOpenSides() {
    for (auto& [p, cell] : cellGrid) {
        cell.up = used(p + GridPoint{0, 1});
        cell.down = used(p + GridPoint{0, -1});
        cell.left = used(p + GridPoint{-1, 0});
        cell.right = used(p + GridPoint{1, 0});
    }
}

}  // namespace mapgen
