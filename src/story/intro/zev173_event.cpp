/*
 * Steps a scripted scene from update() with countdown floats and flags. Setting seed runs the
 * start signal, which turns on the refusal countdown and then the walk-in; setting entered leads
 * through entry() to breakdown(), where one timer falling from 30 sets off the blackouts, the
 * gunfire, the move and the hand-over in order. The trigger callbacks run a separate warning
 * sequence that reads the same entered flag and timer. Delayed steps go through invoke by method
 * name and so run apart from these countdowns.
 */
#include "story/intro/zev173_event.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_object.hpp"
#include "player/api/player_services.hpp"
#include "save/api/save_services.hpp"
#include "story/facing.hpp"
#include "world/alarm/start_breach_alarm2.hpp"
#include "world/alarm/start_breach_sounds.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"

namespace story {
namespace {

// Every clip of the list whose name holds the text, over whatever the source plays.
void say(const std::vector<engine::AudioClipPtr>& clips, std::string_view part, engine::AudioSource* source) {
    if (!source) return;
    for (const engine::AudioClipPtr& clip : clips)
        if (clip && clip->name.find(part) != std::string::npos) source->playOneShot(clip);
}

void playOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (source && clip) source->playOneShot(clip);
}

// A straight step of at most kWalkSpeed * dt, so 2 * 0.02 = 0.04 units in a 20 ms frame.
// moveTowards stops at the target instead of passing it, so calls after arrival leave the walker
// in place.
void walkToward(engine::GameObject* who, const engine::GameObject* to, float dt) {
    if (!who || !to) return;
    engine::Transform& t = who->transform();
    t.setPosition(engine::moveTowards(t.position(), to->transform().position(), ZEV173Event::kWalkSpeed * dt));
}

void setActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void placeAt(engine::Transform& who, const engine::GameObject* marker) {
    if (!marker) return;
    who.setPosition(marker->transform().position());
    who.setRotation(marker->transform().rotation());
}

// The opened test decides the direction: breakdown() makes the same UseDoor(true) call on a closed
// door to open it, so the argument does not mean "shut".
void shutIfOpen(devices::DoorScript* door) {
    if (door && door->opened) door->UseDoor(true);
}

}  // namespace

void ZEV173Event::start() {
    // With no active sound set, the clip fields keep what they already held.
    if (const content::GameModSounds* sounds = devices::activeSounds(world())) {
        shoot = sounds->GunshotSFX;
        NeckSnap = sounds->NeckSnapSFX;
        allclassdpersonal = content::LoadFiles::GetClip(sounds->IntroFranklin, "EnterChamber");
        entereds = content::LoadFiles::GetClip(sounds->IntroFranklin, "Approach173");
        polomka = content::LoadFiles::GetClip(sounds->IntroFranklin, "Problem");
        // Emptied first so that the three lines land at indices 0 to 2, which refusal() uses by
        // number. Whatever GetClip returns takes its slot, and playOnce skips a null one.
        Refuse.clear();
        for (const char* line : {"Refuse1", "Refuse2", "Refuse3"})
            Refuse.push_back(content::LoadFiles::GetClip(sounds->IntroFranklin, line));
        classD = sounds->IntroClassD;
        guardBalcony = sounds->BalconyGuard;
    }
    // These clips are later started by name through crossFade, so the animation has to hold them
    // before the scene runs.
    if (engine::Animation* anim = guardAnimation())
        for (const auto& clip : {guardWarning, guardshoot, guardkilled})
            if (clip) anim->addClip(clip);
    player = world().findWithTag("Player");
}

void ZEV173Event::update() {
    const float dt = world().time().deltaTime;
    // The player's object is made after the chamber when the opening starts.
    if (!player) player = world().findWithTag("Player");
    // Runs ahead of the active test because its last step can switch the chamber off; the test
    // then keeps the other steps from running in that same frame.
    if (timipolomka) breakdown(dt);
    if (!gameObject().activeInHierarchy()) return;  // handed over: the chamber is gone
    if (timing) refusal(dt);
    if (classdmove1) walkIn(dt);
    if (seed) startSignal(dt);
    if (entered) entry(dt);
}

