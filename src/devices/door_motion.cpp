// A door follows its state: set up by its kind when it is made, then every
// frame the cool-down, the open or shut animation, one sound per change and the
// navigation obstacle; and the timed openings of sirens, the squad and creatures.
#include "content/lookup/load_files.hpp"
#include "devices/door_registry.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/world.hpp"
#include "world/room_templates.hpp"

namespace devices {

namespace {

enum class DoorKind { Elevator, Checkpoint, Ordinary, Ordinary2, Big, Other };

// An empty name in the hub matches no controller, so a door with no animation is never taken for one.
bool sameController(const engine::Animator* anim, const std::string& hubName) {
    return anim && !hubName.empty() && anim->controllerName() == hubName;
}

DoorKind soundKind(const DoorScript& d, const engine::Animator* anim, const world::RoomTemplates* hub) {
    if (d.elev || d.fakeElev) return DoorKind::Elevator;
    if (d.checkpoint) return DoorKind::Checkpoint;
    if (!hub) return DoorKind::Other;
    if (sameController(anim, hub->door1)) return DoorKind::Ordinary;
    if (sameController(anim, hub->door2)) return DoorKind::Ordinary2;
    if (sameController(anim, hub->cont)) return DoorKind::Big;
    return DoorKind::Other;
}

// Centre and size in the door object's own units.
constexpr engine::Vec3 kNormalCentre{0, 0.13f, 0};
constexpr engine::Vec3 kNormalSize{0.25f, 0.45f, 0.2f};
constexpr engine::Vec3 kBigCentre{0, 0.035f, 0};
constexpr engine::Vec3 kBigSize{0.25f, 0.15f, 0.2f};
constexpr float kAddedBigDepth = 0.1f;

}  // namespace

void DoorScript::awake() {
    DoorRegistry::of(world()).add(*this);
    ownSiren_ = siren;
    // The forest door has no motion, sounds or obstacle of its own.
    if (zev860door) return;
    anim = gameObject().getComponent<engine::Animator>();
    RandomForDoorGeneration = world().random().range(1, 999999999);
    played = true;  // the state the door starts in makes no sound
    const auto* hub = world().findObjectOfType<world::RoomTemplates>();
    chooseSounds(hub);
    setUpObstacle(hub);
}

void DoorScript::chooseSounds(const world::RoomTemplates* hub) {
    open.clear();
    close.clear();
    const content::GameModSounds* sounds = activeSounds(world());
    if (!sounds) return;
    switch (soundKind(*this, anim.get(), hub)) {
        case DoorKind::Elevator:
            open = sounds->OpenElevatorDoorSFX;
            close = sounds->CloseElevatorDoorSFX;
            break;
        case DoorKind::Checkpoint:
            open = {sounds->DoorCheckpoint};
            close = {sounds->DoorCheckpoint};
            break;
        case DoorKind::Ordinary:
            open = sounds->OpenDoorSFX;
            close = sounds->CloseDoorSFX;
            break;
        case DoorKind::Ordinary2:
            open = sounds->OpenDoor2SFX;
            close = sounds->CloseDoor2SFX;
            break;
        case DoorKind::Big:
            open = sounds->OpenBigDoorSFX;
            close = sounds->CloseBigDoorSFX;
            break;
        case DoorKind::Other: break;
    }
}

void DoorScript::setUpObstacle(const world::RoomTemplates* hub) {
    const engine::Animator* a = anim.get();
    const bool normal = elev || fakeElev || (hub && (sameController(a, hub->door1) || sameController(a, hub->door2)));
    const bool big = !normal && hub && sameController(a, hub->cont);
    auto* existing = gameObject().getComponent<engine::NavMeshObstacle>();
    if (normal || big) {
        engine::NavMeshObstacle& o = existing ? *existing : gameObject().addComponent<engine::NavMeshObstacle>();
        o.setCenter(normal ? kNormalCentre : kBigCentre);
        engine::Vec3 size = normal ? kNormalSize : kBigSize;
        if (big && !existing) size.z = kAddedBigDepth;
        o.setSize(size);
        obstacle = &o;
    } else {
        obstacle = existing;
    }
}

void DoorScript::update() {
    if (zev860door) return;
    const float dt = world().time().deltaTime;
    coolDown(dt);
    if (opened) {
        if (siren || zev049) timedOpening(dt);
        if (!siren && opened) showOpen(anyOf(open));
        if (opened) return;
    }
    if (siren || zev049) showShut(firstOf(close));
    if (siren) return;
    showShut(anyOf(close));
}

void DoorScript::coolDown(float dt) {
    if (en) return;
    ttttimet -= dt;
    if (ttttimet <= 0) en = true;
}

void DoorScript::timedOpening(float dt) {
    timer -= dt;
    showOpen(firstOf(open));
    if (timer <= kSirenLead && !playedsiren && !zev049) {
        oneShot(siren);
        playedsiren = true;
    }
    if (timer > 0) return;
    played = false;
    timer = kTimerAfterOpening;
    playedsiren = false;
    opened = false;
    if (openedByNTF) {
        openedByNTF = false;
        // The squad lent the door its own siren; the door's own one (none for most) comes back.
        siren = ownSiren_;
    } else if (zev049) {
        zev049 = false;
    }
}

// The clip is chosen by the caller, drawn only when this frame sounds.
void DoorScript::showOpen(const engine::AudioClipPtr& clip) {
    if (!played) {
        oneShot(clip);
        played = true;
    }
    if (obstacle) obstacle->setEnabled(false);
    // Asked every frame: the state that plays already goes on undisturbed.
    if (anim) anim->play(kOpenState);
}

void DoorScript::showShut(const engine::AudioClipPtr& clip) {
    if (!played) {
        oneShot(clip);
        played = true;
    }
    if (obstacle) obstacle->setEnabled(true);
    if (anim) anim->play(kCloseState);
}

bool DoorScript::isShut() const {
    // A door whose clip has not run to its end may still show a gap.
    return !opened && anim && anim->currentState() == kCloseState && anim->normalizedTime() >= 1.0f;
}

void DoorScript::oneShot(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

engine::AudioClipPtr DoorScript::firstOf(const std::vector<engine::AudioClipPtr>& clips) const {
    return clips.empty() ? nullptr : clips.front();
}

engine::AudioClipPtr DoorScript::anyOf(const std::vector<engine::AudioClipPtr>& clips) {
    // Drawn only for a sound that plays now, so a silent frame leaves the game's draws alone.
    if (played || clips.empty()) return nullptr;
    return clips[static_cast<std::size_t>(world().random().range(0, static_cast<int>(clips.size())))];
}

void DoorScript::OpenNTF() {
    opened = true;
    openedByNTF = true;
    played = false;
    timer = kToggleTimer;
    ttttimet = kCoolDown;
    en = false;
    openSecondLeaf(kToggleTimer);
}

void DoorScript::Open049() {
    played = false;
    zev049 = true;
    opened = true;
    timer = kCreatureTimer;
    ttttimet = kCoolDown;
    en = false;
    openSecondLeaf(kCreatureTimer);
}

void DoorScript::openSecondLeaf(float seconds) {
    if (!SecondDoor) return;
    DoorScript& leaf = *SecondDoor;
    leaf.played = true;
    // Opened rather than flipped: a squad passing an open double door must not shut one leaf in its face.
    leaf.opened = true;
    leaf.timer = seconds;
    leaf.ttttimet = kCoolDown;
    leaf.en = false;
}

void DoorScript::setOwnSiren(engine::AudioClipPtr clip) {
    siren = clip;
    ownSiren_ = std::move(clip);
}

}  // namespace devices
