#include "items/cup.hpp"

#include "customrooms/api/level_object_service.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderers.hpp"
#include "items/item_script.hpp"
#include "items/item_world.hpp"
#include "world/room_templates.hpp"

namespace items {

void Cup::SetCup(const ZEV294CupsType* drink, const std::string& name, bool empty) {
    SetCup(drink ? std::make_shared<const ZEV294CupsType>(*drink) : nullptr, name, empty);
}

void Cup::SetCup(std::shared_ptr<const ZEV294CupsType> drink, const std::string& name, bool empty) {
    if (empty) {
        drain();
        return;
    }
    cup = std::move(drink);
    pour(name);
}

void Cup::pour(const std::string& name) {
    cupName = name;
    if (auto* identity = gameObject().getComponent<customrooms::LevelObjectService>()) identity->setRoomID(name);
    if (auto* item = gameObject().getComponent<ItemScript>()) item->itemText = "Cup of " + name;
    auto material = std::make_shared<engine::Material>();
    material->name = "Liquid";
    // Unlit: the liquid shows its own colour whatever the lamps do.
    if (cup) material->color = material->emission = cup->liquidColor;
    newMat = material;
    if (cylinder) cylinder->setMaterial(newMat);
}

void Cup::drain() {
    cupName = kEmptyCup;
    if (auto* identity = gameObject().getComponent<customrooms::LevelObjectService>()) identity->setRoomID(kEmptyCup);
    if (auto* item = gameObject().getComponent<ItemScript>()) item->itemText = kEmptyCup;
    if (cylinder) world().destroy(cylinder->gameObject());
    cupused = true;
}

namespace {

// The hub's own record, shared rather than copied.
std::shared_ptr<const ZEV294CupsType> hubRecord(const world::RoomTemplates& rooms, const ZEV294CupsType* drink) {
    for (const auto& record : rooms.zev294)
        if (record.get() == drink) return record;
    return nullptr;
}

}  // namespace

// A cup that a saved game put back carries only its name: it takes its drink
// from the hub's list by that name, or drains itself. Not before its first
// frame, so that whoever made it has written the name.
void Cup::start() {
    auto* identity = gameObject().getComponent<customrooms::LevelObjectService>();
    if (!cupName.empty() || !identity || identity->getRoomID().empty()) return;
    const std::string saved = identity->getRoomID();
    if (saved == kEmptyCup) {
        drain();
        return;
    }
    world::RoomTemplates* rooms = hub(world());
    const ZEV294CupsType* drink = rooms ? rooms->getCup(saved) : nullptr;
    // A drink the game no longer knows leaves the cup without one: it pours nothing when drunk.
    cup = drink ? hubRecord(*rooms, drink) : nullptr;
    pour(saved);
}

}  // namespace items
