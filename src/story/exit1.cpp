/*
 * Plays out a surface ending as a chain of coroutines, each starting the next, while update does
 * the work that needs every frame. The siren stage picks detonation or failure. Failure raises the
 * failed flag, which hands control to squadApproach in update, and the shot fired there joins the
 * path detonation also takes, through endingMoment and ShowEndingRoutine. The waits are relative,
 * so changing one moves everything after it.
 */
#include "story/exit1.hpp"

#include <algorithm>

#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "frontend/play/end_screen.hpp"
#include "player/api/player_services.hpp"
#include "squad/api/squad_services.hpp"
#include "story/facing.hpp"

namespace story {

namespace {

constexpr float kSurfaceFarClip = 150;

void setClip(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
    if (source) source->setClip(clip);
}
void play(const engine::Handle<engine::AudioSource>& source) {
    if (source) source->play();
}
void shake(engine::World& w, float amount, float duration) {
    if (auto* s = engine::findProvider<player::ScreenShakeService>(w)) s->ShakeCamera(amount, duration);
}
// apache1 is searched with its children, apache2 and apache3 only on the object itself. An unset
// handle gives null, and the callers then skip that step.
squad::ApacheService* helicopterOn(const engine::Handle<engine::GameObject>& o, bool inChildren) {
    if (!o) return nullptr;
    return inChildren ? o->getComponentInChildren<squad::ApacheService>() : o->getComponent<squad::ApacheService>();
}

}  // namespace

// The component is placed disabled: its start is the first frame the exit trigger enabled it.
void EXIT1::start() {
    engine::World& w = world();
    if (const content::GameModSounds* sounds = devices::activeSounds(w)) {
        setClip(music2, content::LoadFiles::GetClip(sounds->Music, "GateB2"));
        setClip(alarm, content::LoadFiles::GetClip(sounds->gateB, "682Battle"));
        setClip(AW, content::LoadFiles::GetClip(sounds->gateB, "DetonatingAlphaWarheads"));
        setClip(AWFailed, content::LoadFiles::GetClip(sounds->gateB, "AlphaWarheadsFail"));
        setClip(Explode, content::LoadFiles::GetClip(sounds->gateB, "Nuke2"));
        setClip(siren, content::LoadFiles::GetClip(sounds->gateB, "Siren"));
        setClip(shoot, content::LoadFiles::GetClip(sounds->gateB, "Gunshot"));
    }
    // Comes after the clips are set; without active sounds the sources play whatever they already
    // hold.
    play(alarm);
    play(music2);
    startRoutine("ExitTimelineRoutine", ExitTimelineRoutine());
    Player = w.findWithTag("Player");
    if (engine::Camera* camera = engine::Camera::main(w)) camera->farClipPlane = kSurfaceFarClip;
}

// Counted from start, the steps fall at 0.1, 2.5, 12, 16.5, 25.5, 26.8 and 29.5 s. Two helicopters
// appear at 12, apache2 crashes at 25.5 and its smoke shows at 29.5, when the announcement plays
// and SirenRoutine takes over.
engine::Routine EXIT1::ExitTimelineRoutine() {
    engine::World& w = world();
    co_await engine::WaitForSeconds{0.1f};
    shake(w, 0.5f, 0.3f);
    co_await engine::WaitForSeconds{2.4f};
    shake(w, 0.5f, 0.2f);
    co_await engine::WaitForSeconds{9.5f};
    if (apache2) apache2->setActive(true);
    if (apache3) apache3->setActive(true);
    co_await engine::WaitForSeconds{4.5f};
    shake(w, 3, 2.5f);
    co_await engine::WaitForSeconds{9};
    if (auto* heli = helicopterOn(apache2, false)) heli->Crash();
    shake(w, 2, 1.5f);
    co_await engine::WaitForSeconds{1.3f};
    shake(w, 2.5f, 2);
    co_await engine::WaitForSeconds{2.7f};
    if (auto* heli = helicopterOn(apache2, false))
        if (engine::GameObject* smoke = heli->getSmoke()) smoke->setActive(true);
    shake(w, 4, 2);
    play(AW);
    startRoutine("SirenRoutine", SirenRoutine());
}

engine::Routine EXIT1::SirenRoutine() {
    co_await engine::WaitForSeconds{4};
    if (auto* heli = helicopterOn(apache1, true)) heli->Return();
    if (auto* heli = helicopterOn(apache3, false)) heli->Return();
    co_await engine::WaitForSeconds{8};
    play(siren);
    // AWEnabled is read only here, 12 s into this routine, so setAWEnabled counts up to this
    // moment and changes nothing afterwards.
    if (AWEnabled) startRoutine("DetonationRoutine", DetonationRoutine());
    else startRoutine("WarheadFailureRoutine", WarheadFailureRoutine());
}

engine::Routine EXIT1::DetonationRoutine() {
    co_await engine::WaitForSeconds{kDetonationAfterSiren};
    if (siren) siren->stop();
    play(Explode);
    endingMoment();
    startRoutine("ShowEndingRoutine", ShowEndingRoutine(kDetonated));
}

engine::Routine EXIT1::WarheadFailureRoutine() {
    co_await engine::WaitForSeconds{kFailureAfterSiren};
    if (siren) siren->stop();
    play(AWFailed);
    failed = true;
}

engine::Routine EXIT1::ShowEndingRoutine(int ending) {
    co_await engine::WaitForSeconds{kEndScreenAfter};
    if (canvas) canvas->setActive(false);
    if (auto* screen = world().findObjectOfType<frontend::EndScreen>(true)) screen->Show(ending);
}

// Shared by both endings: switches off the end screen's input object and raises the canvas, which
// ShowEndingRoutine lowers again just before the end screen.
void EXIT1::endingMoment() {
    auto* screen = world().findObjectOfType<frontend::EndScreen>(true);
    if (screen && screen->input) screen->input->setActive(false);
    if (canvas) canvas->setActive(true);
}

void EXIT1::update() {
    const float dt = world().time().deltaTime;
    if (failed) squadApproach(dt);
    crossFadeMusic(dt);
}

void EXIT1::squadApproach(float dt) {
    // All four handles are needed before anyone walks, since the shot waits for both soldiers.
    if (!MTF1 || !MTF2 || !MTFpoint1 || !MTFpoint2) return;
    engine::Transform& one = MTF1->transform();
    engine::Transform& two = MTF2->transform();
    const engine::Vec3 post1 = MTFpoint1->transform().position();
    const engine::Vec3 post2 = MTFpoint2->transform().position();
    // moveTowards does not pass the post, and arrival counts from 1 unit away: a soldier starting
    // 10 units off covers 9 at 2 units a second and has arrived after 4.5 s.
    one.setPosition(engine::moveTowards(one.position(), post1, kSoldierSpeed * dt));
    two.setPosition(engine::moveTowards(two.position(), post2, kSoldierSpeed * dt));
    const bool firstThere = engine::distance(one.position(), post1) <= kPostReach;
    const bool secondThere = engine::distance(two.position(), post2) <= kPostReach;
    if (firstThere) {
        if (Player) faceLevel(one, Player->transform().position());
        // This runs every frame after arrival, so the door is used only while it is shut.
        if (MTFDoor && !MTFDoor->opened) MTFDoor->UseDoor(true);
    }
    if (secondThere && Player) faceLevel(two, Player->transform().position());
    // The approach keeps running after the shot; shotFired stops the sound and the ending from
    // starting again each frame.
    if (firstThere && secondThere && !shotFired) {
        play(shoot);
        endingMoment();
        startRoutine("ShowEndingRoutine", ShowEndingRoutine(kFailed));
        shotFired = true;
    }
}

void EXIT1::crossFadeMusic(float dt) {
    // The fade lasts as long as music1 is audible: from 0.6 it takes about 1.2 s, in which music2
    // gains about 0.6. With music1 unset or silent, music2 keeps its volume.
    if (!music1 || music1->volume() <= 0) return;
    music1->setVolume(std::clamp(music1->volume() - kFadeRate * dt, 0.0f, 1.0f));
    if (music2) music2->setVolume(std::clamp(music2->volume() + kFadeRate * dt, 0.0f, 1.0f));
}

}  // namespace story