// Counts down from 6. At 3 the two escort guards disappear, the order to enter is played and the
// refusal countdown begins; at 0 the subjects' walk begins. The !timing test keeps the middle step
// from repeating on each frame between 3 and 0.
void ZEV173Event::startSignal(float dt) {
    ttime -= dt;
    if (ttime <= 0) {
        seed = false;
        classdmove1 = true;
    } else if (ttime <= 3 && !timing) {
        setActive(guard1.get(), false);
        setActive(guard2.get(), false);
        playOnce(ownSource(), allclassdpersonal);
        timing = true;
    }
}

// Counts down from 25, so the three lines come 5, 15 and 25 s after timing was set, each held to
// one playing by its own flag. The lambda turns an index past the end of Refuse into a null clip,
// which plays nothing.
void ZEV173Event::refusal(float dt) {
    tim -= dt;
    auto line = [&](std::size_t k) { playOnce(ownSource(), k < Refuse.size() ? Refuse[k] : nullptr); };
    if (tim <= 20 && !f1) {
        line(0);
        f1 = true;
    }
    if (tim <= 10 && !f2) {
        line(1);
        f2 = true;
    }
    if (tim <= 0 && !f3) {
        line(2);
        // The shots start 5 s after the last line, about 30 s into the countdown, while the door
        // shuts at once.
        invoke("ShootPlayer", 5);
        shutIfOpen(ContDoor.get());
        f3 = true;
    }
}

// Counts down from 8: the first subject sets off after 6 s and the second after 8 s. That 2 s lead
// is worth 4 units at kWalkSpeed.
void ZEV173Event::walkIn(float dt) {
    tttrt -= dt;
    if (tttrt <= 2 && !classdway1.empty()) walkToward(classd1.get(), classdway1[0].get(), dt);
    if (tttrt > 0) return;
    walkToward(classd2.get(), classdway2.get(), dt);
    // Only the second subject's arrival ends the walk-in, and it stops both of them.
    if (classd2 && classdway2 &&
        engine::distance(classd2->transform().position(), classdway2->transform().position()) < kWalkedIn)
        classdmove1 = false;
}

void ZEV173Event::entry(float dt) {
    // Ends the refusal countdown once the player has gone in. The flag is cleared after one use;
    // left set, it would shut the door again on the frame after breakdown() opens it.
    if (closing) {
        timing = false;
        shutIfOpen(ContDoor.get());
        closing = false;
    }
    tri -= dt;
    // tri starts at 2, already under 4, so the line plays on the first frame after entry. The
    // else-if leaves the breakdown to a later frame, about 2 s on.
    if (tri <= 4 && !playedentereds) {
        playOnce(ownSource(), entereds);
        playedentereds = true;
    } else if (tri <= 0 && !timipolomka) {
        timipolomka = true;
        classdmove1 = false;
    }
}

void ZEV173Event::breakdown(float dt) {
    if (classd1 && classdway1.size() > 1 && classdway1[1]) {
        walkToward(classd1.get(), classdway1[1].get(), dt);
        faceLevel(classd1->transform(), classdway1[1]->transform().position());
    }
    if (!playedetdfgdg) {
        // Opens the door a single time at the start of the breakdown; the flag is set even if
        // there is no door or it already stands open.
        if (ContDoor && !ContDoor->opened) ContDoor->UseDoor(true);
        playedetdfgdg = true;
    }
    // Falling from 30, the timer reaches these steps 8, 20, 21, 26.5, 29 and 29.5 s into the
    // breakdown. They are separate ifs, so a long frame that passes several limits still runs them
    // in order. The last three have no done flag here and are called again on each later frame.
    timerpolomki -= dt;
    if (timerpolomki <= 22 && !playedetdf) {
        invoke("SayDontLikeThis", 4);
        playOnce(ownSource(), polomka);
        playedetdf = true;
    }
    if (timerpolomki <= 10 && !firstBlackoutDone) firstBlackout();
    if (timerpolomki <= 9 && !secondBlackoutDone) secondBlackout();
    if (timerpolomki <= 3.5f) guardFires();
    if (timerpolomki <= 1) chamberToTheFacility();
    if (timerpolomki <= 0.5f) handOver();
}

