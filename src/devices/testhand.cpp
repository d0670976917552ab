#include "devices/testhand.hpp"

#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/world.hpp"
#include "world/room_templates.hpp"

namespace devices {

namespace {

// The statue opens a plain door near it on one draw in this many.
constexpr int kStatueDraws = 400;
constexpr int kStatueHit = 30;

}  // namespace

void testhand::awake() {
    hand = world().findComponentWithTag<events::TttService>("handsymbol");
    room = world().findComponentWithTag<world::RoomTemplates>("Rooms");
    // A timed call rather than a routine: a button whose room is culled before
    // the wait ends must still come alive when the player returns.
    invoke("FindPlayer", kLookUpDelay);
}

void testhand::describeMethods(engine::MethodTable& m) const {
    m.add("FindPlayer", &testhand::FindPlayer).add("DoorButtonTick", &testhand::DoorButtonTick);
}

void testhand::FindPlayer() {
    engine::World& w = world();
    Player = w.findWithTag("Player");
    zev173 = w.findWithTag("zev173");
    if (ticking_) return;
    ticking_ = true;
    invokeRepeating("DoorButtonTick", kFirstTick, kTickSeconds);
}

DoorScript* testhand::doorRecord() const { return dynamic_cast<DoorScript*>(door.get()); }

void testhand::DoorButtonTick() {
    DoorScript* record = doorRecord();
    if (zev173 && record &&
        engine::distance(zev173->transform().position(), transform().position()) <= kStatueReach)
        letStatueOpen(*record);
    if (!Player) {
        Player = world().findWithTag("Player");
        return;
    }
    const float d = engine::distance(Player->transform().position(), transform().position());
    offerHand(d);
    if (record && d < kSlamReach) slamIfMarked(*record);
}

void testhand::letStatueOpen(DoorScript& record) {
    if (record.opened || record.key != 0 || record.elev) return;
    if (world().random().range(0, kStatueDraws) == kStatueHit) record.UseDoor(true);
}

void testhand::offerHand(float d) {
    if (!room) return;
    engine::GameObject* holder = room->usehand.get();
    if (!holder && d < kHandReach) {
        // The door hand shows no caption.
        if (hand) hand->setObjectToFollow(&gameObject());
        room->usehand = &gameObject();
    } else if (holder == &gameObject() && d >= kHandReach) {
        if (hand) hand->setObjectToFollow(nullptr);
        room->usehand = nullptr;
    }
}

void testhand::slamIfMarked(DoorScript& record) {
    if (!record.zev079close) return;
    record.zev079close = false;
    if (!record.opened) return;
    playHorrorOnPlayer(world(), "Horror7");
    record.UseDoor(true);
}

}  // namespace devices
