/*
 * Stages a surface ending along one of two paths, chosen in start by whether the creature was
 * captured. If it escaped, EscapeRoutine raises flags on a timer and update acts on them each
 * frame, walking the creature, turning soldiers, helicopter and gun after it, aiming the light
 * sprites and sounding shots. If it was captured, update moves a group along until it meets the
 * player or arrives, and CapturedEndRoutine then leads to the end screen.
 */
#include "story/gate_a.hpp"

#include "content/lookup/load_files.hpp"
#include "creatures/api/creature_services.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/play/end_screen.hpp"
#include "frontend/play/image_color.hpp"
#include "player/api/player_services.hpp"
#include "story/facing.hpp"
#include "world/culling/enable_disable.hpp"

namespace story {

namespace {

constexpr float kSurfaceFarClip = 150;
constexpr float kPlayerFarClip = 100;

void setClip(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
    if (source) source->setClip(clip);
}
void play(const engine::Handle<engine::AudioSource>& source) {
    if (source) source->play();
}
void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void gateA::start() {
    engine::World& w = world();
    if (auto* culling = w.findObjectOfType<world::Enable_Disable>()) culling->gateA();
    if (const content::GameModSounds* sounds = devices::activeSounds(w)) {
        const auto& list = sounds->gateA;
        setClip(alarm, content::LoadFiles::GetClip(list, "Franklin"));
        setClip(gun, content::LoadFiles::GetClip(list, "HIDTurret"));
        setClip(stop, content::LoadFiles::GetClip(list, "STOPRIGHTTHERE"));
        setClip(zev106escape, content::LoadFiles::GetClip(list, "106Escape"));
        setClip(bell, content::LoadFiles::GetClip(list, "Bell1"));
        setClip(shootSound, sounds->Gunshot2SFX);
    }
    if (engine::Camera* camera = engine::Camera::main(w)) {
        camera->farClipPlane = kSurfaceFarClip;
        camera->clearFlags = engine::CameraClearFlags::Skybox;
    }
    if (auto* settings = w.system<engine::RenderSettings>()) settings->ambientLight = engine::Color::white();
    if (auto* fog = engine::findProvider<player::PlayerFogService>(w))
        if (engine::GlobalFogEffect* effect = fog->getGlobalFog()) effect->setEnabled(false);
    // The captured answer is read before the creature is destroyed, while its component can still
    // be asked. With no such object, captured keeps the value it had.
    if (engine::GameObject* creature = w.find("106")) {
        if (auto* ai = creature->getComponent<creatures::ZEV106AIService>()) captured = ai->getCaptured();
        w.destroy(*creature);
    } else {
        engine::logWarning("Gate A: the old creature is not in the level; it counts as not recontained");
    }
    Player = w.findWithTag("Player");
    // Applied after the main camera's 150, so where the player's child camera is also the main
    // one, 100 is what remains.
    if (Player)
        if (auto* camera = Player->getComponentInChildren<engine::Camera>()) camera->farClipPlane = kPlayerFarClip;
    if (captured) {
        if (zev106escape) zev106escape->stop();
        show(capturedObjects, true);
        // After the culling's switch-over, which turned every button on.
        if (CI)
            for (devices::testhand* button : CI->gameObject().getComponentsInChildren<devices::testhand>(true))
                button->setEnabled(false);
    } else {
        play(zev106escape);
        startRoutine("EscapeRoutine", EscapeRoutine());
    }
}

// Counted from start, the creature appears at 6 s, walks from 13.1, is watched from 14.1 and shot
// at from 18.1. The alarm comes at 24.1 and the gun at 40.1; the light lasts from 47.7 to 56.3,
// and the shooting ends as it begins.
engine::Routine gateA::EscapeRoutine() {
    co_await engine::WaitForSeconds{6};
    if (zev106) zev106->gameObject().setActive(true);
    co_await engine::WaitForSeconds{7.1f};
    if (zev106 && zev106_walk) {
        zev106->clip = zev106_walk;
        zev106->play();
    }
    walk = true;
    co_await engine::WaitForSeconds{1};
    lookatzev = true;
    co_await engine::WaitForSeconds{4};
    shoot = true;
    co_await engine::WaitForSeconds{6};
    play(alarm);
    co_await engine::WaitForSeconds{16};
    play(gun);
    co_await engine::WaitForSeconds{7.6f};
    show(lightsprite1, true);
    show(lightsprite2, true);
    shoot = false;
    light = true;
    show(canvas, true);
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(world())) shake->ShakeCamera(3, 8.9f);
    co_await engine::WaitForSeconds{8.6f};
    show(lightsprite1, false);
    show(lightsprite2, false);
    light = false;
    show(canvas, false);
}

// Begins once the group has stopped. The bell rings 8 s later and the end screen follows 3 s after
// that, 11 s in all.
engine::Routine gateA::CapturedEndRoutine() {
    co_await engine::WaitForSeconds{8};
    auto* screen = world().findObjectOfType<frontend::EndScreen>(true);
    if (screen && screen->input) screen->input->setActive(false);
    play(bell);
    show(canvas, true);
    if (canvas) {
        // Once disabled, ImageColor gets no more updates that could alter the white set on the
        // next line.
        if (auto* flicker = canvas->getComponentInChildren<frontend::ImageColor>(true)) flicker->setEnabled(false);
        if (auto* image = canvas->getComponentInChildren<engine::ui::Image>(true)) image->color = engine::Color::white();
    }
    startRoutine("ShowEndingRoutine", ShowEndingRoutine());
}

engine::Routine gateA::ShowEndingRoutine() {
    co_await engine::WaitForSeconds{3};
    show(canvas, false);
    if (auto* screen = world().findObjectOfType<frontend::EndScreen>(true)) screen->Show(kEnding);
}

engine::Routine gateA::CeaseFireRoutine() {
    co_await engine::WaitForSeconds{kCeaseFire};
    shoot = false;
}

// Reached from update, frame after frame, and from the trigger, so the time test lets through one
// shot per kCeaseFire seconds. An accepted shot raises shoot until CeaseFireRoutine lowers it;
// EscapeRoutine uses the same flag.
void gateA::shootPlayer() {
    const double now = world().time().time;
    if (now - lastShot_ < kCeaseFire) return;
    lastShot_ = now;
    shoot = true;
    if (auto* health = engine::findProvider<player::HealthService>(world())) health->ChangeHealth(kLethal, kDeathText);
    startRoutine(CeaseFireRoutine());
}

void gateA::update() {
    engine::World& w = world();
    const float dt = w.time().deltaTime;
    auto* health = engine::findProvider<player::HealthService>(w);
    // Applies once creatureWalk has set end, and stops when blood loss reaches 100; save
    // suppresses it.
    if (!save && end && health && health->getBloodloss() < 100) shootPlayer();
    if (captured) recontainedApproach(dt);
    if (light && Player)
        for (auto* sprite : {&lightsprite1, &lightsprite2})
            if (*sprite) facePoint((*sprite)->transform(), Player->transform().position());
    // Drawn afresh each frame while shoot holds, so the shots come at uneven intervals, and more
    // often at a higher frame rate. Stopping first restarts a sound that is still playing.
    if (shoot && w.random().range(1, 10) == 3 && shootSound) {
        shootSound->stop();
        shootSound->play();
    }
    if (lookatzev) followTheCreature();
    if (walk) creatureWalk(dt);
}

void gateA::recontainedApproach(float dt) {
    if (!capturedObjects || !mtfWay || !Player) return;
    engine::Transform& group = capturedObjects->transform();
    const engine::Vec3 goal = mtfWay->transform().position();
    // Either condition halts the group, so the scene goes on to its ending even if the player
    // keeps away.
    const bool near = engine::distance(Player->transform().position(), group.position()) <= kStopReach ||
                      engine::distance(group.position(), goal) <= kArrivedReach;
    if (!near) {
        group.setPosition(engine::moveTowards(group.position(), goal, kGroupSpeed * dt));
        return;
    }
    if (auto* controller = Player->getComponent<player::FirstPersonControllerService>())
        engine::componentOf(controller)->setEnabled(false);
    // The controller is switched off on every near frame, the rest happens just once.
    if (played) return;
    for (engine::Animation* anim : capturedObjects->getComponentsInChildren<engine::Animation>(true)) {
        if (!mtfidle) break;
        anim->clip = mtfidle;
        anim->play();
    }
    play(stop);
    startRoutine("CapturedEndRoutine", CapturedEndRoutine());
    played = true;
}

void gateA::followTheCreature() {
    if (!zev106) return;
    const engine::Vec3 creature = zev106->transform().position();
    for (auto* soldier : {&MTF1, &MTF2, &MTF3, &MTF4})
        if (*soldier) faceLevel((*soldier)->transform(), creature);
    if (apache) {
        engine::Transform& heli = apache->transform();
        // Aims at a point 8 below the helicopter's own height, over the creature's spot: with the
        // creature 16 away horizontally it pitches down about 27 degrees, whatever its height.
        facePoint(heli, {creature.x, heli.position().y - 8, creature.z});
    }
    if (gun) facePoint(gun->transform(), creature);
}

void gateA::creatureWalk(float dt) {
    // An empty list ends the walk on its first frame; otherwise end is set the frame after the
    // last waypoint is passed.
    if (currentWay == static_cast<int>(waypoints.size())) {
        walk = false;
        end = true;
        return;
    }
    const engine::Handle<engine::GameObject>& way = waypoints[static_cast<std::size_t>(currentWay)];
    // A missing waypoint is skipped, one a frame. With the creature missing all of them are, so
    // end is still reached.
    if (!zev106 || !way) {
        ++currentWay;
        return;
    }
    engine::Transform& creature = zev106->transform();
    const engine::Vec3 goal = way->transform().position();
    creature.setPosition(engine::moveTowards(creature.position(), goal, kWalkSpeed * dt));
    faceLevel(creature, goal);
    if (engine::distance(creature.position(), goal) <= kWaypointReach) ++currentWay;
}

// Touching this volume draws fire without regard to end or save.
void gateA::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) shootPlayer();
}

}  // namespace story
