#include "devices/door_script.hpp"
#include "engine/core/providers.hpp"

#include "devices/door_registry.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/world.hpp"
#include "world/room_templates.hpp"
#include "creatures/api/creature_services.hpp"

namespace devices {

namespace {

constexpr const char* kCardRequired = "A keycard is required to operate this door.";
constexpr const char* kNothingHappened = "The keycard was inserted into the slot but nothing happened.";
constexpr const char* kCardAccepted = "The keycard was inserted into the slot.";
constexpr const char* kHigherClearance = "A keycard with a higher security clearance is required to operate this door.";
constexpr float kRoom2pdHorrorDelay = 1.0f;

}  // namespace

void DoorScript::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("RemoveDuplicateDoor", &DoorScript::RemoveDuplicateDoor).add("PlayRoom2pdHorror", &DoorScript::PlayRoom2pdHorror);
}

void DoorScript::toggle(bool firstLeaf) {
    // The first leaf's sound stands for both leaves.
    played = !firstLeaf;
    timer = kToggleTimer;
    ttttimet = kCoolDown;
    en = false;
    opened = !opened;
}

void DoorScript::UseDoor(bool forced) {
    if (zev860door) {
        forestPassage();
        return;
    }
    if (forced) {
        toggle(true);
        if (SecondDoor) SecondDoor->toggle(false);
        return;
    }
    auto* hub = world().findObjectOfType<world::RoomTemplates>();
    if (!hub) return;  // the player's use needs the world it answers through
    if (!checkpointLets(*hub)) return;
    // The forest key item (-1) never satisfies a keyed door.
    const bool unlocked = key == 0 || hub->UseKeyCard >= key;
    answerButton(*hub, unlocked);
    const bool moved = !elev && en && unlocked;
    if (moved) toggle(true);
    // A refused card calls no elevator: the line has just said the door will not work.
    if (!openedByNTF && elev && unlocked) elev->Call();
    // The second leaf follows only a first leaf that moved, so the two never end up apart.
    if (moved && SecondDoor && SecondDoor->en) SecondDoor->toggle(false);
    if (room2pdDoor && opened) invoke("PlayRoom2pdHorror", kRoom2pdHorrorDelay);
}

bool DoorScript::checkpointLets(world::RoomTemplates& hub) {
    if (!checkpoint && !checkpoint2) return true;
    if (hub.UseKeyCard == 0) {
        hub.ShowText(kCardRequired);
        playOnButton(hub.keyfailed);
        return false;
    }
    if (checkpoint && !checkpoint2 && hub.lczlockdown) {
        hub.ShowText(kNothingHappened);
        return false;
    }
    if (checkpoint2) {
        // The infection room is far from its checkpoint, where the culling has usually hidden it.
        auto* infectionRoom = engine::findProvider<creatures::ZEV008Service>(world(), true);
        if (infectionRoom && !infectionRoom->getClosed()) {
            hub.ShowText(kNothingHappened);
            return false;
        }
    }
    return true;
}

void DoorScript::answerButton(world::RoomTemplates& hub, bool unlocked) {
    if (key == 0) {
        playOnButton(hub.pressed);
        return;
    }
    if (hub.UseKeyCard == 0) {
        hub.ShowText(kCardRequired);
        playOnButton(hub.keyfailed);
    } else if (unlocked) {
        hub.ShowText(kCardAccepted);
        playOnButton(hub.keyentered);
    } else {
        hub.ShowText(kHigherClearance);
        playOnButton(hub.keyfailed);
    }
}

void DoorScript::playOnButton(const engine::AudioClipPtr& clip) {
    if (!aud2) return;
    aud2->setClip(clip);
    aud2->play();
}

void DoorScript::PlayRoom2pdHorror() {
    if (!room2pdDoor) return;  // a second use within the second already played it
    playHorrorOnPlayer(world(), "Horror16");
    room2pdDoor = false;
}

}  // namespace devices
