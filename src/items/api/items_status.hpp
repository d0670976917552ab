#pragma once
// What earlier subsystems use of the worn items' state; the inventory implements it.
namespace items {

class ItemsStatusService {
public:
    virtual ~ItemsStatusService() = default;
    // The healing locket is open ("using427").
    virtual bool getUsing427() const = 0;
    // Seconds the locket has been in use ("timer427").
    virtual float getTimer427() const = 0;
    // The worn body armour, the divisor of every blow: 1 none, 2 a vest, 3 a fine vest ("wearingVest").
    virtual int getWearingVest() const = 0;
    // The ring is worn ("wearing714").
    virtual bool getWearing714() const = 0;
    // The ring comes off as if the player had taken it out of its slot.
    virtual void takeOff714() = 0;
};

}  // namespace items
