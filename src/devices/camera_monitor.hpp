#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"

namespace world {
class RoomTemplates;
}

namespace devices {

// A security monitor: its screen shows its camera, taken by hand once a tick.
// Now and then a broadcast glitches the picture. While the coffin chamber's
// feed is on, a player who keeps staring at the screen has the view drawn to
// it, the heartbeat climbs, the view darkens, and in the end the player dies.
class CameraMonitor : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::MeshRenderer> screenRenderer;
    float stareTime = 0;  // single precision, as the stare's thresholds are counted in it
    std::vector<engine::TexturePtr> sprites;  // the stare pictures
    engine::TexturePtr cameraSprite;          // the live picture the camera draws into
    engine::MaterialPtr cameraMaterial;       // the screen's material
    engine::TexturePtr zev079;                // the broadcast's picture
    std::vector<engine::AudioClipPtr> broadcasts;
    engine::Handle<world::RoomTemplates> rt;
    bool ignoreZEV895 = false;  // never glitches, carries no stare
    engine::Handle<engine::GameObject> secondPlayerPoint;
    engine::Handle<engine::GameObject> player;

    static constexpr float kTickSeconds = 0.2f;
    static constexpr float kGlitchSeconds = 0.1f;
    static constexpr float kHoldAt = 5, kStingFrom = 12, kStingTo = 13, kDeathAt = 25;

    void MonitorTick();
    void RestoreFeed();
    bool PlayerLooksAtScreen();

    void start() override;
    void onDisable() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void takePicture();
    void glitch();
    bool stare();
    void hold();
    void release();
    void thresholds();
    void showStarePicture();
    void setScreen(const engine::TexturePtr& texture);

    bool holding_ = false;  // this monitor's stare holds the view, heartbeat and brightness
};

}  // namespace devices
