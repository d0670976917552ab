/*
 * Turns the positions of two levers into a scripted encounter whose course hangs on the event
 * state. Entering the trigger moves it from waiting to puzzle and starts BeginApproach(); from
 * then on puzzleStep() compares the levers with their stops every frame, counts and times the
 * gassings, and picks voice lines from that record. The routines only wait out a line and then
 * raise walk or walk2, while puzzleStep() does the walking. Arrival at the leaving point removes
 * the creature and ends the puzzle, after which gasOnlyStep() runs.
 */
#include "events/room035.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/gas_trigger.hpp"
#include "devices/lever.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "events/chamber_parts.hpp"
#include "frontend/api/frontend_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
namespace {

float lengthOf(const engine::AudioClipPtr& clip) { return clip ? clip->length() : 0.0f; }

// Indexes come straight from counters, so -1 (gasTimes - 1 before any gassing) and numbers past
// the end give null. A result means only that the slot exists; the clip in it may be empty, which
// say() and lengthOf() allow for.
const engine::AudioClipPtr* entry(const std::vector<engine::AudioClipPtr>& clips, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < clips.size() ? &clips[static_cast<std::size_t>(index)] : nullptr;
}

// The comparison is exact: a lever between its stops is at neither, so what one stop switched on
// holds until the lever reaches the other.
bool atMin(const devices::Lever* l) { return l && l->rotationX == l->minRotation; }
bool atMax(const devices::Lever* l) { return l && l->rotationX == l->maxRotation; }

}  // namespace

void room035::assignClips() {
    const content::GameModSounds* s = sounds();
    if (!s) return;
    ZEV035Closet = s->ZEV035Closet;
    ZEV035GasedKilled = s->ZEV035GasedKilled;
    ZEV035Gased = s->ZEV035Gased;
    ZEV035GasedStop = s->ZEV035GasedStop;
    ZEV035Help = s->ZEV035Help;
    ZEV035Escape = s->ZEV035Escape;
    ZEV035GasedCloset = s->ZEV035GasedCloset;
    ZEV035GasedEscape = s->ZEV035GasedEscape;
    ZEV035GetUp = s->ZEV035GetUp;
    ZEV035KilledEscape = s->ZEV035KilledEscape;
    ZEV035KilledGetUp = s->ZEV035KilledGetUp;
    if (hiss) hiss->setClip(content::LoadFiles::GetClip(s->RoomAmbience, "Hiss"));
}

void room035::firstActivation() {
    assignClips();
    findDoors();
    const int saved = getEventState();
    // A finished chamber returns before the buttons are taken off the cell door, in line with the
    // end of puzzleStep(), which gives them back.
    if (saved == kGone) {
        removeCreature();
        return;
    }
    // A load may have written the count of a puzzle under way; only a waiting chamber starts it afresh.
    if (saved == kWaiting) gasTimes = 0;
    if (door) connectButtons(*door, nullptr);
    if (saved == kPuzzle) animate(0);  // it got up before the save
}

// Fills only empty handles, so a second call does not place a second cell door.
void room035::findDoors() {
    // The cell's door is the chamber's own.
    if (!door && doorPoint) door = placeDoor(world(), *doorPoint, kCellDoor);
    if (!zev035Door) zev035Door = nearestDoor(world(), zev035DoorPoint.get());
}

void room035::describeFields(engine::FieldTable& f) const {
    RoomEventScript::describeFields(f);
    f.add("gasTimes", &room035::gasTimes).add("walk", &room035::walk).add("walk2", &room035::walk2);
}

void room035::onTriggerEnter(engine::Collider& other) {
    // Only the first entry counts, because setEventState() below takes the chamber out of waiting.
    if (!world::isPlayer(other) || getEventState() != kWaiting) return;
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world())) achievements->GetAchievement("035");
    animate(2);
    devices::playOnPlayer(world(), ZEV035GetUp);
    if (const engine::AudioClipPtr* help = entry(ZEV035Help, 0)) say(*help);
    startRoutine("BeginApproach", BeginApproach());
    setEventState(kPuzzle);
}

engine::Routine room035::BeginApproach() {
    const engine::AudioClipPtr* help = entry(ZEV035Help, 0);
    // The creature sets off while still speaking: a 10 s line gives a 7 s wait, and no line gives
    // none.
    co_await engine::WaitForSeconds{0.7f * (help ? lengthOf(*help) : 0.0f)};
    animate(1);
    walk = true;
}

// The line is taken by value, so the routine has its own hold on the clip whenever it runs.
engine::Routine room035::BeginEscape(engine::AudioClipPtr line) {
    co_await engine::WaitForSeconds{lengthOf(line) + 0.1f};
    animate(1);
    walk2 = true;
}

bool room035::eventRunning() const {
    // The routines count as running too, which covers the wait before walk or walk2 is raised.
    return getEventState() == kPuzzle && (walk || walk2 || isRoutineRunning("BeginApproach") || isRoutineRunning("BeginEscape"));
}

