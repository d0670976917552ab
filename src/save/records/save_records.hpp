/*
 * Holds the plain data of one save and, for every record type, a visitMembers overload that hands
 * its fields to a visitor one by one with their stored names. LevelSaveable is the root, and the
 * other four records are the elements of lists inside it. A visitor supplies the whole format, so
 * nothing here knows about bytes. Because the record may be const or not, one overload can serve
 * both a visitor that reads values out and one that fills them in.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/serial/nullable.hpp"

// The records of a saved game or map-editor template file. Every string, list and array can be
// null, which is kept apart from empty: std::nullopt is null. Strings are UTF-8.
//
// Member names are the wire names; visitMembers lists the members in their declaration order,
// which is the order the stream stores them in. Lists are .NET generic lists on the wire and are
// visited through `list`, everything else through the call operator.
namespace save {

using engine::serial::NullableArray;
using engine::serial::NullableList;
using engine::serial::NullableString;

// One level object with its event state and placement. The placement is flat floats rather than
// vector types, so a visitor needs to handle only simple values.
struct SaveableLevelObject {
    NullableString id;
    NullableString RoomID;
    bool EventActivated = false;
    bool roomEntered = false;
    std::int32_t EventState = 0;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
    // All four parts start at zero, which is not the identity rotation (that has rotW 1). A
    // default record must be filled before these are used as a rotation.
    float rotX = 0;
    float rotY = 0;
    float rotZ = 0;
    float rotW = 0;
};

struct SaveableCellData {
    std::int32_t id = 0;
    NullableString str;
    std::int32_t s1 = 0;
    std::int32_t it = 0;
    bool used = false;
    bool cupUsed = false;
    NullableString cupName;
    // Null can occur at two levels: the array may be absent, and an array that is present may hold
    // null strings. Test both before reading an item.
    NullableArray<NullableString> clipboardItems;
    float battery = 0;
};

// One squad soldier. It carries no number of its own, so only its place in the list can tell whose
// state it is; keep that order when building or filtering the list.
struct NTF_save {
    // Mirrors whether the soldier's component was enabled, since a disabled soldier does not act.
    bool activated = false;
    bool playerDetected = false;
    bool zev173Detected = false;
    bool zev173OnMe = false;
    bool zev173Captured = false;
};

// A room position on the ground plane. Neither a height nor a room name is stored.
struct ME_RoomData {
    float posx = 0;
    float posz = 0;
};

struct LevelSaveable {
    // Visited before everything else, so a visitor meets the version before any value whose
    // meaning may depend on it.
    std::int32_t SaveVersion = 0;
    NullableString SaveTime;
    std::int32_t difficulty = 0;
    NullableList<NullableString> achievements;
    bool Ach_console_used = false;
    NullableList<SaveableLevelObject> ots_list;
    NullableList<ME_RoomData> MapEditor_RoomData;
    bool AWEnabled = false;
    bool OWEnabled = false;
    float RDC_rotation = 0;
    bool zev008_closed = false;
    bool zev008_teleported1 = false;
    bool zev008_teleported2 = false;
    float zev008_infection = 0;
    bool zev035_walk = false;
    bool zev035_walk2 = false;
    std::int32_t zev035_gasTimes = 0;
    bool zev049_first = false;
    bool zev049_generator = false;
    bool zev049_elevators = false;
    bool zev049_spawned = false;
    // An array, not a list: it goes through the visitor's call operator, as ntf_announc does.
    // Turning it into a list would also mean changing its line in visitMembers, and with it the
    // stored form.
    NullableArray<float> ZEV1025states;
    float timer427 = 0;
    bool using427 = false;
    bool wearing714 = false;
    std::int32_t wearingVest = 0;
    bool ZEV173_canmove = false;
    bool ZEV173_captured = false;
    bool ZEV106_timing = false;
    bool ZEV106_gotoplayer = false;
    bool ZEV106_captured = false;
    // The spelling differs from the neighbouring ZEV106 members and is repeated in the stored
    // name, so tidying it in visitMembers would change the format.
    std::int32_t ZEV_106_timer = 0;
    float ZEV106_towalk = 0;
    float room106_magnet = 0;
    float room106_sound = 0;
    bool room106_cantrun = false;
    bool zev096_angered = false;
    bool zev096_run = false;
    std::int32_t zev173ntf = 0;
    NullableList<NTF_save> ntf;
    float Injuries = 0;
    float Bloodloss = 0;
    float blurAmount = 0;
    float runSpeed = 0;
    float walkSpeed = 0;
    std::int32_t maxStamina = 0;
    float addRotAngle = 0;
    float addAngle = 0;
    bool superman = false;
    NullableList<SaveableCellData> items;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;
    std::int32_t olds1 = 0;
    std::int32_t ntfZone = 0;
    bool ntf_spawned = false;
    NullableArray<bool> ntf_announc;
    std::int32_t mapSeed = 0;
    std::int32_t refinedItems = 0;
    std::int32_t roomsCount = 0;
    std::int32_t roomsFounded = 0;
    bool lczlockdown = false;
    bool zev895video = false;
};

// Lets one overload accept a record and its const form: with Self deduced as const NTF_save, the
// const is stripped and the match succeeds. Asking for the exact type, not a convertible one,
// keeps the overloads from competing for the same record.
template <class Self, class Record>
concept RecordOf = std::same_as<std::remove_const_t<Self>, Record>;

template <class Visitor, RecordOf<SaveableLevelObject> Self>
void visitMembers(Visitor& v, Self& r) {
    v("id", r.id);
    v("RoomID", r.RoomID);
    v("EventActivated", r.EventActivated);
    v("roomEntered", r.roomEntered);
    v("EventState", r.EventState);
    v("posX", r.posX);
    v("posY", r.posY);
    v("posZ", r.posZ);
    v("rotX", r.rotX);
    v("rotY", r.rotY);
    v("rotZ", r.rotZ);
    v("rotW", r.rotW);
}

// The visitor must accept a nullable array of nullable strings here, besides the numbers, flags
// and strings.
template <class Visitor, RecordOf<SaveableCellData> Self>
void visitMembers(Visitor& v, Self& r) {
    v("id", r.id);
    v("str", r.str);
    v("s1", r.s1);
    v("it", r.it);
    v("used", r.used);
    v("cupUsed", r.cupUsed);
    v("cupName", r.cupName);
    v("clipboardItems", r.clipboardItems);
    v("battery", r.battery);
}

template <class Visitor, RecordOf<NTF_save> Self>
void visitMembers(Visitor& v, Self& r) {
    v("activated", r.activated);
    v("playerDetected", r.playerDetected);
    v("zev173Detected", r.zev173Detected);
    v("zev173OnMe", r.zev173OnMe);
    v("zev173Captured", r.zev173Captured);
}

template <class Visitor, RecordOf<ME_RoomData> Self>
void visitMembers(Visitor& v, Self& r) {
    v("posx", r.posx);
    v("posz", r.posz);
}

// A new field has to be added both to the struct and here, at the same position. The compiler does
// not notice a field missing from this function; it would simply be neither stored nor restored.
template <class Visitor, RecordOf<LevelSaveable> Self>
void visitMembers(Visitor& v, Self& r) {
    v("SaveVersion", r.SaveVersion);
    v("SaveTime", r.SaveTime);
    v("difficulty", r.difficulty);
    // The choice between list and the call operator is made by hand for each member. Five members
    // are lists: this one, ots_list, MapEditor_RoomData, ntf and items.
    v.list("achievements", r.achievements);
    v("Ach_console_used", r.Ach_console_used);
    v.list("ots_list", r.ots_list);
    v.list("MapEditor_RoomData", r.MapEditor_RoomData);
    v("AWEnabled", r.AWEnabled);
    v("OWEnabled", r.OWEnabled);
    v("RDC_rotation", r.RDC_rotation);
    v("zev008_closed", r.zev008_closed);
    v("zev008_teleported1", r.zev008_teleported1);
    v("zev008_teleported2", r.zev008_teleported2);
    v("zev008_infection", r.zev008_infection);
    v("zev035_walk", r.zev035_walk);
    v("zev035_walk2", r.zev035_walk2);
    v("zev035_gasTimes", r.zev035_gasTimes);
    v("zev049_first", r.zev049_first);
    v("zev049_generator", r.zev049_generator);
    v("zev049_elevators", r.zev049_elevators);
    v("zev049_spawned", r.zev049_spawned);
    v("ZEV1025states", r.ZEV1025states);
    v("timer427", r.timer427);
    v("using427", r.using427);
    v("wearing714", r.wearing714);
    v("wearingVest", r.wearingVest);
    v("ZEV173_canmove", r.ZEV173_canmove);
    v("ZEV173_captured", r.ZEV173_captured);
    v("ZEV106_timing", r.ZEV106_timing);
    v("ZEV106_gotoplayer", r.ZEV106_gotoplayer);
    v("ZEV106_captured", r.ZEV106_captured);
    v("ZEV_106_timer", r.ZEV_106_timer);
    v("ZEV106_towalk", r.ZEV106_towalk);
    v("room106_magnet", r.room106_magnet);
    v("room106_sound", r.room106_sound);
    v("room106_cantrun", r.room106_cantrun);
    v("zev096_angered", r.zev096_angered);
    v("zev096_run", r.zev096_run);
    v("zev173ntf", r.zev173ntf);
    v.list("ntf", r.ntf);
    v("Injuries", r.Injuries);
    v("Bloodloss", r.Bloodloss);
    v("blurAmount", r.blurAmount);
    v("runSpeed", r.runSpeed);
    v("walkSpeed", r.walkSpeed);
    v("maxStamina", r.maxStamina);
    v("addRotAngle", r.addRotAngle);
    v("addAngle", r.addAngle);
    v("superman", r.superman);
    v.list("items", r.items);
    v("s1", r.s1);
    v("s2", r.s2);
    v("olds1", r.olds1);
    v("ntfZone", r.ntfZone);
    v("ntf_spawned", r.ntf_spawned);
    v("ntf_announc", r.ntf_announc);
    v("mapSeed", r.mapSeed);
    v("refinedItems", r.refinedItems);
    v("roomsCount", r.roomsCount);
    v("roomsFounded", r.roomsFounded);
    v("lczlockdown", r.lczlockdown);
    v("zev895video", r.zev895video);
}

}  // namespace save
