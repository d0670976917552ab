/*
 * Reads one device entry into a DeviceSpec and checks it. The kind is settled first because the
 * later messages carry its name. After that the same keys are read for every kind, with one extra
 * rule for monitors and one for elevators. Problems found on the way are left with the reader,
 * which gives the final verdict.
 */
#include "builtin/devices/device_description.hpp"

#include <utility>

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr std::pair<const char*, DeviceKind> kKinds[] = {
    {"lever", DeviceKind::Lever},         {"monitor", DeviceKind::Monitor},       {"lockdownMonitor", DeviceKind::LockdownMonitor},
    {"elevator", DeviceKind::Elevator},   {"tesla", DeviceKind::Tesla},           {"drinkMachine", DeviceKind::DrinkMachine},
    {"gas", DeviceKind::Gas},             {"checkpointDoor", DeviceKind::CheckpointDoor},
};

void readCamera(DescriptionReader& r, const Json& j, CameraPlacement& camera, const std::string& where) {
    if (!j.is_object()) {
        r.fail(where, "a monitor's camera is not an object");
        return;
    }
    r.vec3(j, "at", camera.at, 40.0f, where);
    r.number(j, "turn", camera.turn, -360.0f, 360.0f, where);
    r.number(j, "pitch", camera.pitch, -90.0f, 90.0f, where);
    r.text(j, "tag", camera.tag, where);
}

}  // namespace

bool readDevice(DescriptionReader& r, const Json& j, DeviceSpec& d, const std::string& where) {
    if (!j.is_object()) return r.fail(where, "a device is not an object");
    std::string kind;
    r.text(j, "kind", kind, where);
    bool known = false;
    for (const auto& [name, k] : kKinds)
        if (kind == name) {
            d.kind = k;
            known = true;
        }
    if (!known) return r.fail(where, "unknown device kind '" + kind + "'");
    const std::string at = where + ": " + kind;
    r.text(j, "name", d.name, at);
    r.vec3(j, "at", d.at, 20.0f, at);
    r.number(j, "turn", d.turn, -360.0f, 360.0f, at);
    r.number(j, "angle", d.angle, -360.0f, 360.0f, at);
    r.flag(j, "zev895", d.zev895, at);
    r.flag(j, "ccont", d.ccont, at);
    r.integer(j, "leverId", d.leverId, 0, 1, at);
    r.vec3(j, "size", d.size, 20.0f, at);
    // Checked for every kind, which works for entries without a size because the default of 1.2 by
    // 0.8 by 0.05 passes. The negated form makes a NaN fail as well. Reading goes on after a
    // failure here.
    if (!(d.size.x > 0 && d.size.y > 0 && d.size.z > 0)) r.fail(at, "the size must be positive");
    if (j.contains("camera")) readCamera(r, j["camera"], d.camera, at);
    if (d.kind == DeviceKind::Monitor && !j.contains("camera")) r.fail(at, "a monitor needs its camera");
    r.flag(j, "ignoreZEV895", d.ignoreZEV895, at);
    r.integer(j, "zone", d.zone, 1, 3, at);
    r.vec3(j, "landing", d.landing, 60.0f, at);
    r.flag(j, "checkpoint2", d.checkpoint2, at);
    // The distance is a straight line in the device's own frame: {0, -7, 0} is refused, {6, 0, 6}
    // passes at about 8.5, and so does the default of 24 below.
    if (d.kind == DeviceKind::Elevator && d.landing.magnitude() < 8.0f)
        r.fail(at, "an elevator's landings must lie apart, its cabins would meet");
    return !r.failed();
}

}  // namespace builtin
