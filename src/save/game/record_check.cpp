#include "save/game/record_check.hpp"

#include <cmath>

#include "save/game/member_binding.hpp"
#include "engine/serial/shown_text.hpp"

namespace save {
namespace {

// The farthest any level places an object is the darting creature's hiding place, 99999 out on
// two axes; past this no level the game makes reaches, and no navigation could be built over it.
constexpr float kFarthestPlacement = 1e5f;

bool finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

std::string objectRefusal(const SaveableLevelObject& e) {
    const std::string which = "level object " + engine::serial::quoted(e.id.value_or(std::string()));
    if (!finite({e.posX, e.posY, e.posZ, e.rotX, e.rotY, e.rotZ, e.rotW})) return which + " has a pose of no number";
    for (float v : {e.posX, e.posY, e.posZ})
        if (std::abs(v) > kFarthestPlacement) return which + " is placed out of any level";
    if (e.rotX * e.rotX + e.rotY * e.rotY + e.rotZ * e.rotZ + e.rotW * e.rotW < 1e-6f)
        return which + " has a rotation of no length";
    return {};
}

}  // namespace

std::string recordRefusal(engine::World& world, const LevelSaveable& record) {
    if (!record.ots_list) return "it holds no level objects";
    if (record.ots_list->size() > kMaxLevelObjects)
        return "it holds " + std::to_string(record.ots_list->size()) + " level objects, over " +
               std::to_string(kMaxLevelObjects);
    for (const SaveableLevelObject& e : *record.ots_list)
        if (std::string why = objectRefusal(e); !why.empty()) return why;
    if (record.items && record.items->size() > kMaxSlots) return "it holds too many inventory slots";
    for (const SaveableCellData& c : record.items.value_or(std::vector<SaveableCellData>{}))
        if (!std::isfinite(c.battery)) return "slot " + std::to_string(c.id) + " has a battery of no number";
    return memberRefusal(world, world.findOrProvide<SavedMembers>(), record);
}

}  // namespace save
