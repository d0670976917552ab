#pragma once
// Names of places the hub's roomName takes that creatures and events compare
// it with: one spelling each, so that a comparison cannot miss its place.
namespace world::rooms {

inline constexpr const char* kStart = "start";
inline constexpr const char* kLockroom = "lockroom";
inline constexpr const char* kClosets = "room2closets";
inline constexpr const char* kCafeteria = "room2cafeteria";
inline constexpr const char* kDoors = "room2doors";
// The pocket dimension, as the old creature's catch names it.
inline constexpr const char* kPocketDimension = "room2pd";
// The forest behind the forest door, and the other dimension behind the gas mask.
inline constexpr const char* kForest = "ZEV860";
inline constexpr const char* kOtherDimension = "zev1499dimension";
// The room of the forest door, named so once the player comes back through it.
inline constexpr const char* kForestExit = "room860";
// The chamber of the infection.
inline constexpr const char* kInfectionRoom = "room008";
// The two gates' outdoor areas.
inline constexpr const char* kGateA = "gateA";
inline constexpr const char* kGateB = "exit1";

}  // namespace world::rooms
