#pragma once
// What the devices and items use of the on-screen hand icons; the icon itself
// belongs to the chamber events' screen parts.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace world {

// An icon that hovers over a world object on the screen: the hand (tag
// "handsymbol") for buttons and levers, the pick-up icon (tag "pickupsymbol")
// for items. Users write objectToFollow directly or through ShowPickUpObject.
class TttService : public engine::Component {
public:
    // The marked object; none, or a destroyed one, hides the icon.
    engine::Handle<engine::GameObject> objectToFollow;
    // Marks the target with the caption under the icon; none and "" clear it.
    virtual void ShowPickUpObject(engine::GameObject* target, std::string_view caption) = 0;
};

}  // namespace world
