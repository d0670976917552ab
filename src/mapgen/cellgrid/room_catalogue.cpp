/*
 * Turns the template catalogue into a flat list of entries and picks room templates from it, by
 * name or by weight. The constructor reads tags and room records from the prototypes once, and
 * both picks then only scan that list in catalogue order. They return pointers into it, which stay
 * good as long as the catalogue's entries do.
 */
#include "mapgen/cellgrid/room_catalogue.hpp"

#include <algorithm>
#include <climits>

#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace mapgen {

std::string roomNameKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (char c : name)
        if (c != ' ') key += c;
    return engine::text::toLowerAscii(key);
}

// Widths 30 and 20 give rolls 1 to 30 index 0 and rolls 31 to 50 index 1; 0 and 51 give -1. A
// width of zero or less can take no roll.
int windowOfRoll(std::span<const int> widths, long long roll) {
    long long sum = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        sum += widths[i];
        if (sum - widths[i] < roll && roll <= sum) return static_cast<int>(i);
    }
    return -1;
}

RoomCatalogue::RoomCatalogue(engine::World& world, const std::vector<engine::TemplatePtr>& objects) {
    entries_.reserve(objects.size());
    for (const auto& templ : objects) {
        if (!templ) continue;
        engine::GameObject& prototype = world.prototypeOf(templ);
        // Objects without a room record are kept too, so that byName can report them.
        entries_.push_back({templ, prototype.tag(), roomNameKey(prototype.tag()), prototype.getComponent<Rooms>()});
    }
}

const RoomCatalogue::Entry* RoomCatalogue::byName(std::string_view name) const {
    const std::string key = roomNameKey(name);
    for (const Entry& e : entries_) {
        if (e.key != key) continue;
        if (e.record) return &e;
        engine::logWarning("Catalogue object " + e.templ->name + " is tagged " + e.tag +
                           " but carries no room record; passed over");
    }
    return nullptr;
}

const RoomCatalogue::Entry* RoomCatalogue::weighted(int zone, int shape, engine::Random& random) const {
    std::vector<const Entry*> owners;
    std::vector<int> widths;
    long long total = 0;
    for (const Entry& e : entries_) {
        if (!e.record || e.record->Shape != shape || e.record->spawnOnce) continue;
        // A template counts once for every slot of its zone list that names the zone.
        for (int slot : e.record->zone) {
            if (slot != zone) continue;
            owners.push_back(&e);
            widths.push_back(e.record->Commonness);
            total += e.record->Commonness;
        }
    }
    // Bad weights must not overflow the draw's range.
    const int top = static_cast<int>(std::clamp(total + 1, 1LL, static_cast<long long>(INT_MAX)));
    // Drawn before the empty check, so the random sequence advances the same way whether or not a
    // template fits.
    const int roll = random.range(0, top);
    if (owners.empty()) return nullptr;
    int window = windowOfRoll(widths, roll);
    // A roll that no window takes (always so for 0) gives the first eligible template.
    return owners[window >= 0 ? static_cast<std::size_t>(window) : 0];
}

}  // namespace mapgen
