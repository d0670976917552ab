#pragma once
#include "engine/core/component.hpp"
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

}  // namespace testkit
