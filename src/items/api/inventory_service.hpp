#pragma once
// What earlier subsystems use of the player's inventory; the inventory implements it.
namespace engine {
class GameObject;
}

namespace items {

class InventoryService {
public:
    virtual ~InventoryService() = default;
    // Takes the item on the object (a world item, or a template's) as a tap on it would;
    // nothing for an object that carries no item.
    virtual void AddItem(engine::GameObject& item) = 0;
};

}  // namespace items
