/*
 * Keeps the sprint stamina as a counter, m, which is also the index of the highest lit segment.
 * update toggles running on left shift, StaminaDrainTick lowers m while the player runs and moves,
 * and StaminaRegenTick raises it while running is off; both switch the segment through light. The
 * run state reaches the controller once FindPlayerRoutine has found it. SuperMan runs a countdown
 * of its own that ends in a large health change.
 */
#include "player/stamina.hpp"

#include "engine/core/fields.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"
#include "player/first_person_controller.hpp"
#include "player/health.hpp"
#include "player/motion_blur.hpp"

namespace player {

void Stamina::describeMethods(engine::MethodTable& table) const {
    table.add("StaminaEffectTick", &Stamina::StaminaEffectTick);
}

void Stamina::start() {
    if (auto* files = world().findObjectOfType<content::LoadFiles>(); files && !files->original) {
        if (icon) icon->sprite = files->GetSprite("sprinticon.png");
        for (auto& segment : meters)
            if (segment) segment->sprite = files->GetSprite("StaminaMeter.jpg");
    }
    startRoutine("FindPlayerRoutine", FindPlayerRoutine());
    startRoutine("StaminaDrainTick", StaminaDrainTick());
    startRoutine("StaminaRegenTick", StaminaRegenTick());
    invokeRepeating("StaminaEffectTick", 1, 1);
    // May follow the routine starts because the drain and the regeneration both wait before they
    // first read m.
    m = kFull;
}

void Stamina::update() {
    const engine::Input* input = world().system<engine::Input>();
    // With one segment or less left the key does nothing: a runner runs on to exhaustion.
    if (!input || !input->getKeyDown(engine::KeyCode::LeftShift) || m < 1) return;
    run = !run;
    if (Player) Player->canrun = run;
}

void Stamina::light(int segment, bool on) {
    // Takes indices outside the list and empty entries, which are ignored.
    if (segment < 0 || segment >= static_cast<int>(meters.size()) || !meters[static_cast<std::size_t>(segment)]) return;
    meters[static_cast<std::size_t>(segment)]->setEnabled(on);
}

bool Stamina::moving() const {
    const engine::Input* input = world().system<engine::Input>();
    return input && (input->getAxis("Horizontal") != 0 || input->getAxis("Vertical") != 0);
}

engine::Routine Stamina::FindPlayerRoutine() {
    co_await engine::WaitForSeconds{kFindPlayerSeconds};
    if (engine::GameObject* player = world().findWithTag("Player"))
        if (auto* controller = player->getComponent<FirstPersonController>()) Player = controller;
}

engine::Routine Stamina::StaminaDrainTick() {
    for (;;) {
        StaminaEffect = guard_.within(*this, "StaminaEffect", StaminaEffect, kSlowestEffect, kFastestEffect, 1);
        // The effect is a rate: at 2 the wait is half of kDrainSeconds and segments go out twice
        // as fast.
        co_await engine::WaitForSeconds{kDrainSeconds / StaminaEffect};
        // Segment 0 is already dark here. The run is broken off and m moves to kExhausted; update
        // ignores the key while m is below 1.
        if (m < 0) {
            if (!infinityStamina && canRun && run) {
                run = false;
                m = kExhausted;
                if (Player) Player->canrun = false;
            }
        } else if (!infinityStamina && run && moving()) {
            // The segment goes out before the count drops: at m = 5, segment 5 goes dark and m
            // becomes 4.
            light(m, false);
            --m;
        }
    }
}

engine::Routine Stamina::StaminaRegenTick() {
    for (;;) {
        co_await engine::WaitForSeconds{kRegenSeconds};
        if (canRun && m <= kFull - 1 && !run && m < maxStamina) {
            // The reverse order of the drain: from 4, m becomes 5 and then segment 5 lights. A
            // negative m climbs without lighting anything.
            ++m;
            if (m >= 0) light(m, true);
        }
    }
}

void Stamina::StaminaEffectTick() {
    StaminaEffectTimer = guard_.finite(*this, "StaminaEffectTimer", StaminaEffectTimer, 0);
    // A timer of 3 reaches 0 in three ticks, and the fourth puts the effect back to 1.
    if (StaminaEffectTimer <= 0)
        StaminaEffect = 1.0f;
    else
        StaminaEffectTimer -= 1;
}

void Stamina::ChangeMaxStamina(int max) {
    maxStamina = max;
    if (m > max) m = max;
    // Darkens the segments above the new maximum, for 15 those from kFull down to 16. Raising the
    // maximum lights nothing here; regeneration does that one segment at a time.
    if (max <= kFull - 1)
        for (int segment = kFull; segment > max && segment >= 0; --segment) light(segment, false);
}

void Stamina::SuperMan(bool on) {
    superman = on;
    if (!on) {
        // A cure ends the countdown too: a cured player must not die of the boost.
        stopRoutine("BoostDeathRoutine");
        return;
    }
    engine::World& w = world();
    // Keeps the health from changing the blur that the boost sets next.
    if (auto* health = w.findObjectOfType<Health>()) health->noBlurChange = true;
    if (auto* blur = w.findObjectOfType<MotionBlur>()) blur->blurAmount = kBoostBlur;
    startRoutine("BoostDeathRoutine", BoostDeathRoutine());
}

// Gets past its wait only if SuperMan(false) has not stopped it within kBoostSeconds.
engine::Routine Stamina::BoostDeathRoutine() {
    co_await engine::WaitForSeconds{kBoostSeconds};
    if (auto* health = world().findObjectOfType<Health>()) health->ChangeHealth(999999, kBoostDeathText);
}

}  // namespace player

namespace player {

// Both fields are set through their methods, so writing superman also starts or stops the
// countdown.
void Stamina::describeFields(engine::FieldTable& f) const {
    f.add("maxStamina", &Stamina::getMaxStamina, &Stamina::ChangeMaxStamina);
    f.add("superman", &Stamina::getSuperman, &Stamina::SuperMan);
}

}  // namespace player
