/*
 * Keeps what item code asks of the status, item script, cup and inventory services in plain
 * fields. A test sets the state the getters report, runs the code and then reads back the fields
 * and logs.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "items/api/drink_cups.hpp"
#include "items/api/inventory_service.hpp"
#include "items/api/items_status.hpp"
#include "items/api/world_items.hpp"

namespace testkit {

struct FakeItemsStatus : engine::Component, items::ItemsStatusService {
    bool using427 = false;
    float timer427 = 0;
    int wearingVest = 1;
    int s1 = 0;
    engine::Handle<engine::GameObject> monitor;
    bool getUsing427() const override { return using427; }
    float getTimer427() const override { return timer427; }
    int getWearingVest() const override { return wearingVest; }
    int getS1() const override { return s1; }
    engine::GameObject* getMonitor() const override { return monitor.get(); }
    bool wearing714 = false;
    int ringsTakenOff = 0;
    bool getWearing714() const override { return wearing714; }
    // Counts each call, worn or not: two calls in a row leave wearing714 false and ringsTakenOff
    // at 2.
    void takeOff714() override {
        wearing714 = false;
        ++ringsTakenOff;
    }
};
struct FakeItemScript : engine::Component, items::ItemScriptService {
    bool canuse = false;
    engine::Handle<engine::GameObject> cantTouch;
    void setCanuse(bool value) override { canuse = value; }
    void setCantTouch(engine::GameObject* object) override { cantTouch = object; }
};
struct FakeCup : engine::Component, items::CupService {
    // Borrowed, not owned: the drink must outlive any read through this pointer.
    const items::ZEV294CupsType* cup = nullptr;
    std::string cupName;
    std::vector<bool> sets;  // the empty flag of every SetCup
    // The drink and name hold the last call only, while sets grows: false then true leaves both
    // flags, in that order.
    void SetCup(const items::ZEV294CupsType* drink, const std::string& name, bool empty) override {
        cup = drink;
        cupName = name;
        sets.push_back(empty);
    }
};
// Keeps the names of the objects it is given, in order.
struct FakeInventory : engine::Component, items::InventoryService {
    std::vector<std::string> added;
    // Stores a copy of the name, so renaming or destroying the object later does not alter the
    // log.
    void AddItem(engine::GameObject& item) override { added.push_back(item.name()); }
};

}  // namespace testkit
