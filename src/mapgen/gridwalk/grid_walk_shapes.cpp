#include "mapgen/gridwalk/grid_walk_shapes.hpp"

#include <array>

namespace mapgen {
namespace {

// Indexed by up, down, left, right as the bits 8, 4, 2, 1. A dead end faces its
// open side, a corner the first of its two sides counting anticlockwise, and a
// three-way cell has its closed side behind it.
constexpr std::array<CellPlacement, 16> kPlacements{{
    {kWalkDeadEnd, 180},   // none
    {kWalkDeadEnd, 0},     // right
    {kWalkDeadEnd, 180},   // left
    {kWalkStraight, 0},    // left, right
    {kWalkDeadEnd, 270},   // down
    {kWalkCorner, 270},    // down, right
    {kWalkCorner, 180},    // down, left
    {kWalkThreeWay, 270},  // down, left, right
    {kWalkDeadEnd, 90},    // up
    {kWalkCorner, 0},      // up, right
    {kWalkCorner, 90},     // up, left
    {kWalkThreeWay, 90},   // up, left, right
    {kWalkStraight, 90},   // up, down
    {kWalkThreeWay, 0},    // up, down, right
    {kWalkThreeWay, 180},  // up, down, left
    {kWalkFourWay, 0},     // all four
}};

constexpr std::array<int, 1> kZone0{0};
constexpr std::array<int, 2> kZone1{1, 2};
constexpr std::array<int, 1> kZone2{3};

}  // namespace

CellPlacement cellPlacement(bool up, bool down, bool left, bool right) {
    const unsigned index = (up ? 8U : 0U) | (down ? 4U : 0U) | (left ? 2U : 0U) | (right ? 1U : 0U);
    return kPlacements[index];
}

std::span<const int> checkpointEntries(int checkZone) {
    switch (checkZone) {
        case 0: return kZone0;
        case 1: return kZone1;
        case 2: return kZone2;
        default: return {};
    }
}

}  // namespace mapgen
