/*
 * Lays out one zone as a grid walk and makes an object for each of its cells. start() seeds the
 * random source, checks the grid size, runs the walk, marks the open sides and spawns the cells as
 * children of this object. During the walk's last step it also starts a delayed routine, which
 * turns the finished layout, hides the zone's tagged object and destroys the generator.
 */
#include "mapgen/gridwalk/level_generation.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "mapgen/gridwalk/map_sprite_selector.hpp"
#include "world/room_templates.hpp"

namespace mapgen {
namespace {

using engine::text::formatFloat;

// Far beyond any layout, and small enough that grid coordinates stay in range.
constexpr float kMaxHalfSize = 1.0e9f;

// A half size rounded to whole cells, half to even; none unless it gives at
// least one cell on either side of the origin.
std::optional<int> wholeHalfSize(float half) {
    // Written as a negated range so that NaN is refused too, and tested before the cast so that
    // the value fits an int.
    if (!(half > 0.0f && half < kMaxHalfSize)) return std::nullopt;
    const int rounded = static_cast<int>(std::nearbyint(half));
    // A half size of 0.5 rounds to 0 and is refused, while 1.5 and 2.5 both round to 2.
    if (rounded < 1) return std::nullopt;
    return rounded;
}

const char* zoneObjectTag(int zone) {
    switch (zone) {
        case 1: return "RoomsLCZ";
        case 2: return "RoomsHCZ";
        case 3: return "RoomsEZ";
        default: return nullptr;
    }
}

}  // namespace

void LevelGeneration::start() {
    auto* hub = world().findComponentWithTag<world::RoomTemplates>("Rooms");
    if (!hub) {
        engine::logError("The grid-walk generator found no hub on an object tagged \"Rooms\"; nothing is laid out");
        return;
    }
    engine::Random& random = world().random();
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 seeds with
    // 4294967295. This reseeds the world's shared random source, so later draws from it follow the
    // seed as well.
    random.seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(hub->GeneratorSeed)));

    const std::optional<int> width = wholeHalfSize(gridHalfSize.x);
    const std::optional<int> height = wholeHalfSize(gridHalfSize.y);
    if (!width || !height) {
        engine::logError("The grid-walk grid of half size " + formatFloat(gridHalfSize.x) + " by " +
                         formatFloat(gridHalfSize.y) + " has no place for its start cell; nothing is laid out");
        return;
    }
    // The cap uses the unrounded sizes. Half sizes of 2.5 by 2.5 give an area of 25, so 30 rooms
    // become 25, yet the rounded grid has only 16 cells and the walk ends early with its logged
    // error.
    const float area = (2.0f * gridHalfSize.x) * (2.0f * gridHalfSize.y);
    if (area <= static_cast<float>(roomCount)) roomCount = static_cast<int>(std::nearbyint(area));
    halfWidth = *width;
    halfHeight = *height;

    walk = GridWalk(halfWidth, halfHeight);
    walk.WalkCells(roomCount, random, [this] { startRoutine("FinishGeneration", FinishGeneration(kFinishDelay)); });
    // Must come before the cell objects are made, because they copy the side flags.
    walk.MarkOpenSides();
    SpawnCellObjects();
}

void LevelGeneration::SpawnCellObjects() {
    if (!roomWhiteObj) {
        engine::logError("The grid-walk generator has no cell template; its cells stay unmade");
        return;
    }
    // Checking the template once up front gives a single error and no half-made cells, instead of
    // a failure for every cell.
    if (!world().prototypeOf(roomWhiteObj).getComponent<MapSpriteSelector>()) {
        engine::logError("The grid-walk cell template " + roomWhiteObj->name + " carries no cell component; its cells stay unmade");
        return;
    }
    // The map's (x, y) order: column by column from the lowest x, each from the lowest y.
    for (const auto& [position, cell] : walk.cellGrid) {
        const engine::Vec3 at{kCellPitch * static_cast<float>(position.x), kCellPitch * static_cast<float>(position.y), 0.0f};
        engine::GameObject& copy = world().instantiate(roomWhiteObj, at, engine::Quat::identity());
        auto* selector = copy.getComponent<MapSpriteSelector>();
        copy.setActive(true);
        // Cells become children so that the turn in FinishGeneration carries the whole layout with
        // it.
        copy.transform().setParent(&transform(), true);
        if (!selector) continue;
        selector->zone = zone;
        selector->type = cell.type;
        selector->up = cell.up;
        selector->down = cell.down;
        selector->right = cell.right;
        selector->left = cell.left;
    }
}

engine::Routine LevelGeneration::FinishGeneration(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The cells were laid out in the x-y plane; a quarter turn about x brings that plane level.
    transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    // A zone number outside 1 to 3 has no tag, so nothing is hidden and no warning is logged.
    if (const char* tag = zoneObjectTag(zone)) {
        if (engine::GameObject* zoneObject = world().findWithTag(tag))
            zoneObject->setActive(false);
        else
            engine::logWarning(std::string("The grid-walk generator found no active object tagged ") + tag + " to hide");
    }
    // Comes last, since the steps above still use this component's transform and zone.
    world().destroy(*this);
}

}  // namespace mapgen
