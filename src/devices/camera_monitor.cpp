/*
 * Runs a monitor's screen from one repeating tick, which takes the picture, may glitch it,
 * measures the stare and then applies or undoes the stare's effects. The steps share stareTime:
 * stare() counts it up or resets it, takePicture() chooses the camera by it, and thresholds() acts
 * on it and moves it forward. The flag holding_ links hold() and release(), so that effects on the
 * player are undone only by the monitor that caused them. What the screen shows is switched
 * through setScreen().
 */
#include "devices/camera_monitor.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/missing_reference.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/renderers.hpp"
#include "frontend/api/frontend_services.hpp"
#include "items/api/items_status.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"

namespace devices {

namespace {

// One tick in 100 glitches; at 0.2 s a tick that is about once in 20 s for each monitor.
constexpr int kGlitchDraws = 100, kGlitchHit = 2;
// From kStingTo on, one tick in 8 shows a stare picture, about every 1.6 s.
constexpr int kFlickerDraws = 8, kFlickerHit = 1;

bool firstHitTagged(engine::World& w, engine::Vec3 from, engine::Vec3 to, std::string_view tag) {
    const engine::Vec3 towards = to - from;
    const float length = towards.magnitude();
    // The two points coincide, so there is no direction, and the division below would be by zero.
    if (length <= 0) return false;
    // The length only normalises the direction; the ray itself has no end. Whatever it meets first
    // decides, so a wall in between hides the target.
    auto hit = engine::physics(w).raycast({from, towards / length}, engine::kInfiniteDistance, engine::kAllLayers);
    return hit && hit->collider && hit->collider->gameObject().compareTag(tag);
}

void switchOnGrandparentAnimation(engine::Camera& camera) {
    engine::Transform* parent = camera.transform().parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    if (!grand) return;
    if (auto* a = grand->gameObject().getComponent<engine::Animation>()) a->setEnabled(true);
    if (auto* a = grand->gameObject().getComponent<engine::Animator>()) a->setEnabled(true);
}

}  // namespace

// The timers look these methods up by name, so the strings must match those given to
// invokeRepeating and invoke.
void CameraMonitor::describeMethods(engine::MethodTable& m) const {
    m.add("MonitorTick", &CameraMonitor::MonitorTick).add("RestoreFeed", &CameraMonitor::RestoreFeed);
}

void CameraMonitor::start() {
    engine::World& w = world();
    rt = w.findObjectOfType<world::RoomTemplates>();
    if (!cam || !cameraMaterial || !cameraSprite) reportMissing(*this, "camera, screen material or live picture");
    // Switched off so that the camera draws only when takePicture() asks it to.
    if (cam) cam->setEnabled(false);
    // The first tick comes after a full interval, by which time the lookups below are done.
    invokeRepeating("MonitorTick", kTickSeconds, kTickSeconds);
    broadcasts.clear();
    if (const content::GameModSounds* sounds = activeSounds(w))
        for (const char* name : {"Broadcast1", "Broadcast3"}) broadcasts.push_back(content::LoadFiles::GetClip(sounds->ZEV079Broadcast, name));
    player = w.findWithTag("Player");
    secondPlayerPoint = w.findWithTag("SecondPlayerPoint");
}

void CameraMonitor::onDisable() {
    if (cam) cam->setEnabled(false);
    // Replaces a glitch or stare picture that was showing when the monitor was switched off.
    setScreen(cameraSprite);
}

void CameraMonitor::RestoreFeed() { setScreen(cameraSprite); }

void CameraMonitor::setScreen(const engine::TexturePtr& texture) {
    if (cameraMaterial) cameraMaterial->mainTexture = texture;
}

bool CameraMonitor::PlayerLooksAtScreen() {
    if (!player) return false;
    engine::World& w = world();
    const engine::Vec3 at = transform().position();
    // Either ray is enough: a player whose own position is blocked still counts as seen if the
    // second point is in the open. The screen must also be visible, and without a renderer the
    // answer is no.
    const bool seen = firstHitTagged(w, at, player->transform().position(), "Player") ||
                      (secondPlayerPoint &&
                       firstHitTagged(w, at, secondPlayerPoint->transform().position(), "SecondPlayerPoint"));
    return seen && screenRenderer && screenRenderer->isVisible();
}

void CameraMonitor::MonitorTick() {
    if (!gameObject().activeInHierarchy()) return;
    // Runs before stare(), so the choice of camera rests on the previous tick's count.
    takePicture();
    glitch();
    // Looked up until found, and before stare(), which cannot succeed without it.
    if (!screenRenderer) screenRenderer = gameObject().getComponentInChildren<engine::MeshRenderer>();
    if (stare()) {
        hold();
    } else {
        release();
    }
    thresholds();
}

void CameraMonitor::takePicture() {
    if (stareTime < kHoldAt) {
        // Rendered by hand, so a room full of monitors costs one picture each per tick.
        if (cam) cam->render();
        return;
    }
    engine::GameObject* coffin = world().findWithTag("ZEV895CAM");
    auto* camera = coffin ? coffin->getComponent<engine::Camera>() : nullptr;
    // Without the coffin's camera nothing is drawn, and the screen's texture keeps its last
    // picture.
    if (!camera) return;
    switchOnGrandparentAnimation(*camera);
    // The coffin's picture goes onto this screen.
    if (cameraSprite) camera->targetTexture = cameraSprite;
    camera->render();
}

void CameraMonitor::glitch() {
    engine::World& w = world();
    if (w.random().range(0, kGlitchDraws) != kGlitchHit || ignoreZEV895) return;
    setScreen(zev079);
    // The upper end of range is exclusive, so this picks entry 0 or 1; with no sounds loaded the
    // glitch is silent.
    if (broadcasts.size() >= 2) playOnPlayer(w, broadcasts[static_cast<std::size_t>(w.random().range(0, 2))]);
    // At 0.1 s the feed is back before the next tick, 0.2 s away.
    invoke("RestoreFeed", kGlitchSeconds);
}

bool CameraMonitor::stare() {
    if (!rt || !rt->zev895video || ignoreZEV895 || !PlayerLooksAtScreen()) {
        // One tick of looking away loses the whole count, so only an unbroken stare reaches the
        // thresholds.
        stareTime = 0;
        return false;
    }
    // Counts ticks, not measured time: kHoldAt is reached after about 25 of them.
    stareTime += kTickSeconds;
    return stareTime >= kHoldAt && PlayerLooksAtScreen();
}

void CameraMonitor::hold() {
    engine::World& w = world();
    holding_ = true;
    if (auto* view = engine::findProvider<player::LookAtSomePointService>(w)) view->setToLook(&gameObject());
    if (auto* heart = engine::findProvider<player::HeartbeatService>(w)) {
        heart->setNoChange(true);
        // Added on every held tick, so it climbs by about 5 a second.
        heart->setBloodloss(heart->getBloodloss() + 1);
    }
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    auto* brightness = w.findObjectOfType<engine::BrightnessEffect>();
    // Worked out from the player's setting each time, so the dimming does not compound: at 5 s it
    // is 25/30 of the setting, at 25 s still 5/30.
    if (settings && brightness) brightness->intensity = settings->getBrightnessValue() * (30 - stareTime) / 30;
}

void CameraMonitor::release() {
    // Only what this monitor's own stare took: an idle monitor must not undo the
    // night vision's brightness, an event's view target or the heartbeat.
    if (!holding_) return;
    engine::World& w = world();
    auto* worn = engine::findProvider<items::ItemsStatusService>(w);
    // Leaves holding_ set, so the release is tried again on later ticks until getMonitor() turns
    // false.
    if (worn && worn->getMonitor()) return;
    holding_ = false;
    if (auto* heart = engine::findProvider<player::HeartbeatService>(w)) {
        heart->setNoChange(false);
        heart->setBloodloss(0);
    }
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    auto* brightness = w.findObjectOfType<engine::BrightnessEffect>();
    if (settings && brightness) brightness->intensity = settings->getBrightnessValue();
    if (auto* view = engine::findProvider<player::LookAtSomePointService>(w)) view->setToLook(nullptr);
}

void CameraMonitor::showStarePicture() {
    engine::World& w = world();
    if (!sprites.empty()) setScreen(sprites[static_cast<std::size_t>(w.random().range(0, static_cast<int>(sprites.size())))]);
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    // With this setting on, only the picture changes and the blur calls are skipped.
    if (settings && settings->getHigh_fps()) return;
    if (auto* health = engine::findProvider<player::HealthService>(w)) health->setNoBlurChange(true);
    if (auto* blur = engine::findProvider<player::MotionBlurService>(w)) blur->InPD();
}

void CameraMonitor::thresholds() {
    engine::World& w = world();
    if (stareTime >= kStingFrom && stareTime < kStingTo) {
        playHorrorOnPlayer(w, "Horror0");
        showStarePicture();
        // Jumping to the end of the window makes the sting play once per stare. It also shortens
        // the way to kDeathAt: about 12 s up to here and 12 s from 13 to 25, so 24 s in all.
        stareTime = kStingTo;
    }
    if (stareTime >= kStingTo) {
        if (w.random().range(0, kFlickerDraws) == kFlickerHit) {
            showStarePicture();
        } else {
            setScreen(cameraSprite);
        }
    }
    // Stays true while the stare goes on, so the call repeats every tick.
    if (stareTime >= kDeathAt)
        if (auto* health = engine::findProvider<player::HealthService>(w)) health->ChangeHealthWithoutBlood(99999, "");
}

}  // namespace devices