void room035::update() {
    const float dt = world().time().deltaTime;
    if (getEventState() == kPuzzle)
        puzzleStep(dt);
    else
        gasOnlyStep();
}

// The gas takes effect one second after the line of the current gassing ends, so a 5 s line gives
// 6 s.
float room035::exposureLimit() const {
    const engine::AudioClipPtr* clip = entry(ZEV035Gased, gasTimes - 1);
    return clip ? lengthOf(*clip) + 1 : 0;
}

// The order of the blocks matters: the gas lever settles gasTimes and time first, then exposure is
// added up, and only then does the door lever choose a line from killed and gasTimes.
void room035::puzzleStep(float dt) {
    // The clip of the current gassing; a gassing that did not count (gas left on
    // from before the creature woke, or a third one) has none and harms nothing.
    const int k = gasTimes - 1;
    const bool counted = entry(ZEV035Gased, k) != nullptr;
    if (atMin(gasLever.get()) && !gasOn) {
        time = 0;
        if (gasTimes <= 1) {
            if (const engine::AudioClipPtr* line = entry(ZEV035Gased, gasTimes)) say(*line);
            ++gasTimes;
        }
        setGas(true);
    } else if (atMax(gasLever.get()) && gasOn) {
        if (gasTimes <= 2 && counted) {
            // Shutting the gas off before the limit brings just a line. After it, the creature
            // gets up again and speaks, even when the second gassing has set killed.
            if (time < exposureLimit()) {
                if (const engine::AudioClipPtr* line = entry(ZEV035GasedStop, k)) say(*line);
            } else {
                if (killed || gased) devices::playOnPlayer(world(), killed ? ZEV035KilledGetUp : ZEV035GetUp);
                if (const engine::AudioClipPtr* line = entry(ZEV035GasedKilled, k)) say(*line);
                animate(3);
            }
        }
        // At 3 the test for gasTimes <= 2 above fails, so shutting off any later gas brings
        // neither a line nor a get-up.
        if (gasTimes == 2) gasTimes = 3;
        setGas(false);
    }
    // Exposure grows only while the lever is right at its stop. The fall plays once, because
    // animate(4) makes playing(4) true; getting up with clip 3 ends that, so the second gassing
    // can bring the creature down again.
    if (atMin(gasLever.get()) && entry(ZEV035Gased, gasTimes - 1)) {
        if (time < exposureLimit()) {
            time += dt;
        } else if (!playing(4)) {
            if (gasTimes == 1) gased = true;
            if (gasTimes >= 2) killed = true;
            animate(4);
        }
    }
    if (atMin(doorLever.get()) && door && door->opened) {
        door->UseDoor(true);
        if (zev035Door && zev035Door->opened) zev035Door->UseDoor(true);
        if (zev035Door) connectButtons(*zev035Door, nullptr);
        // killed outranks the count, and gasTimes includes a gassing cut short, so a single brief
        // pull already leads to ZEV035GasedEscape.
        const engine::AudioClipPtr& line = killed ? ZEV035KilledEscape : gasTimes >= 1 ? ZEV035GasedEscape : ZEV035Escape;
        say(line);
        startRoutine("BeginEscape", BeginEscape(line));
        // Both levers are locked for the walk out, since the blocks above would still act on
        // another pull.
        lockLever(doorLever.get());
        lockLever(gasLever.get());
    } else if (atMax(doorLever.get()) && door && !door->opened) {
        door->UseDoor(true);
    }
    // Moving either lever off its max stop restarts the 25 s wait. An ungassed creature has at
    // most two lines to give, one per wait, and then keeps quiet; once gased it repeats its one
    // line after every wait.
    if (atMax(doorLever.get()) && atMax(gasLever.get()) && !killed) {
        waitTime += dt;
        if (waitTime > kTalkAfter) {
            if (gased) {
                say(ZEV035GasedCloset);
            } else if (thrustTimes <= 1) {
                if (const engine::AudioClipPtr* line = entry(ZEV035Closet, thrustTimes)) say(*line);
                ++thrustTimes;
            }
            waitTime = 0;
        }
    } else {
        waitTime = 0;
    }
    if (walk && walkTo(0, dt)) {
        if (engine::GameObject* player = world().findWithTag("Player")) {
            // walkTo() returns true only with zev035 set, hence no check here. Aiming at the
            // creature's own height turns it without tilting it.
            const engine::Vec3 at = zev035->transform().position(), p = player->transform().position();
            zev035->transform().lookAt({p.x, at.y, p.z});
        }
        animate(0);
        if (const engine::AudioClipPtr* help = entry(ZEV035Help, 1)) say(*help);
        walk = false;
    }
    if (walk2 && walkTo(1, dt)) {
        walk2 = false;
        setDoor(door.get(), true);
        // Passing the door itself undoes the earlier null, so both doors work from their buttons
        // again now that the levers are locked.
        if (zev035Door) connectButtons(*zev035Door, zev035Door.get());
        if (door) connectButtons(*door, door.get());
        removeCreature();
        setEventState(kGone);
    }
}

