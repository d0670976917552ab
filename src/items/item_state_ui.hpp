#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace items {

class CellScript;

// The item-use meter: 20 segments that light one a step while the player
// stands still; one step after the last, the item's effect is applied by its
// name and the meter closes. Hiding the meter's object cancels it: no further
// step and no effect.
class ItemStateUi : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> metters;  // the segments, index 0 first
    int m = 0;                                                // segments lit
    engine::Handle<CellScript> CS;                            // the slot being used

    static constexpr int kSegments = 20;
    static constexpr float kStep = 0.4f;      // first aid kits and vests
    static constexpr float kHeadStep = 0.1f;  // head items

    // A head item put on ("ItemStateS" and its number) or taken off ("ItemStateS0").
    void StartItem(const std::string& itemName, float stepTime);
    // The item in the slot, by its name.
    void StartItem(CellScript& slot);

    void awake() override;

private:
    void begin(float stepTime, std::string itemName);
    engine::Routine ItemUseProgress(float stepTime, std::string itemName);
    void applyEffect(const std::string& itemName);
    void treatWithFineKit();
    void treatWithKit();
    void treatWithStrangeKit();
    void changeVest(int divisor, const char* putOnLine);
    void changeHeadItem(const std::string& itemName);
    void finish();
};

}  // namespace items