void ZEV173Event::firstBlackout() {
    engine::World& w = world();
    firstBlackoutDone = true;
    if (auto* look = engine::findProvider<player::LookAtSomePointService>(w)) look->setToLook(&gameObject());
    // Taken before the statue is moved further down, because the comparison uses the place where
    // it stands now.
    const bool playerTaken = playerNearer();
    lightSound();
    blackout(0.5f);
    invoke("PlayLightSound", 0.5f);
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(w)) shake->ShakeCamera(3, 4);
    if (const content::GameModSounds* sounds = devices::activeSounds(w)) playOnce(playerSource(), sounds->See173);
    snapOn(auid.get());
    say(guardBalcony, "WTF1", guardSource());
    if (playerTaken) {
        killPlayer();
        return;
    }
    say(classD, "Breen", classd2 ? classd2->getComponent<engine::AudioSource>() : nullptr);
    // Reached only if the player was spared. The living subject is swapped for his body during the
    // blackout, and the statue moves to way1, from where secondBlackout() measures the distances
    // afresh.
    setActive(classd1.get(), false);
    setActive(diedclassd1.get(), true);
    placeAt(transform(), way1.get());
}

void ZEV173Event::secondBlackout() {
    secondBlackoutDone = true;
    // The statue now stands at way1, or where it killed the player, so the outcome can differ from
    // that of the first blackout.
    const bool playerTaken = playerNearer();
    lightSound();
    blackout(0.5f);
    invoke("PlayLightSound", 0.5f);
    snapOn(auid.get());
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(world())) shake->ShakeCamera(5, 6);
    if (playerTaken) {
        killPlayer();
        return;
    }
    setActive(classd2.get(), false);
    setActive(diedclassd2.get(), true);
    placeAt(transform(), way2.get());
}

void ZEV173Event::guardFires() {
    engine::Animation* anim = guardAnimation();
    // Setting anim->clip to guardshoot also marks this block as done, so the sound, the blackout
    // and the firing loop start once although the method runs each frame. The null look target
    // releases the view that firstBlackout() fixed on the statue.
    if (anim && guardshoot && anim->clip != guardshoot) {
        if (auto* look = engine::findProvider<player::LookAtSomePointService>(world())) look->setToLook(nullptr);
        lightSound();
        anim->clip = guardshoot;
        anim->play();
        say(guardBalcony, "OhSh", guardSource());
        blackout(1);
        invoke("PlayLightSound", 1);
        ShootAtStatue();
    }
    // Repeated each frame, which holds the statue and the guard at their markers and facing each
    // other. Each is placed before it is turned, since placeAt also overwrites the rotation.
    if (!guard3) return;
    placeAt(transform(), way3.get());
    faceLevel(transform(), guard3->transform().position());
    placeAt(guard3->transform(), guardWay.get());
    faceLevel(guard3->transform(), transform().position());
}

