/*
 * Works a containment room by two levers, whose positions are read from their rotation. The magnet
 * lever moves the box and the sound lever mutes or opens the room's audio. Once runned is set,
 * femurBreaker plays the first clip, waits out sectim and then acts on the magnet lever; either
 * outcome sets cantrun, for which captureCheck waits before it decides on a capture. While the
 * creature is captured, lowering the magnet releases it. The room steers the creature by writing
 * its fields directly.
 */
#include "creatures/zev106_room.hpp"

#include "engine/core/fields.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "creatures/senses.hpp"
#include "creatures/zev106_ai.hpp"
#include "devices/api/devices_services.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderers.hpp"

namespace creatures {

namespace {

void play(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipPtr& clip) {
    if (!source) return;
    source->setClip(clip);
    source->play();
}

void switchSource(const engine::Handle<engine::AudioSource>& source, bool on) {
    if (source) source->setEnabled(on);
}

}  // namespace

// The angles are compared exactly, so a lever between its end positions is neither up nor down,
// and the steps that ask for one or the other wait or do nothing. A missing lever reads the same
// way.
bool ZEV106Room::magnetAt(float angle) const { return magnet && magnet->getRotationX() == angle; }
bool ZEV106Room::soundAt(float angle) const { return sound && sound->getRotationX() == angle; }

void ZEV106Room::start() {
    magnetList.clear();
    runnedClips.clear();
    if (const content::GameModSounds* sounds = soundCatalogue(world())) {
        if (staticAudio) staticAudio->setClip(sounds->RadioStatic);
        if (zev106) zev106->setClip(content::LoadFiles::GetClip(sounds->Music, "106"));
        idle = sounds->LureSubjectIdle;
        // The clips are picked by position: UseLever takes 0 for down and 1 for up, and
        // femurBreaker takes the first two of runnedClips. Reordering either list would swap the
        // sounds.
        magnetList = {sounds->MagnetDownSFX, sounds->MagnetUpSFX};
        runnedClips = {sounds->FemurBreakerSFX, sounds->LureSubject106Bait, sounds->LureSubjectSniffling};
    }
    if (staticAudio) staticAudio->play();
    // Whole seconds with both limits included; femurBreaker counts them down by frame time.
    sectim = static_cast<float>(world().random().range(kLureFrom, kLureTo + 1));
}

void ZEV106Room::UseLever(int leverId) {
    // Any other id is treated as the sound lever.
    if (leverId != kMagnetLever) {
        auto broadcast = [this](float volume) {
            if (staticAudio) staticAudio->setVolume(volume);
            if (lureSubject) lureSubject->setVolume(volume);
        };
        if (soundAt(kDown)) broadcast(0);
        if (soundAt(kUp)) broadcast(1);
        return;
    }
    if (magnetAt(kUp)) play(magnetAudio, clipAt(magnetList, 1));
    if (magnetAt(kDown)) play(magnetAudio, clipAt(magnetList, 0));
}

void ZEV106Room::hide(ZEV106AI& creature, bool hidden) {
    if (auto* mesh = creature.gameObject().getComponentInChildren<engine::SkinnedMeshRenderer>(true)) mesh->setEnabled(!hidden);
}

void ZEV106Room::update() {
    if (!zev106Ai) {
        engine::GameObject* named = world().find(kCreatureName);
        zev106Ai = named ? named->getComponent<ZEV106AI>() : nullptr;
        // Runs on the frame the creature is found, so one already captured by then gets its music
        // started once rather than on every frame.
        if (zev106Ai && zev106Ai->captured && zev106) zev106->play();
    }
    if (!zev106Ai) return;
    ZEV106AI& creature = *zev106Ai;
    const float dt = world().time().deltaTime;
    if (creature.captured && magnetAt(kDown)) release(creature);
    moveBox(dt);
    chatter(dt);
    captureCheck(dt);
    femurBreaker(dt);
}

// Reverses what captureCheck did: the mesh is shown, both audio sources are switched on and the
// component is enabled again.
void ZEV106Room::release(ZEV106AI& creature) {
    hide(creature, false);
    creature.captured = false;
    switchSource(creature.aud2, true);
    switchSource(creature.aud, true);
    creature.setEnabled(true);
    // It rises beneath the player at its next tick.
    creature.waitTime = 0;
    creature.timing = true;
    if (zev106) zev106->stop();
}

void ZEV106Room::moveBox(float dt) {
    // With the lever in between there is no target, and the box stops where it is.
    const engine::Handle<engine::GameObject>& towards = magnetAt(kUp) ? point2 : magnetAt(kDown) ? point1 : engine::Handle<engine::GameObject>();
    if (!box || !towards) return;
    box->transform().setPosition(engine::moveTowards(box->transform().position(), towards->transform().position(), kBoxSpeed * dt));
}

void ZEV106Room::chatter(float dt) {
    // The idle lines end for good once the breaker sequence has begun. Lowering the sound lever
    // only pauses tim, which goes on from the same value later.
    if (runned || !soundAt(kUp)) return;
    tim -= dt;
    if (tim > 0) return;
    play(lureSubject, randomClip(world().random(), idle));
    tim = kIdleLinePause;
}

void ZEV106Room::captureCheck(float dt) {
    if (!cantrun || !thtimer) return;
    thtim -= dt;
    if (thtim > 0) return;
    // The lever decides when thtim runs out. Up captures, down lets the chance pass, and in
    // between thtimer stays set, so the question is asked again on the next frame.
    if (magnetAt(kUp)) {
        ZEV106AI& creature = *zev106Ai;
        if (point2) creature.transform().setPosition(point2->transform().position());
        hide(creature, true);
        creature.captured = true;
        switchSource(creature.aud2, false);
        switchSource(creature.aud, false);
        // The creature's own update must not go on chasing from the box; clearing timing and
        // gotoplayer also keeps an old chase from resuming on release.
        creature.setEnabled(false);
        creature.timing = false;
        creature.gotoplayer = false;
        thtimer = false;
    } else if (magnetAt(kDown)) {
        thtimer = false;
    }
}

void ZEV106Room::femurBreaker(float dt) {
    if (!runned || cantrun) return;
    // The first frame plays the opening clip and sets sectimer; the countdown begins on the frame
    // after.
    if (!sectimer) {
        play(lureSubject, clipAt(runnedClips, 0));
        sectimer = true;
        return;
    }
    sectim -= dt;
    if (sectim > 0) return;
    if (magnetAt(kDown)) {
        // The lure subject goes as bait, and the creature with it.
        ZEV106AI& creature = *zev106Ai;
        play(lureSubject, clipAt(runnedClips, 1));
        if (zev106) zev106->play();
        creature.timing = false;
        creature.gotoplayer = false;
        hide(creature, true);
        switchSource(creature.aud2, false);
        switchSource(creature.aud, false);
        cantrun = true;
    } else if (magnetAt(kUp)) {
        // With the magnet up there is no bait: the creature is sent into its rise instead, by
        // ending its dormancy and setting timing.
        engine::GameObject* named = world().find(kCreatureName);
        if (auto* summoned = named ? named->getComponent<ZEV106AI>() : nullptr) {
            summoned->waitTime = 0;
            summoned->timing = true;
        }
        cantrun = true;
    }
}

}  // namespace creatures

namespace creatures {

// Saved so that a sequence already played out does not run again after loading, as femurBreaker
// returns early on cantrun.
void ZEV106Room::describeFields(engine::FieldTable& f) const { f.add("cantrun", &ZEV106Room::cantrun); }

}  // namespace creatures
