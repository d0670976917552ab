/*
 * Runs the blink meter as an endless routine and the two screen covers as timed ones, while
 * update() handles the blink key, the fades and the light flicker. The routines meet in
 * blscreentime: a cover sets it, the meter's tick then leaves the segments alone, and the cover's
 * end clears it and refills the meter. The index m and the enabled segments describe the same
 * level and have to change together.
 */
#include "player/blink.hpp"

#include <algorithm>

#include "content/lookup/load_files.hpp"
#include "creatures/api/creature_services.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"
#include "world/room_templates.hpp"

namespace player {

namespace {

void setAlpha(engine::ui::Image* image, engine::Color colour, float alpha) {
    if (!image) return;
    colour.a = alpha;
    image->color = colour;
}

}  // namespace

// The opening blackout leaves blscreentime clear, so the meter already drains behind it: at the
// normal pace three segments go before the 3 s are up, and StartBlackout then refills them.
void Blink::start() {
    if (auto* files = world().findObjectOfType<content::LoadFiles>(); files && !files->original) {
        if (icon) icon->sprite = files->GetSprite("BlinkIcon.png");
        for (auto& segment : meters)
            if (segment) segment->sprite = files->GetSprite("BlinkMeter.jpg");
    }
    startRoutine("StartBlackout", StartBlackout());
    startRoutine("BlinkTick", BlinkTick());
    m = kFull;
}

void Blink::fillMeter() {
    for (auto& segment : meters)
        if (segment) segment->setEnabled(true);
    m = kFull;
}

// Cuts 50 to 30 and turns a negative or NaN time into 0, so a cover can't hold the meter still
// without end.
float Blink::screenSeconds(float seconds) { return guard_.within(*this, "screen time", seconds, 0, kLongestScreen, 0); }

void Blink::EnableBlackScreenForTime(float seconds) {
    blscreentime = true;
    startRoutine("BlackScreenRoutine", BlackScreenRoutine(screenSeconds(seconds)));
}

void Blink::EnableWhiteScreenForTime(float seconds) {
    blscreentime = true;
    startRoutine("WhiteScreenRoutine", WhiteScreenRoutine(screenSeconds(seconds)));
}

void Blink::BlinkNow() {
    for (auto& segment : meters)
        if (segment) segment->setEnabled(true);
    for (auto* statue : world().findObjectsOfType<creatures::ZEV173AIService>()) statue->BlinkMoveZEV173();
    if (blackScreen) blackScreen->setEnabled(true);
    EnableBlackScreenForTime(kBlinkSeconds);
    m = kFull;
}

void Blink::update() {
    engine::World& w = world();
    const engine::Input* input = w.system<engine::Input>();
    if (input && input->getKeyDown(engine::KeyCode::Space)) BlinkNow();
    const float dt = w.time().deltaTime;
    // Alpha is the share of the fade still left: 0.05 s of 0.2 gives 0.25. The pass that crosses 0
    // still writes, so no faint cover is left behind.
    if (whiteFadeTime > 0) {
        whiteFadeTime -= dt;
        setAlpha(whiteScreen.get(), engine::Color::white(), whiteFadeTime / kWhiteFade);
    }
    if (blackFadeTime > 0) {
        blackFadeTime -= dt;
        setAlpha(blackScreen.get(), engine::Color::black(), blackFadeTime / kBlackFade);
    }
    LightBlink = guard_.within(*this, "LightBlink", LightBlink, 0, kLongestScreen, 0);
    if (LightBlink > 0) {
        // The count-down ends at 0: an undershoot is its own, not an outside value for the guard to report.
        LightBlink = std::max(0.0f, LightBlink - dt);
        const float r = w.random().range(kFlickerLow, kFlickerHigh);
        // Written after the black fade, so the flicker's alpha wins in a shared frame. With 2 s
        // left the product lies between 0.6 and 1.6 and is often cut to full black; below 1.25 s
        // it no longer reaches 1.
        setAlpha(blackScreen.get(), engine::Color::black(), std::min(LightBlink * r, 1.0f));
    }
}

engine::Routine Blink::StartBlackout() {
    if (blackScreen) blackScreen->setEnabled(true);
    co_await engine::WaitForSeconds{kStartBlackout};
    fillMeter();
    if (blackScreen) blackScreen->setEnabled(false);
}

engine::Routine Blink::BlinkTick() {
    for (;;) {
        BlinkEffect = guard_.within(*this, "BlinkEffect", BlinkEffect, 0, kLongestScreen, 1);
        co_await engine::WaitForSeconds{tickSeconds()};
        if (!blscreentime) {
            if (m < 0) {
                BlinkNow();
            } else {
                // A missing segment is skipped but still counted, so the time to a blink doesn't
                // depend on how many images are set.
                if (m < static_cast<int>(meters.size()) && meters[static_cast<std::size_t>(m)])
                    meters[static_cast<std::size_t>(m)]->setEnabled(false);
                --m;
            }
        }
        BlinkEffectTimer = guard_.finite(*this, "BlinkEffectTimer", BlinkEffectTimer, 0);
        // Counts ticks, covered ones included. A timer of 3 set during a wait gives the three
        // following waits the new pace; a pace set with no timer is back at 1 before any wait uses
        // it.
        if (BlinkEffectTimer > 0) {
            BlinkEffectTimer -= 1;
        } else {
            BlinkEffect = 1;
            BlinkEffectTimer = 0;
        }
    }
}

engine::Routine Blink::BlackScreenRoutine(float seconds) {
    setAlpha(blackScreen.get(), engine::Color::black(), 1);
    if (blackScreen) blackScreen->setEnabled(true);
    co_await engine::WaitForSeconds{seconds};
    // Cleared before the fade, so the meter runs again while the black is still thinning out.
    blscreentime = false;
    fillMeter();
    blackFadeTime = kBlackFade;
    engine::World& w = world();
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    // Reached after any timed black screen, not just a blink; the white screen and the opening
    // blackout don't call the room.
    if (hub && hub->roomName == kInfectionRoom)
        if (auto* room = engine::findProvider<creatures::ZEV008Service>(w)) room->Blink();
}

engine::Routine Blink::WhiteScreenRoutine(float seconds) {
    setAlpha(whiteScreen.get(), engine::Color::white(), 1);
    if (whiteScreen) whiteScreen->setEnabled(true);
    co_await engine::WaitForSeconds{seconds};
    blscreentime = false;
    fillMeter();
    whiteFadeTime = kWhiteFade;
}

}  // namespace player