void ZEV173Event::chamberToTheFacility() {
    engine::World& w = world();
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>(true); hub && hub->Generator) hub->Generator->setActive(true);
    if (engine::GameObject* marker = w.findWithTag("ToTeleport"); marker && new173dark2) {
        // The player is parented to the chamber only for the move, so that both travel together,
        // then given back the former parent, which may be null. Without the marker or the chamber
        // nothing is moved.
        engine::Transform* carried = player ? &player->transform() : nullptr;
        engine::Transform* keptUnder = carried ? carried->parent() : nullptr;
        if (carried) carried->setParent(&new173dark2->transform());
        placeAt(new173dark2->transform(), marker);
        if (carried) carried->setParent(keptUnder);
    }
    // The balcony guard's body stays in the facility when the chamber goes.
    if (guard3) guard3->transform().setParent(nullptr);
    if (engine::Animation* anim = guardAnimation(); anim && guardkilled) anim->crossFade(guardkilled->name);
    // Lets the sounds and the blackout below happen once, and setting the flag also stops
    // ShootAtStatue() from scheduling itself again.
    if (guardDead) return;
    lightSound();
    if (const content::GameModSounds* sounds = devices::activeSounds(w)) playOnce(playerSource(), sounds->Intro173VentSFX);
    blackout(0.5f);
    invoke("PlayLightSound", 0.5f);
    snapOn(guardSource());
    guardDead = true;
}

void ZEV173Event::handOver() {
    engine::World& w = world();
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>(true)) hub->intro = false;
    if (engine::GameObject* o = w.findWithTag("start"))
        if (auto* alarm = o->getComponent<world::StartBreachAlarm2>()) alarm->Play();
    blackout(0.2f);
    if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(true);
    if (engine::GameObject* o = w.find("StartBreachSounds"))
        if (auto* sounds = o->getComponent<world::StartBreachSounds>()) sounds->setEnabled(true);
    if (engine::GameObject* p = player.get()) {
        if (auto* culling = p->getComponent<world::Enable_Disable>()) culling->setEnabled(true);
        if (auto* fog = p->getComponent<player::PlayerFogService>()) {
            const auto* settings = engine::findProvider<frontend::SettingsService>(w);
            // The fog effect follows the player's setting and stays off if there is no settings
            // service; the fog component itself is enabled either way.
            if (auto* effect = fog->getGlobalFog()) effect->setEnabled(settings && settings->getFog());
            engine::componentOf(fog)->setEnabled(true);
        }
        if (auto* camera = p->getComponentInChildren<engine::Camera>()) camera->farClipPlane = kFarClip;
    }
    // Comes last because everything under the chamber goes inactive with it, so whatever must
    // outlast it has to be detached first, as the guard was.
    if (new173dark2) new173dark2->setActive(false);
}

void ZEV173Event::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    outsideChamber = true;
    // Warnings count only after entry, with more than 10 left on the breakdown timer and no
    // warning still playing. The timer stays at 30 until the breakdown begins, so the wait before
    // it is covered too.
    if (playingWarning || !entered || timerpolomki <= 10) return;
    if (warning == 1) {
        if (engine::Animation* anim = guardAnimation(); anim && guardWarning) anim->crossFade(guardWarning->name);
        playWarning("Alert1");
    } else if (warning == 2) {
        playWarning("Alert2");
    } else if (warning == 3) {
        ShootPlayer();
    }
}

void ZEV173Event::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) outsideChamber = false;
}

// Expects one clip per text, as each match raises the stage: "Alert1" takes warning from 1 to 2
// and "Alert2" from 2 to 3. With no match the stage stays put and the next entry tries the same
// line again.
void ZEV173Event::playWarning(const char* line) {
    for (const engine::AudioClipPtr& clip : guardBalcony) {
        if (!clip || clip->name.find(line) == std::string::npos) continue;
        playOnce(guardSource(), clip);
        invoke("WarningFinished", clip->length());
        playingWarning = true;
        ++warning;
    }
}

// Called when the clip's length has passed. A player still outside moves to the next stage without
// entering the trigger again, so staying out leads from the first warning through the second to
// the shots. The limit here is 15, stricter than the 10 used on entry.
void ZEV173Event::WarningFinished() {
    playingWarning = false;
    if (!outsideChamber || !entered || timerpolomki <= 15) return;
    if (warning == 2) playWarning("Alert2");
    else if (warning == 3) ShootPlayer();
}

