// Wall screens: a security monitor with its own camera drawing into the
// screen's picture, and a lockdown monitor with its three pictures.
#include <memory>

#include "builtin/devices/device_builders.hpp"
#include "builtin/rooms/room_template.hpp"
#include "devices/camera_monitor.hpp"
#include "devices/lockdown_monitor.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"

namespace builtin {
namespace {

// Serves both as the border on each side of the screen and as the frame's thickness: a screen of
// 1.2 by 0.8 gets a frame of 1.36 by 0.96 by 0.08.
constexpr float kFrame = 0.08f;
// The feed's resolution is fixed and does not follow the screen's size in the description.
constexpr int kFeedWidth = 256, kFeedHeight = 160;
constexpr float kCameraFov = 70, kCameraFar = 40;
constexpr const char* kStarePictures[] = {"pic1.jpg", "pic2.jpg", "pic3.jpg", "pic4.jpg", "pic5.jpg", "pic6.jpg"};

// The parts of a screen's look that copies of a room can share; whatever differs from copy to copy
// is made inside the builder's function.
struct ScreenLook {
    engine::MeshPtr frame, glass, housing;
    engine::MaterialPtr frameMaterial, housingMaterial;
};

// Uses only the width and height of the device's size; the glass is 0.01 thick whatever its z
// says. The values are listed in the order of ScreenLook's fields, so reordering those means
// reordering this list.
ScreenLook screenLook(const DeviceSpec& device, const DeviceKit& kit) {
    const engine::Vec3 s = device.size;
    return {kit.meshes.get(PropShape::Box, {s.x + 2 * kFrame, s.y + 2 * kFrame, kFrame}),
            kit.meshes.get(PropShape::Box, {s.x, s.y, 0.01f}), kit.meshes.get(PropShape::Box, {0.3f, 0.25f, 0.45f}),
            kit.materials.plain({0.08f, 0.08f, 0.09f, 1}), kit.materials.textured("CameraTexture.jpg")};
}

engine::TexturePtr picture(const DeviceKit& kit, const char* name) { return kit.materials.textured(name)->mainTexture; }

// The camera the monitor takes its picture with, hung in the room with a housing around it.
engine::Camera& addSecurityCamera(engine::GameObject& room, const CameraPlacement& placement, const ScreenLook& look) {
    // A child of the room and not of the monitor, so the placement is in the room's space and
    // moving or turning the monitor leaves the camera where it is.
    engine::GameObject& mount = room.createChild("SecurityCamera");
    mount.transform().setLocalPosition(placement.at);
    mount.transform().setLocalEulerAngles({placement.pitch, placement.turn, 0});
    // The housing is 0.45 deep, so it spans z -0.525 to -0.075 and ends behind the lens, which
    // stays at the mount's origin.
    addPart(mount, "Housing", {0, 0, -0.3f}, {}, look.housing, look.housingMaterial, false);
    engine::GameObject& lens = mount.createChild("Lens");
    // An empty tag is not set, which leaves the lens with the tag a new object has.
    if (!placement.tag.empty()) lens.setTag(placement.tag);
    auto& camera = lens.addComponent<engine::Camera>();
    camera.fieldOfView = kCameraFov;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = kCameraFar;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color::black();
    camera.countsForVisibility = false;  // a picture on a screen is no sight of the player's
    return camera;
}

}  // namespace

// The look, the broadcast picture and the stare pictures are fetched once and shared by all rooms
// built from this function. The feed texture, the screen material and the camera are made anew on
// each call, so two copies of the room never draw into the same picture.
DeviceBuilder monitorBuilder(const DeviceSpec& device, const DeviceKit& kit) {
    const ScreenLook look = screenLook(device, kit);
    const engine::TexturePtr broadcast = picture(kit, "079-monitor-screen.jpg");
    std::vector<engine::TexturePtr> stares;
    for (const char* name : kStarePictures) stares.push_back(picture(kit, name));
    return [device, look, broadcast, stares](engine::GameObject& room) {
        engine::GameObject& root = placeDevice(room, device, "CameraMonitor");
        // The frame spans z -0.08 to 0 and the glass 0 to 0.01, so the picture lies on the frame's
        // front face without sharing its plane.
        addPart(root, "Frame", {0, 0, -kFrame / 2}, {}, look.frame, look.frameMaterial, false);
        // Each copy draws its own picture on its own screen.
        auto feed = std::make_shared<engine::Texture>();
        feed->name = "SecurityFeed";
        feed->width = kFeedWidth;
        feed->height = kFeedHeight;
        // Made here and not taken from the material library, so a change to this material stays on
        // this copy's screen.
        auto screen = std::make_shared<engine::Material>();
        screen->name = "MonitorScreen";
        screen->mainTexture = feed;
        screen->emission = {0.15f, 0.15f, 0.15f, 1};
        engine::GameObject& glass = addPart(root, "Screen", {0, 0, 0.005f}, {}, look.glass, screen, false);
        engine::Camera& camera = addSecurityCamera(room, device.camera, look);
        // The same texture is the camera's target, the screen material's picture and the monitor's
        // cameraSprite. All three have to stay one object, or the screen would show something
        // other than what the camera draws.
        camera.targetTexture = feed;
        auto& monitor = root.addComponent<devices::CameraMonitor>();
        monitor.cam = &camera;
        // addPart gives every part a MeshRenderer, so the lookup finds one.
        monitor.screenRenderer = glass.getComponent<engine::MeshRenderer>();
        monitor.cameraSprite = feed;
        monitor.cameraMaterial = screen;
        monitor.zev079 = broadcast;
        monitor.sprites = stares;
        monitor.ignoreZEV895 = device.ignoreZEV895;
    };
}

DeviceBuilder lockdownMonitorBuilder(const DeviceSpec& device, const DeviceKit& kit) {
    const ScreenLook look = screenLook(device, kit);
    const engine::MaterialPtr pictures[] = {kit.materials.textured("LockdownScreen.jpg", engine::Color::white(), {0.3f, 0.3f, 0.3f, 1}),
                                            kit.materials.textured("LockdownScreen2.jpg", engine::Color::white(), {0.3f, 0.3f, 0.3f, 1}),
                                            kit.materials.textured("LockdownScreen3.jpg", engine::Color::white(), {0.3f, 0.3f, 0.3f, 1})};
    // Capturing the array by value copies its three handles, so the function does not refer to the
    // local array after this call returns.
    return [device, look, pictures](engine::GameObject& room) {
        engine::GameObject& holder = placeDevice(room, device, "LockdownScreens");
        addPart(holder, "Frame", {0, 0, -kFrame / 2}, {}, look.frame, look.frameMaterial, false);
        // The culling leaves the pictures directly below an object of this name as they are.
        engine::GameObject& root = holder.createChild("LockDownMonitor");
        auto& monitor = root.addComponent<devices::LockDownMonitor>();
        monitor.zone = device.zone;
        const char* names[] = {"Screen1", "Screen2", "Clear"};
        engine::GameObject* parts[3];
        // The three pictures lie in the same place, so just one may be active at a time; the first
        // is the one shown at the start. One index ties name, material and part together, so the
        // order of `names` has to match `pictures` and the assignments to m1, m2 and clear below.
        for (int i = 0; i < 3; ++i) {
            parts[i] = &addPart(root, names[i], {0, 0, 0.005f}, {}, look.glass, pictures[i], false);
            parts[i]->setActive(i == 0);
        }
        monitor.m1 = parts[0];
        monitor.m2 = parts[1];
        monitor.clear = parts[2];
    };
}

}  // namespace builtin
