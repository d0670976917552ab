/*
 * Drives the ear event with its own routines and a countdown instead of the base class's step
 * table. Entering the volume starts a chain of four routines, each starting the next, and the last
 * one chooses between growth and escape. From then on update() advances the growth frame by frame
 * while growthState is 3. The room's event state is the lasting record, and firstActivation()
 * reads it to decide whether to arm, continue or remove the event.
 */
#include "events/newroom2.hpp"

#include <array>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/collider.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
namespace {

// grow() repeats the sizes of both arrays, 3 and 4, as the bounds of its random draws. Change a
// bound together with its array: too large reads past the end, too small leaves the last lines
// unused.
constexpr std::array kFirstTexts{"Ears are growing all over your body.", "Ear-like organs are growing all over your body.",
                                 "Ears are growing all over your body. They are crawling on your skin."};
constexpr std::array kSecondTexts{"It is becoming difficult to breathe.", "You have excellent hearing now. Also, you are dying.",
                                  "The ears are growing inside your body.", "Can't... Breathe..."};

}  // namespace

// Replaces the base version without calling it, so assignClips() and RestoreEvent() do not run for
// this event and the clips are set here.
void newroom2::firstActivation() {
    if (const content::GameModSounds* s = sounds()) {
        if (zev1048Aud) zev1048Aud->setClip(content::LoadFiles::GetClip(s->ZEV1048A, "Shriek"));
        if (zev1048Grow) zev1048Grow->setClip(content::LoadFiles::GetClip(s->ZEV1048A, "Growth"));
    }
    growthState = getEventState();
    if (growthState == kEscaped) {
        // The whole host goes, not just the script, so the parts below it go too.
        world().destroy(gameObject());
    } else if (growthState == 0) {
        // Only a fresh room is armed. A saved 2 or 3 skips this block, and with 3 the copy in
        // growthState is enough for update() to carry on the growth.
        setEventState(kArmed);
        if (room2trick) room2trick->setEnabled(false);
        if (zev1048a) zev1048a->setEnabled(true);
        show(zev1048);
    }
}

void newroom2::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    playerHere = true;
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world())) achievements->GetAchievement("1048");
    startRoutine(EarShriekRoutine());
}

void newroom2::onTriggerExit(engine::Collider& other) {
    if (world::isPlayer(other)) playerHere = false;
}

void newroom2::setBlur(float amount) {
    if (auto* blur = engine::findProvider<player::MotionBlurService>(world())) blur->setBlurAmount(amount);
}

void newroom2::showText(std::string_view text) {
    if (auto* hub = world().findObjectOfType<world::RoomTemplates>()) hub->ShowText(text);
}

// Counted from the entry, the shriek comes at 1 s, the shake at 2 s, a pause ends at 3 s and the
// check follows at 5 s. Leaving the volume does not stop the chain; it only clears playerHere,
// which the check reads.
engine::Routine newroom2::EarShriekRoutine() {
    co_await engine::WaitForSeconds{1};
    play(zev1048Aud);
    startRoutine(EarShakeRoutine());
}

engine::Routine newroom2::EarShakeRoutine() {
    co_await engine::WaitForSeconds{1};
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(world())) shake->ShakeCamera(7, 10);
    auto* settings = engine::findProvider<frontend::SettingsService>(world());
    // The blur is left out when the high_fps setting is on; without a settings service it is
    // applied.
    if (!settings || !settings->getHigh_fps()) {
        if (auto* blur = engine::findProvider<player::MotionBlurService>(world())) {
            blur->setBlurAmount(0.75f);
            blur->setInPD(true);
        }
    }
    startRoutine(EarPauseRoutine());
}

engine::Routine newroom2::EarPauseRoutine() {
    co_await engine::WaitForSeconds{1};
    startRoutine(EarGrowthCheckRoutine());
}

engine::Routine newroom2::EarGrowthCheckRoutine() {
    co_await engine::WaitForSeconds{2};
    if (playerHere) {
        play(zev1048Grow);
        showText(kGrowingText);
        setEventState(kGrowing);
        growthState = kGrowing;
        co_return;
    }
    // Escaped: remembered, so that a load neither arms the room again nor restarts a growth
    // the player has walked out of. The other ear rooms are theirs to keep.
    setBlur(0.2f);
    setEventState(kEscaped);
    world().destroy(gameObject());
}

void newroom2::update() {
    if (growthState == kGrowing) grow(world().time().deltaTime);
}

void newroom2::grow(float dt) {
    // Starts the sound again whenever it has ended, so it lasts as long as the growth does.
    if (zev1048Grow && !zev1048Grow->isPlaying()) zev1048Grow->play();
    if (timer1048a <= 0) {
        // Once: a lethal call each frame would replay the death and start a death screen every frame.
        if (auto* health = engine::findProvider<player::HealthService>(world())) health->ChangeHealth(1e10f, kDeathText);
        // Ends the growth in the script's copy only; the room's event state is not written here.
        growthState = 0;
        if (zev1048Grow) zev1048Grow->stop();
        return;
    }
    timer1048a -= dt;
    // The blur rises with the time used up: 0 at 23 s left, about 0.4 at 11.5 s and about 0.79 at
    // the end.
    setBlur((kGrowthSeconds - timer1048a) / 29);
    // Setting the timer to 14.4 leaves the window at once, so one line is shown instead of one per
    // frame. The jump shortens the growth by up to 0.6 s, and a frame longer than half a second
    // can step over the window. The second window works the same way.
    if (timer1048a >= 14.5f && timer1048a <= 15) {
        showText(kFirstTexts[static_cast<std::size_t>(world().random().range(0, 3))]);
        timer1048a = 14.4f;
    } else if (timer1048a >= 4.5f && timer1048a <= 5) {
        showText(kSecondTexts[static_cast<std::size_t>(world().random().range(0, 4))]);
        timer1048a = 4.4f;
    }
}

// growthState is not listed, since firstActivation() takes it from the event state; the timer is,
// as nothing else records how far the growth has come.
void newroom2::describeFields(engine::FieldTable& f) const {
    RoomEventScript::describeFields(f);
    f.add("playerHere", &newroom2::playerHere);
    f.add("timer1048a", &newroom2::timer1048a);
}

EventScript newroom2::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& e = host.addComponent<newroom2>();
                // A part the description leaves out gives an empty handle, which the code above
                // checks before each use.
                e.zev1048 = partOf(host, "Ears");
                e.zev1048Aud = sourceOf(host, "Shriek");
                e.zev1048Grow = sourceOf(host, "Growth");
                if (engine::GameObject* trick = partOf(host, "Trick")) e.room2trick = trick->getComponent<engine::BoxCollider>();
                if (engine::GameObject* ears = partOf(host, "Ears")) e.zev1048a = ears->getComponent<engine::BoxCollider>();
            }};
}

}  // namespace events