// Repeats itself every 0.1 s, one shot and one ChangeHealth per call, until the blood loss reads
// above 100 or there is no health service.
void ZEV173Event::ShootPlayer() {
    engine::World& w = world();
    if (engine::Animation* anim = guardAnimation(); anim && guardshoot) anim->crossFade(guardshoot->name, 1);
    auto* health = engine::findProvider<player::HealthService>(w);
    if (!health || health->getBloodloss() > 100) return;
    playOnce(guardSource(), shoot);
    health->ChangeHealth(5, "");
    invoke("ShootPlayer", 0.1f);
}

// Fires every 0.1 s until guardDead is set, which takes about 2.5 s of the breakdown timer, from
// 3.5 down to 1.
void ZEV173Event::ShootAtStatue() {
    playOnce(guardSource(), shoot);
    if (!guardDead) invoke("ShootAtStatue", 0.1f);
}

// Gives invoke a named method to call. The callers pass the blackout's own length as the delay, so
// the sound is heard both when the lights go and when they return.
void ZEV173Event::PlayLightSound() { lightSound(); }

void ZEV173Event::SayDontLikeThis() {
    say(classD, "DontLikeThis", classd1 ? classd1->getComponent<engine::AudioSource>() : nullptr);
}

// A tie counts against the player: with both 3 units away the result is true. If the player or the
// second subject is missing it is false, and the subject is the one who dies.
bool ZEV173Event::playerNearer() const {
    if (!player || !classd2) return false;
    const engine::Vec3 statue = transform().position();
    return engine::distance(classd2->transform().position(), statue) >=
           engine::distance(player->transform().position(), statue);
}

void ZEV173Event::killPlayer() {
    if (auto* health = engine::findProvider<player::HealthService>(world())) health->ChangeHealth(999999, "");
    if (!player) return;
    transform().setPosition(player->transform().position());
    faceLevel(transform(), player->transform().position());
}

void ZEV173Event::blackout(float seconds) {
    if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->EnableBlackScreenForTime(seconds);
}

void ZEV173Event::lightSound() {
    const content::GameModSounds* sounds = devices::activeSounds(world());
    if (sounds && !sounds->IntroLightSFX.empty()) playOnce(playerSource(), sounds->IntroLightSFX.front());
}

void ZEV173Event::snapOn(engine::AudioSource* source) {
    // An empty list must leave here, since there is no index to draw. The size is passed as the
    // upper bound, which relies on range() leaving that bound out.
    if (NeckSnap.empty()) return;
    playOnce(source, NeckSnap[static_cast<std::size_t>(world().random().range(0, static_cast<int>(NeckSnap.size())))]);
}

engine::Animation* ZEV173Event::guardAnimation() const {
    return guard3 ? guard3->getComponentInChildren<engine::Animation>(true) : nullptr;
}

engine::AudioSource* ZEV173Event::guardSource() const {
    return guard3 ? guard3->getComponentInChildren<engine::AudioSource>(true) : nullptr;
}

engine::AudioSource* ZEV173Event::playerSource() const {
    engine::GameObject* p = player::playerObject(world());
    return p ? p->getComponent<engine::AudioSource>() : nullptr;
}

engine::AudioSource* ZEV173Event::ownSource() const { return gameObject().getComponent<engine::AudioSource>(); }

// The names must match the strings given to invoke, so a new delayed method needs its entry here
// as well.
void ZEV173Event::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("ShootPlayer", &ZEV173Event::ShootPlayer);
    m.add("WarningFinished", &ZEV173Event::WarningFinished);
    m.add("ShootAtStatue", &ZEV173Event::ShootAtStatue);
    m.add("PlayLightSound", &ZEV173Event::PlayLightSound);
    m.add("SayDontLikeThis", &ZEV173Event::SayDontLikeThis);
}

}  // namespace story
