#pragma once
// What earlier subsystems use of the refining machine.
namespace refiner {

// The refining machine's controller, on its intake booth.
class ZEV914Service {
public:
    virtual ~ZEV914Service() = default;
    // How many items the machine has refined in this game ("itemsRefined"):
    // the end screen shows it and a save keeps it.
    virtual int getItemsRefined() const = 0;
    virtual void setItemsRefined(int value) = 0;
    // From the key's turn to the end of the run it started.
    virtual bool getWorking() const = 0;
};

}  // namespace refiner
