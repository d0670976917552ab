#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "items/api/inventory_service.hpp"
#include "items/api/items_status.hpp"

namespace testkit {

struct FakeItemsStatus : engine::Component, items::ItemsStatusService {
    bool using427 = false;
    float timer427 = 0;
    int wearingVest = 1;
    bool getUsing427() const override { return using427; }
    float getTimer427() const override { return timer427; }
    int getWearingVest() const override { return wearingVest; }
    bool wearing714 = false;
    int ringsTakenOff = 0;
    bool getWearing714() const override { return wearing714; }
    void takeOff714() override {
        wearing714 = false;
        ++ringsTakenOff;
    }
};
// Keeps the names of the objects it is given, in order.
struct FakeInventory : engine::Component, items::InventoryService {
    std::vector<std::string> added;
    void AddItem(engine::GameObject& item) override { added.push_back(item.name()); }
};

}  // namespace testkit
