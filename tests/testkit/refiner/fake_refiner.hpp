#pragma once
#include "engine/core/component.hpp"
#include "refiner/api/refiner_services.hpp"

namespace testkit {

// A machine that has refined what it is told.
struct FakeRefiner : engine::Component, refiner::ZEV914Service {
    int itemsRefined = 0;
    bool working = false;
    int getItemsRefined() const override { return itemsRefined; }
    void setItemsRefined(int value) override { itemsRefined = value; }
    bool getWorking() const override { return working; }
};

}  // namespace testkit
