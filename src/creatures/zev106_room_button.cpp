/*
 * Turns nearness and a held input into the start signal of the capture room. Until a player is
 * known a frame only looks for one; after that it passes on a press by raising runned on room106,
 * then claims or frees usehand on the room hub. That slot is shared, so the button takes it only
 * when empty and clears it only when it is the holder.
 */
#include "creatures/zev106_room_button.hpp"

#include "creatures/senses.hpp"
#include "creatures/zev106_room.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "events/api/event_services.hpp"
#include "world/room_templates.hpp"

namespace creatures {

void ZEV106RoomButton::start() {
    room = world().findComponentWithTag<world::RoomTemplates>("Rooms");
    startRoutine("FindPlayerRoutine", FindPlayerRoutine());
}

engine::Routine ZEV106RoomButton::FindPlayerRoutine() {
    co_await engine::WaitForSeconds{kFindPlayerDelay};
    Player = findPlayer(world());
}

void ZEV106RoomButton::update() {
    engine::World& w = world();
    if (!Player) {
        Player = findPlayer(w);
        return;
    }
    auto* in = w.system<engine::Input>();
    const bool held = in && (in->getMouseButton(0) || in->getKey(engine::Input::kUseKey));
    // canuse comes from an earlier frame, as the reach is measured below, so a press counts from
    // the frame after the claim.
    if (canuse && held && room106) room106->runned = true;
    if (!room) return;
    const float d = engine::distance(Player->transform().position(), transform().position());
    auto* hand = w.findComponentWithTag<events::TttService>("handsymbol");
    if (!room->usehand) {
        if (d <= kReach) {
            canuse = true;
            if (hand) hand->setObjectToFollow(&gameObject());
            room->usehand = &gameObject();
        }
    } else if (room->usehand.get() == &gameObject() && d >= kReach) {
        canuse = false;
        if (hand) hand->setObjectToFollow(nullptr);
        room->usehand = nullptr;
    }
}

}  // namespace creatures
