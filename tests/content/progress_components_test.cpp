/*
 * Runs three content components inside a small engine world and checks what they leave on the
 * engine parts beside them: a slider gliding to a value, a loading label and sprites picked by
 * name. Each test builds objects and sets public fields first, then runs frames, and reads most
 * results only after that, since the work is done in frames. The label and sprite tests steer
 * their component through a LoadFiles component on a separate object.
 */
#include <gtest/gtest.h>

#include "testkit/content/content_fixtures.hpp"
#include "content/lookup/get_sprite.hpp"
#include "content/screens/loading_text.hpp"
#include "content/screens/slide_gui.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"

using namespace content;

namespace {

class ProgressBar : public ::testing::Test {
protected:
    // The slider goes on the object before SlideGUI. Nothing here assigns bar->Slid, yet the first
    // test expects it to be this slider.
    ProgressBar() {
        auto& object = world.createObject("Bar");
        slider = &object.addComponent<engine::ui::Slider>();
        slider->setMaxValue(100);
        bar = &object.addComponent<SlideGUI>();
    }
    // Steps of the glide: frames of one step each.
    void steps(int n) { world.runFrames(n, 0.01f); }
    // Asks by the method's name as a string, which the compiler can't check, so a renamed step
    // method would make this false without an error.
    bool gliding() const { return bar->isInvoking("EaseStep"); }

