#pragma once
#include <cstdint>
#include <optional>

#include "devices/api/devices_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace creatures {
class ZEV106RoomService;
}
namespace events {
class Room049Service;
class Room2serversService;
class Room2slService;
class Room3storageService;
}  // namespace events
namespace world {
class RoomTemplates;
}

namespace devices {

// A handle on a wall flipped between its two stops. A flip turns it, plays the
// lever sound and tells the rooms that depend on it; the rooms and the save set
// its angle quietly. Which room it drives is set on the lever in its template.
class Lever : public engine::Component, public LeverService {
public:
    bool ccont = false;  // switches the computer room's remote door control
    engine::Handle<engine::GameObject> Player;
    engine::Handle<world::RoomTemplates> room;
    float usedis = 2;
    float rotationX = 0;
    float maxRotation = 90;
    float minRotation = -90;
    engine::Handle<events::Room049Service> room049;
    engine::Handle<creatures::ZEV106RoomService> room106;
    engine::Handle<events::Room2serversService> room2servers;
    engine::Handle<events::Room2slService> room2sl;
    engine::Handle<events::Room3storageService> room3storage;
    int ZEV106LeverID = 0;  // 0 the magnet lever of the old creature's chamber, else its sound lever
    bool zev895 = false;    // switches the coffin chamber's camera feed
    bool locked = false;    // out of play for good: the culling switches levers back on, this stays

    static constexpr float kFindPlayerDelay = 3.0f;

    // The flip. A lever a room has switched off, or locked, ignores it.
    void Use();
    // Whether a tap of the given frame is still to be served: the pointing volumes of levers side
    // by side overlap, and one tap seen by each of them flips the marked lever once.
    bool takeTap(std::uint64_t frame);
    void SetAngle(float angle) override;
    static float ClampAngle(float angle, float min, float max);
    void FindPlayerRoutine();

    float getRotationX() const override { return rotationX; }
    float getMaxRotation() const override { return maxRotation; }
    float getMinRotation() const override { return minRotation; }

    void awake() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

private:
    void turnHandle();
    void tellRooms();
    bool atMaximum() const { return rotationX == maxRotation; }
    std::optional<std::uint64_t> tappedOn_;
    bool atMinimum() const { return rotationX == minRotation; }
};

}  // namespace devices