void room035::gasOnlyStep() {
    if (atMin(gasLever.get()) && !gasOn) {
        // Only this method shows or hides the gas volume; puzzleStep() works the gas through
        // setGas() alone.
        show(gasTrigger);
        setGas(true);
    } else if (atMax(gasLever.get()) && gasOn) {
        show(gasTrigger, false);
        setGas(false);
    }
}

void room035::setGas(bool on) {
    for (const auto& p : particles)
        if (p) p->startLifetime = on ? kGasLifetime : 0;
    if (hiss) on ? hiss->play() : hiss->stop();
    gasOn = on;
}

void room035::say(const engine::AudioClipPtr& clip) {
    if (!source) return;
    // Stopping first keeps two lines from overlapping, and it means that an empty clip simply
    // silences the voice.
    source->stop();
    if (clip) source->playOneShot(clip);
}

void room035::animate(std::size_t clip) {
    if (!zev035Animation || clip >= zev035Animations.size() || !zev035Animations[clip]) return;
    zev035Animation->clip = zev035Animations[clip];
    zev035Animation->stop();
    zev035Animation->play();
    // Recorded only once the checks above have passed, because playing() goes by this number and
    // does not ask the Animation.
    currentClip_ = static_cast<int>(clip);
}

bool room035::playing(std::size_t clip) const { return currentClip_ == static_cast<int>(clip); }

bool room035::walkTo(std::size_t point, float dt) {
    if (!zev035 || point >= points.size() || !points[point]) return false;
    engine::Transform& t = zev035->transform();
    const engine::Vec3 target = points[point]->transform().position();
    t.setPosition(engine::moveTowards(t.position(), target, kWalkSpeed * dt));
    const engine::Vec3 at = t.position();
    // Right on the spot there is no direction left to face, so the last turn is kept.
    if (engine::distance(at, {target.x, at.y, target.z}) > 1e-4f) t.lookAt({target.x, at.y, target.z});
    return engine::distance(at, target) < kArrived;
}

void room035::removeCreature() {
    for (const auto& p : points)
        if (p) world().destroy(*p);
    if (zev035) world().destroy(*zev035);
    // The voice may sit on the figure itself, which has already been handed to destroy() above.
    if (engine::GameObject* voice = objectOf(source); voice && voice != zev035.get()) world().destroy(*voice);
}

EventScript room035::script() {
    return {true, [](engine::GameObject& host, engine::GameObject& room) {
                auto& chamber = host.addComponent<room035>();
                chamber.source = sourceOf(host, "Voice");
                chamber.hiss = sourceOf(host, "Hiss");
                chamber.doorPoint = partOf(host, "CellDoorPoint");
                chamber.zev035DoorPoint = partOf(host, "EntrancePoint");
                for (const char* name : {"FacePoint", "LeavePoint"}) chamber.points.emplace_back(partOf(host, name));
                for (const char* name : {"Gas1", "Gas2"})
                    if (engine::GameObject* o = partOf(host, name)) chamber.particles.emplace_back(o->getComponent<engine::ParticleEmitter>());
                // The gas stings the eyes of a player who stands in it while the lever lets it in.
                if (engine::GameObject* gas = partOf(host, "GasVolume")) {
                    gas->addComponent<devices::GasTrigger>();
                    gas->setActive(false);
                    chamber.gasTrigger = gas;
                }
                chamber.doorLever = leverIn(room, "DoorLever");
                chamber.gasLever = leverIn(room, "GasLever");
                // The voice goes with the figure.
                if (Figure f = figureOf(host, "ZEV035"); f.root) {
                    const Pose up{{0, f.stand, 0}, {}}, down{{0, 0.2f, 0}, {90, 0, 0}};
                    // animate() and playing() pick clips by their position in this list, so
                    // reordering it changes what each call plays.
                    chamber.zev035Animations = {swayClip("talk", 1.5f, f.stand),
                                                poseClip("walk", 0.5f, up, {{0, f.stand + 0.05f, 0}, {}}, true, "Body"),
                                                poseClip("getup", 1.5f, down, up, false, "Body"),
                                                poseClip("getup2", 1.5f, down, up, false, "Body"),
                                                poseClip("down", 1.0f, up, down, false, "Body")};
                    for (const auto& clip : chamber.zev035Animations) f.animation->addClip(clip);
                    // It lies in its cell until the player wakes it.
                    engine::Transform& body = f.root->transform().find("Body")->gameObject().transform();
                    // This is the pose in which the getup clip begins, so waking the creature
                    // shows no jump.
                    body.setLocalPosition(down.at);
                    body.setLocalEulerAngles(down.turn);
                    chamber.zev035 = f.root;
                    chamber.zev035Animation = f.animation;
                    if (engine::GameObject* voice = objectOf(chamber.source)) voice->transform().setParent(&f.root->transform(), true);
                }
            }};
}

}  // namespace events