    engine::World world;
    engine::ui::Slider* slider = nullptr;
    SlideGUI* bar = nullptr;
};

TEST_F(ProgressBar, GlidesLinearlyInAHundredStepsAndStops) {
    EXPECT_EQ(bar->Slid, slider);
    struct Case {
        float from, to;
    };
    // One rise and one fall, so that the sign of the step is covered too.
    for (Case c : {Case{0, 50}, Case{80, 0}}) {
        SCOPED_TRACE(c.to);
        slider->setValue(c.from);
        bar->SetValue(c.to);
        EXPECT_EQ(slider->value(), c.from);  // nothing moves before the first step
        steps(1);
        // One step covers a hundredth of the distance: 0 to 50 reads 0.5, 80 to 0 reads 79.2.
        EXPECT_NEAR(slider->value(), c.from + 0.01f * (c.to - c.from), 1e-4f);
        steps(49);
        EXPECT_NEAR(slider->value(), c.from + 0.5f * (c.to - c.from), 1e-3f);
        steps(49);
        // After 99 steps the values are about 49.5 and 0.8. The hundredth must land exactly on the
        // target, hence the exact comparison below in place of a tolerance.
        EXPECT_NE(slider->value(), c.to);
        EXPECT_TRUE(gliding());
        steps(1);
        EXPECT_EQ(slider->value(), c.to);
        EXPECT_FALSE(gliding());
        // Arrival also clears the working fields, so nothing of one glide is left for the next.
        EXPECT_EQ(bar->TempInt, 0.0f);
        EXPECT_EQ(bar->TargetInt, 0.0f);
        EXPECT_EQ(bar->deltaT, 0.0f);
    }
}

TEST_F(ProgressBar, ArrivesEarlyWhenTheReadBackMeetsTheTarget) {
    slider->setValue(30);
    // The target equals the present value, so the first step already finds the slider there and
    // ends the glide.
    bar->SetValue(30);
    steps(1);
    EXPECT_FALSE(gliding());
    EXPECT_EQ(slider->value(), 30.0f);

    slider->setWholeNumbers(true);
    slider->setValue(0);
    bar->SetValue(10);
    // The slider now rounds: 94 steps give 9.4, read back as 9, so the glide goes on. By step 97
    // the value is past 9.5 and reads 10, which ends it before the hundredth step. The exact tie
    // at step 95 is left unchecked.
    steps(94);
    EXPECT_EQ(slider->value(), 9.0f);
    EXPECT_TRUE(gliding());
    steps(3);
    EXPECT_EQ(slider->value(), 10.0f);
    EXPECT_FALSE(gliding());
}

TEST_F(ProgressBar, ANewTargetRestartsFromThePresentValue) {
    bar->SetValue(100);
    steps(50);
    const float halfway = slider->value();
    // The restart takes the slider's value, about 50, as its new start and again needs a full
    // hundred steps, though only half the range is left. Its first step gives about 49.5.
    bar->SetValue(0);
    EXPECT_EQ(bar->TempInt, halfway);
    steps(1);
    EXPECT_NEAR(slider->value(), halfway * 0.99f, 1e-3f);
    steps(99);
    EXPECT_EQ(slider->value(), 0.0f);
    EXPECT_FALSE(gliding());
}

TEST_F(ProgressBar, TargetOutsideTheRangeKeepsTryingUntilANewOne) {
    bar->SetValue(150);
    // The slider stops at its maximum of 100, so the value read back never equals 150 and the
    // glide is still running well after its hundred steps.
    steps(150);
    EXPECT_EQ(slider->value(), 100.0f);
    EXPECT_TRUE(gliding());
    bar->SetValue(20);
    steps(100);
    EXPECT_EQ(slider->value(), 20.0f);
    EXPECT_FALSE(gliding());
}

TEST_F(ProgressBar, FastGlideTakesThreeTenthsOfASecond) {
    bar->SetValueFast(100);
    // Frames of 0.003 s make 0.15 s about fifty frames, half the glide. One frame moves the value
    // by about 1, so the tolerance of 1.5 forgives a frame more or less. The second run ends at
    // 0.31 s, just past the full time.
    world.runFor(0.15, 0.003f);
    EXPECT_NEAR(slider->value(), 50.0f, 1.5f);
    world.runFor(0.16, 0.003f);
    EXPECT_EQ(slider->value(), 100.0f);
    EXPECT_FALSE(gliding());
}

TEST(LoadingText, NamesTheDownloadOrAsksToWaitInEveryPhysicsStep) {
    engine::World world;
    auto& files = world.createObject("ContentOwner").addComponent<LoadFiles>();
    auto& object = world.createObject("LoadingText");
    auto& text = object.addComponent<engine::ui::Text>();
    // The label is handed over by pointer; LF_UIText is not left to find it.
    object.addComponent<LF_UIText>().text = &text;
    files.downloading = "sfx";
    world.runFrames(1);
    EXPECT_EQ(text.text, "Downloading\n'sfx'");
    files.downloading = "Mod.json";
    world.runFrames(1);
    EXPECT_EQ(text.text, "Downloading\n'Mod.json'");
    // An empty name means that nothing is being downloaded, which switches the label to the
    // waiting text.
    files.downloading.clear();
    world.runFrames(1);
    EXPECT_EQ(text.text, "Loading Resources\nPlease Wait");
}

class SpriteFromMod : public ::testing::Test {
protected:
    // files is declared further down but is ready here, because member initialisers run before the
    // constructor's body.
    SpriteFromMod() { files.SelectedMod.textures = {fixtures::texture("BlinkMeter.jpg"), fixtures::texture("BlinkIcon.png")}; }
    struct Holder {
        engine::ui::Image* image;
        engine::SpriteRenderer* renderer;
    };
    Holder holder(bool withImage, bool withRenderer, std::string name) {
        auto& object = world.createObject("Icon");
        Holder h{withImage ? &object.addComponent<engine::ui::Image>() : nullptr,
                 withRenderer ? &object.addComponent<engine::SpriteRenderer>() : nullptr};
        // Both targets start with the same known sprite, so a test can tell one left alone from
        // one replaced or cleared.
        if (h.image) h.image->sprite = sceneSprite;
        if (h.renderer) h.renderer->sprite = sceneSprite;
        // The name is set after the component is added, so the lookup has to wait for a frame.
        object.addComponent<GetSprite>().spriteName = std::move(name);
        return h;
    }
    engine::World world;
    // Built from world, so it must stay declared after it.
    LoadFiles& files = world.createObject("ContentOwner").addComponent<LoadFiles>();
    engine::SpritePtr sceneSprite = std::make_shared<engine::Sprite>();
};

TEST_F(SpriteFromMod, ImageFirstThenRendererUnderAModOnly) {
    // The name may lack the texture's extension, as here, or carry it, as in the next line.
    auto both = holder(true, true, "BlinkIcon");
    auto rendererOnly = holder(false, true, "BlinkMeter.jpg");
    auto unmatched = holder(true, false, "StaminaMeter");
    world.runFrames(1);
    ASSERT_TRUE(both.image->sprite);
    EXPECT_EQ(both.image->sprite->name, "BlinkIcon.png");
    // With both present only the image is served; the renderer keeps the scene's sprite.
    EXPECT_EQ(both.renderer->sprite, sceneSprite);
    ASSERT_TRUE(rendererOnly.renderer->sprite);
    EXPECT_EQ(rendererOnly.renderer->sprite->name, "BlinkMeter.jpg");
    // A name without a texture clears the sprite and does not fall back to the scene's.
    EXPECT_FALSE(unmatched.image->sprite);
}

TEST_F(SpriteFromMod, BuiltInContentKeepsTheScenesSprites) {
    // The name would match a texture, so only this flag can be what keeps the sprites.
    files.original = true;
    auto both = holder(true, true, "BlinkIcon");
    world.runFrames(1);
    EXPECT_EQ(both.image->sprite, sceneSprite);
    EXPECT_EQ(both.renderer->sprite, sceneSprite);
}

}  // namespace
