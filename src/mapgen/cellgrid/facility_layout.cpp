/*
 * Makes complete layouts from a seed until one holds the required rooms or the attempts run out.
 * Each try starts from a fresh layout and a reseeded generator, so nothing carries over from a
 * failed one. Within a try the order matters: shapes are counted and forced before the queues are
 * sized, and the walk reads both.
 */
#include "mapgen/cellgrid/facility_layout.hpp"

#include <cstdint>
#include <string>

#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "mapgen/cellgrid/grid_layout.hpp"
#include "mapgen/cellgrid/required_rooms.hpp"

namespace mapgen {
namespace {

constexpr int kMaxAttempts = 32;

FacilityLayout layOutOnce(int seed, int width, int height, engine::Random& random) {
    FacilityLayout layout;
    layout.seed = seed;
    // The step through 32 unsigned bits keeps a negative seed from being sign-extended: -1 seeds
    // with 4294967295.
    random.seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    layout.MapTemp = FacilityGrid(width, height);
    FacilityGrid& grid = layout.MapTemp;
    layOutHallways(grid, random);

    ShapeCounts& counts = layout.counts;
    counts = takeCensus(grid);
    addDeadEnds(grid, counts);
    for (int zone = 0; zone < 3; ++zone) {
        forceFourWay(grid, counts, zone);
        forceCorner(grid, counts, zone);
    }

    layout.MapRoom = RoomQueues(queueLength(width, counts));
    queueNamedRooms(layout.MapRoom, counts, random.range(0.2f, 0.8f));
    layout.walk = planWalk(grid, counts, layout.MapRoom);
    return layout;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

int derivedSeed(int seed, int attempt) {
    // Unsigned arithmetic wraps where int would overflow, and the mask keeps the result
    // non-negative: seed 1, attempt 1 sums to 2654476264 and yields 506992616.
    std::uint32_t mixed = static_cast<std::uint32_t>(seed) * 2654435761u + static_cast<std::uint32_t>(attempt) * 40503u;
    return static_cast<int>(mixed & 0x7fffffffu);
}

FacilityLayout layOutFacility(int seed, int width, int height, engine::Random& random) {
    int current = seed;
    for (int attempt = 1;; ++attempt) {
        FacilityLayout layout = layOutOnce(current, width, height, random);
        std::vector<std::string> unplaced = placeRequiredRooms(layout.walk, layout.MapRoom);
        if (unplaced.empty()) return layout;
        // The last try is returned despite its unplaced rooms, and the return value does not mark
        // it.
        if (attempt == kMaxAttempts) {
            engine::logError("No layout from seed " + engine::text::formatInt(seed) + " holds " + joined(unplaced));
            return layout;
        }
        // Derived from the first seed, not from `current`, so for one facility the next seed
        // depends on the attempt number alone.
        int next = derivedSeed(seed, attempt);
        engine::logInfo("Seed " + engine::text::formatInt(current) + " leaves no cell for " + joined(unplaced) +
                        "; laying the facility out again from seed " + engine::text::formatInt(next));
        current = next;
    }
}

}  // namespace mapgen
