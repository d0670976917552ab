#pragma once
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"
#include "items/api/world_items.hpp"

namespace world {
class RoomTemplates;
}

namespace items {

// An item lying in the world, and the item record of every item template. Near
// the player it claims the one pick-up icon with its caption; the next tap
// hands it to the inventory, which takes it or runs the special action of its
// name. The hand is shared with door buttons: the first claimant keeps it.
class ItemScript : public engine::Component, public ItemScriptService {
public:
    std::string prefab;    // the item's name: its template's name
    std::string itemText;  // the caption beside the icon
    int s = 0;             // worn-slot kind: 0 ordinary, 1 head, 2 radio
    int ItemInt = 0;       // the item's number within its kind
    std::string img;       // its picture's name in a mod; for a screen, the monitor picture's
    engine::SpritePtr spr;  // the built-in inventory picture
    float usedis = 2;       // pick-up distance
    engine::Handle<world::RoomTemplates> room;
    engine::Handle<engine::GameObject> Player;
    bool canuse = false;  // the next tap picks it up
    int pickSound = 0;    // the pick-up clip is "PickItem" and this number
    // While it refers to an object that exists, the item offers nothing (a
    // machine waiting for its product to be taken).
    engine::Handle<engine::GameObject> cantTouch;
    engine::Handle<events::TttService> pickupsymbol;
    int itemState = 0;

    static constexpr float kLookUpDelay = 3.0f;

    void setCanuse(bool value) override { canuse = value; }
    void setCantTouch(engine::GameObject* object) override { cantTouch = object; }

    void FindPlayer();

    void awake() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void claimOrReleaseHand();
};

}  // namespace items
