/*
 * Builds the play HUD in a bare world and judges whether the touch controls can be seen by their
 * alpha, first hidden until a touch and then shown at once on a reported touch screen.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/play/play_hud.hpp"

namespace {

struct Hud {
    engine::World world;
    engine::Input* input = &world.addSystem<engine::Input>();
    engine::Screen* screen = &world.addSystem<engine::Screen>();
    frontend::PlayHud hud = frontend::createPlayHud(world);

    // The largest alpha of the controls' pictures and words.
    float alpha() const {
        // Starts at 0, so the result is 0 only if no picture or word has any opacity.
        float most = 0;
        for (auto* g : hud.input->getComponentsInChildren<engine::ui::Graphic>(true)) most = std::max(most, g->color.a);
        return most;
    }
};

}  // namespace

TEST(TouchControls, StayInvisibleUntilATouchIsSeen) {
    Hud h;
    h.world.runFrames(2);
    EXPECT_EQ(h.alpha(), 0.0f);
    h.input->beginTouch(1, {100, 100});
    h.world.runFrames(1);
    // The touch has ended before the check, so the controls must stay visible without a finger on
    // the screen.
    h.input->endTouch(1, {100, 100});
    h.world.runFrames(2);
    EXPECT_GT(h.alpha(), 0.0f) << "once seen they stay";
}

TEST(TouchControls, ShowOnATouchScreenFromTheStart) {
    Hud h;
    h.screen->reportTouchScreen(true);
    h.world.runFrames(2);
    EXPECT_GT(h.alpha(), 0.0f);
}
