#pragma once
// What the drink machine uses of a world item and of a poured cup; the
// inventory's item record and cup component implement these.
#include <string>

namespace engine {
class GameObject;
}

namespace items {

struct ZEV294CupsType;

// A world item's pick-up record.
class ItemScriptService {
public:
    virtual ~ItemScriptService() = default;
    // The next tap picks the item up ("canuse").
    virtual void setCanuse(bool value) = 0;
    // While that object exists, this item offers no pick-up ("cantTouch").
    virtual void setCantTouch(engine::GameObject* object) = 0;
};

// A cup lying in the world.
class CupService {
public:
    virtual ~CupService() = default;
    // Gives the cup its drink under the name it was asked for, or makes it an empty cup.
    virtual void SetCup(const ZEV294CupsType* drink, const std::string& name, bool empty) = 0;
};

}  // namespace items
