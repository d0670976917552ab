#include "mapgen/gridwalk/grid_walk_pick.hpp"

#include <algorithm>
#include <climits>


namespace mapgen {
namespace {

// The scene sets the chances; one below zero would shift the windows of the
// entries after it, so it weighs nothing.
std::int64_t weightOf(const RoomPrefab& entry) { return std::max(entry.chance, 0); }

}  // namespace

std::vector<RoomPrefab>* roomPrefabList(GridWalkRooms& rooms, int zone, int shape) {
    using Lists = std::vector<RoomPrefab> GridWalkRooms::*;
    // Rows by zone, columns by shape: dead end, straight, three-way, four-way, corner.
    static constexpr Lists kLists[3][5] = {
        {&GridWalkRooms::lcz_rooms1, &GridWalkRooms::lcz_rooms2, &GridWalkRooms::lcz_rooms3,
         &GridWalkRooms::lcz_rooms4, &GridWalkRooms::lcz_corner},
        {&GridWalkRooms::hcz_rooms1, &GridWalkRooms::hcz_rooms2, &GridWalkRooms::hcz_rooms3,
         &GridWalkRooms::hcz_rooms4, &GridWalkRooms::hcz_corner},
        {&GridWalkRooms::ez_rooms1, &GridWalkRooms::ez_rooms2, &GridWalkRooms::ez_rooms3,
         &GridWalkRooms::ez_rooms4, &GridWalkRooms::ez_corner},
    };
    if (zone < 1 || zone > 3 || shape < 1 || shape > 5) return nullptr;
    return &(rooms.*kLists[zone - 1][shape - 1]);
}

std::int64_t drawBelow(engine::Random& random, std::int64_t span) {
    if (span <= 0) {
        random.nextU32();
        return 0;
    }
    if (span <= INT_MAX) return random.range(0, static_cast<int>(span));
    // Chances summing past the int range: two words, with rejection so that
    // every value stays equally likely.
    const auto wide = static_cast<std::uint64_t>(span);
    const std::uint64_t threshold = (0 - wide) % wide;
    std::uint64_t r;
    do {
        const std::uint64_t high = random.nextU32();
        r = (high << 32U) | random.nextU32();
    } while (r < threshold);
    return static_cast<std::int64_t>(r % wide);
}

int prefabHoldingRoll(const std::vector<RoomPrefab>& list, std::int64_t roll) {
    std::int64_t start = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int64_t weight = weightOf(list[i]);
        if (start <= roll && roll < start + weight) return static_cast<int>(i);
        start += weight;
    }
    return -1;
}

std::optional<RoomPrefab> pickRoomPrefab(std::vector<RoomPrefab>& list, engine::Random& random) {
    std::vector<std::size_t> oneOffs;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].oneRoom) oneOffs.push_back(i);
    if (!oneOffs.empty()) {
        const auto k = static_cast<std::size_t>(drawBelow(random, static_cast<std::int64_t>(oneOffs.size())));
        const auto at = list.begin() + static_cast<std::ptrdiff_t>(oneOffs[k]);
        RoomPrefab picked = *at;
        list.erase(at);
        return picked;
    }
    // Summed in 64 bits: large chances must not wrap around to a small or negative total.
    std::int64_t total = 0;
    for (const RoomPrefab& entry : list) total += weightOf(entry);
    const int index = prefabHoldingRoll(list, drawBelow(random, total));
    if (index < 0) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace mapgen
