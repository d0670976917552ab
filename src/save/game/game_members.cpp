#include "save/game/game_members.hpp"

#include "creatures/zev008.hpp"
#include "creatures/zev096_ai.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev106_room.hpp"
#include "devices/lever.hpp"
#include "events/api/event_services.hpp"
#include "frontend/api/frontend_services.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/play/gm.hpp"
#include "items/items_status.hpp"
#include "player/anim_test.hpp"
#include "player/first_person_controller.hpp"
#include "player/health.hpp"
#include "player/motion_blur.hpp"
#include "player/stamina.hpp"
#include "refiner/api/refiner_services.hpp"
#include "squad/api/squad_services.hpp"
#include "story/api/gate_services.hpp"
#include "world/room_templates.hpp"

namespace save {
namespace {

constexpr int kHighestHeadItem = 11;
constexpr int kHighestRadio = 2;
constexpr int kFullStamina = 20;
// The mask chamber counts its gassings up to the third, which harms nothing.
constexpr int kMostGassings = 3;
// Two follow-ups and one flag per threat clip; no announcement list comes near it.
constexpr std::size_t kMostAnnouncementFlags = 64;

// A lever of the old creature's capture room.
std::function<engine::Component*(engine::World&)> captureRoomLever(engine::Handle<devices::LeverService> creatures::ZEV106Room::*lever) {
    return [lever](engine::World& w) -> engine::Component* {
        auto* room = w.findObjectOfType<creatures::ZEV106Room>(true);
        return room ? engine::componentOf((room->*lever).get()) : nullptr;
    };
}

}  // namespace

void addGameMembers(SavedMembers& m) {
    using player::Health;
    // Wounds and blood lost only ever grow from nothing; a speed below nothing walks backwards.
    m.add("Injuries", {single<Health>(), "Injuries", notBelow(0)});
    m.add("Bloodloss", {single<Health>(), "Bloodloss", notBelow(0)});
    m.add("walkSpeed", {single<player::FirstPersonController>(), "m_WalkSpeed", notBelow(0)});
    m.add("runSpeed", {single<player::FirstPersonController>(), "m_RunSpeed", notBelow(0)});
    m.add("blurAmount", {single<player::MotionBlur>(), "blurAmount", {}});
    m.add("addRotAngle", {single<player::AnimTest>(), "addRotAngle", {}});
    m.add("addAngle", {single<player::AnimTest>(), "addAngle", {}});

    m.add("ZEV106_timing", {single<creatures::ZEV106AI>(), "timing", {}});
    m.add("ZEV106_towalk", {single<creatures::ZEV106AI>(), "towalk", {}});
    m.add("ZEV106_gotoplayer", {single<creatures::ZEV106AI>(), "gotoplayer", {}});
    m.add("ZEV106_captured", {single<creatures::ZEV106AI>(), "captured", {}});
    m.add("ZEV_106_timer", {single<creatures::ZEV106AI>(), "waitTime", atLeast(0)});
    m.add("room106_magnet", {captureRoomLever(&creatures::ZEV106Room::magnet), "rotationX", {}});
    m.add("room106_sound", {captureRoomLever(&creatures::ZEV106Room::sound), "rotationX", {}});
    m.add("room106_cantrun", {single<creatures::ZEV106Room>(), "cantrun", {}});
    m.add("AWEnabled", {single<story::Room2nuclearService>(), "AWEnabled", {}});
    m.add("OWEnabled", {single<story::Room2nuclearService>(), "OWEnabled", {}});
    m.add("zev008_closed", {single<creatures::ZEV008>(), "closed", {}});
    m.add("zev008_infection", {single<creatures::ZEV008>(), "infection", {}});
    m.add("zev008_teleported1", {single<creatures::ZEV008>(), "zev173Teleported", {}});
    m.add("zev008_teleported2", {single<creatures::ZEV008>(), "zev173Teleported2", {}});
    m.add("zev035_gasTimes", {taggedHolder<events::Room035Service>("room035"), "gasTimes", between(0, kMostGassings)});
    m.add("zev035_walk", {taggedHolder<events::Room035Service>("room035"), "walk", {}});
    m.add("zev035_walk2", {taggedHolder<events::Room035Service>("room035"), "walk2", {}});
    // The first walk in before the levers, which do nothing until then; the doctor's coming after them.
    m.add("zev049_first", {taggedHolder<events::Room049Service>("room049"), "first", {}});
    m.add("zev049_generator", {taggedHolder<events::Room049Service>("room049"), "generatorsEnabled", {}});
    m.add("zev049_elevators", {taggedHolder<events::Room049Service>("room049"), "elevatorsPowerEnabled", {}});
    m.add("zev049_spawned", {taggedHolder<events::Room049Service>("room049"), "zev049Spawned", {}});
    m.add("RDC_rotation", {namedHolder<devices::LeverService>("RDC_ccont"), "rotationX", {}});

    // An id listed twice would be earned twice over; the game keeps each once.
    m.add("achievements", {single<frontend::AchievementsService>(), "achievementsAcquired", eachOnce()});
    // The worn items, the head item last: putting it on applies it.
    m.add("s2", {single<items::ItemsStatus>(), "s2", between(0, kHighestRadio)});
    m.add("olds1", {single<items::ItemsStatus>(), "old_s1", between(0, kHighestHeadItem)});
    m.add("timer427", {single<items::ItemsStatus>(), "timer427", {}});
    m.add("using427", {single<items::ItemsStatus>(), "using427", {}});
    m.add("wearing714", {single<items::ItemsStatus>(), "wearing714", {}});
    // Every blow is divided by it.
    m.add("wearingVest", {single<items::ItemsStatus>(), "wearingVest", between(1, 3)});
    m.add("s1", {single<items::ItemsStatus>(), "s1", between(0, kHighestHeadItem)});
    // After the ring, whose own limit it replaces.
    m.add("maxStamina", {single<player::Stamina>(), "maxStamina", between(0, kFullStamina)});
    m.add("superman", {single<player::Stamina>(), "superman", {}});

    // The hub before anything that reads its flags when restored.
    m.add("mapSeed", {single<world::RoomTemplates>(), "GeneratorSeed", {}});
    m.add("lczlockdown", {single<world::RoomTemplates>(), "lczlockdown", {}});
    m.add("refinedItems", {single<refiner::ZEV914Service>(), "itemsRefined", atLeast(0)});
    m.add("roomsCount", {single<world::RoomTemplates>(), "roomsCount", atLeast(0)});
    m.add("roomsFounded", {single<world::RoomTemplates>(), "roomsFounded", atLeast(0)});
    m.add("ntf_spawned", {single<squad::SquadArrivalService>(), "ntf_spawned", {}});
    m.add("ntfZone", {single<squad::SquadArrivalService>(), "ntfZone", {}});
    // After the arrival: a load resumes the announcements from both.
    m.add("ntf_announc", {single<squad::NTFAnnouncmentService>(), "runned", atMostFlags(kMostAnnouncementFlags)});
    m.add("Ach_console_used", {single<frontend::ConsoleState>(), "console_used", {}});
    m.add("zev895video", {single<world::RoomTemplates>(), "zev895video", {}});
    m.add("ZEV1025states", {single<world::RoomTemplates>(), "ZEV1025state", {}});
    m.add("difficulty", {single<frontend::GM>(), "difficulty", {}});
    m.add("zev096_angered", {single<creatures::ZEV096AI>(), "angeredBool", {}});
    m.add("zev096_run", {single<creatures::ZEV096AI>(), "runBool", {}});
}

}  // namespace save
