#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "items/api/drink_cups.hpp"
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
};
struct FakeItemScript : engine::Component, items::ItemScriptService {
    bool canuse = false;
    engine::Handle<engine::GameObject> cantTouch;
    void setCanuse(bool value) override { canuse = value; }
    void setCantTouch(engine::GameObject* object) override { cantTouch = object; }
};
struct FakeCup : engine::Component, items::CupService {
    items::ZEV294CupsType* cup = nullptr;
    std::string cupName;
    std::vector<bool> sets;  // the empty flag of every SetCup
    void SetCup(items::ZEV294CupsType* drink, const std::string& name, bool empty) override {
        cup = drink;
        cupName = name;
        sets.push_back(empty);
    }
};

}  // namespace testkit
