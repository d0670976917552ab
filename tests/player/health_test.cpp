// The player's blood loss and wounds: blows through the vest, and the
// half-second tick that heals, bleeds, drops blood, warns, blurs and sways.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/graphic.hpp"
#include "player/anim_test.hpp"
#include "player/health.hpp"
#include "player/motion_blur.hpp"
#include "player_scene.hpp"
#include "testkit/items/fake_items.hpp"
#include "world/room_templates.hpp"

using playertest::PlayerScene;

namespace {

// The player with the hub (its room name and pop-up line) and the worn items.
void hubAndItems(engine::World& w) {
    // Passed to the scene as its callback, so the hub and the items are in the world before the
    // player starts. The text made here is where the faint warning is later read.
    auto& object = w.createObject("Templates");
    object.setTag("Rooms");
    object.addComponent<world::RoomTemplates>().showText = &w.createObject("PopupText").addComponent<engine::ui::Text>();
    w.createObject("ItemsStatus").addComponent<testkit::FakeItemsStatus>();
}

// The base constructor runs the callback and builds the player first, so the two lookups in the
// initialiser list find their objects. The world owns both; the pointers only borrow them.
struct HealthScene : PlayerScene {
    HealthScene()
        : PlayerScene({0, 1, 0}, 0, hubAndItems),
          hub(world.findObjectOfType<world::RoomTemplates>()),
          items(world.findObjectOfType<testkit::FakeItemsStatus>()) {}
    player::Health& health() const { return part<player::Health>(); }
    int drops() const {
        int n = 0;
        // Drops are recognised by object name alone, so renaming the object they are cloned from
        // would make this count 0.
        for (engine::GameObject* o : world.allObjects()) n += o->name() == "BloodDrop(Clone)";
        return n;
    }
    world::RoomTemplates* hub;
    testkit::FakeItemsStatus* items;
};

}  // namespace

// The blow is divided by the vest and a tenth of the result goes to the wounds: 30 through a vest
// of 3 gives 10 blood loss and 1 injury. A vest of 0 divides by 1. In godmode, or when the amount
// is NaN or infinite, nothing changes, the death text included.
TEST(Health, ABlowIsDividedByTheVestAndAddsATenthToTheWounds) {
    struct Case {
        float amount;
        int vest;
        bool godmode;
        float bloodloss, injuries;
        const char* text;  // the death text kept
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Case c : {Case{30, 1, false, 30, 3, "hit"}, Case{30, 3, false, 10, 1, "hit"}, Case{30, 2, false, 15, 1.5f, "hit"},
                   // A vest of no value from a bad save counts as none.
                   Case{30, 0, false, 30, 3, "hit"}, Case{30, 1, true, 0, 0, "before"},
                   Case{nan, 1, false, 0, 0, "before"}, Case{std::numeric_limits<float>::infinity(), 1, false, 0, 0, "before"}}) {
        // A fresh player for each row, so that the expected sums start from zero.
        HealthScene s;
        s.items->wearingVest = c.vest;
        player::Health& h = s.health();
        h.godmode = c.godmode;
        h.deathMSG = "before";
        h.ChangeHealth(c.amount, "hit");
        EXPECT_FLOAT_EQ(h.Bloodloss, c.bloodloss) << c.amount << " " << c.vest;
        EXPECT_FLOAT_EQ(h.Injuries, c.injuries) << c.amount << " " << c.vest;
        EXPECT_EQ(h.deathMSG, c.text) << c.amount << " " << c.vest;
        EXPECT_FALSE(h.noBloodDrop);
        h.ChangeHealthWithoutBlood(1, "no blood");
        // An ordinary blow leaves the flag clear and one without blood sets it. In godmode the
        // second blow is ignored as a whole, so the flag stays clear there too.
        EXPECT_EQ(h.noBloodDrop, !c.godmode);
    }
}

// Each row sets the fields directly and runs one tick. Bleeding adds a tenth of the injuries, so
// 20 with 4 injuries becomes 20.4. With no blood lost yet the count starts from 1, so 1 injury
// gives 1.1, while 0.5 injuries do not bleed. The pocket dimension adds 0.0025 injuries a tick. At
// 60.5 the faint warning comes with a rise to 62, and noBloodDrop holds back both.
TEST(Health, TheTickHealsBleedsWoundsInThePocketDimensionAndWarnsOfFainting) {
    struct Case {
        const char* what;
        float bloodloss, injuries, healTimer;
        bool locket, noBloodDrop, pocket;
        float wantBloodloss, wantInjuries;
        bool faintShown;
    };
    for (Case c : {Case{"light wounds do not bleed", 0, 0.5f, 0, false, false, false, 0, 0.5f, false},
                   Case{"a first bleed starts from 1", 0, 1, 0, false, false, false, 1.1f, 1, false},
                   Case{"bleeding", 20, 4, 0, false, false, false, 20.4f, 4, false},
                   Case{"the locket stops the bleeding", 20, 4, 0, true, false, false, 20, 4, false},
                   Case{"healing", 20, 0.1f, 1, false, false, false, 20.15f, 0, false},
                   Case{"healing never carries a living player over the limit", 99.9f, 0, 1, false, false, false, 99.9f, 0, false},
                   Case{"healing caps a blood loss past the limit", 150, 0, 1, false, false, false, 100, 0, false},
                   Case{"the pocket dimension wounds", 0, 0, 0, false, false, true, 0, 0.0025f, false},
                   Case{"the faint warning", 60.5f, 0, 0, false, false, false, 62, 0, true},
                   Case{"no warning for a blow without blood", 60.5f, 0, 0, false, true, false, 60.5f, 0, false}}) {
        SCOPED_TRACE(c.what);
        HealthScene s;
        player::Health& h = s.health();
        h.godmode = true;  // the limit is not what these cases look at
        h.Bloodloss = c.bloodloss;
        h.Injuries = c.injuries;
        h.HealTimer = c.healTimer;
        h.noBloodDrop = c.noBloodDrop;
        s.items->using427 = c.locket;
        // The pocket dimension is known by the hub's room name, so changing that string is enough
        // to put the player there.
        s.hub->roomName = c.pocket ? "room2pd" : "room2_lcz_a";
        h.HealthTick();
        EXPECT_NEAR(h.Bloodloss, c.wantBloodloss, 1e-4f);
        EXPECT_NEAR(h.Injuries, c.wantInjuries, 1e-5f);
        EXPECT_EQ(s.hub->showText->text == player::Health::kFaintText, c.faintShown);
        // The blur and the sway follow what the tick leaves.
        EXPECT_NEAR(h.blurAmount, h.Bloodloss / 108.695f + h.Injuries * 0.1f, 1e-5f);
        EXPECT_NEAR(s.part<player::MotionBlur>().blurAmount, h.blurAmount, 1e-5f);
        // Both follow the values after the tick. The bleeding row leaves 20.4 and 4, so the blur
        // is 20.4 / 108.695 + 0.4, about 0.588, and the sway is 8 + 0.816 = 8.816.
        EXPECT_NEAR(s.part<player::AnimTest>().addAngle, h.Injuries * 2 + h.Bloodloss / 25, 1e-4f);
    }
}

// Either flag is enough to hold the blur: inPD on the blur itself or noBlurChange on the health. A
// blood loss of 50 would otherwise write about 0.46, so finding 0.3 afterwards shows that the tick
// left it alone.
TEST(Health, TheBlurIsLeftAloneWhileSomethingElseHoldsIt) {
    for (bool pocket : {false, true}) {
        HealthScene s;
        player::Health& h = s.health();
        h.Bloodloss = 50;
        auto& blur = s.part<player::MotionBlur>();
        blur.blurAmount = 0.3f;
        if (pocket)
            blur.inPD = true;
        else
            h.noBlurChange = true;
        h.HealthTick();
        EXPECT_FLOAT_EQ(blur.blurAmount, 0.3f);
    }
}

// Injuries of 9 give one drop a tick, four in all. The flag left by a blow without blood stops
// them, and so does an empty list of pictures, which has to be handled without a failure.
TEST(Health, DeepWoundsDropBloodAtEveryTickUnlessTheBlowLeftNone) {
    struct Case {
        bool noBloodDrop;
        bool pictures;
        int drops;
    };
    for (Case c : {Case{false, true, 4}, Case{true, true, 0}, Case{false, false, 0}}) {
        HealthScene s;
        player::Health& h = s.health();
        h.godmode = true;
        h.Injuries = 9;
        h.noBloodDrop = c.noBloodDrop;
        if (!c.pictures) h.bloodDrops.clear();
        else h.bloodDrops = {engine::makeSprite(std::make_shared<engine::Texture>())};
        for (int i = 0; i < 4; ++i) h.HealthTick();
        // The count is taken after a frame has run, so the drops must also outlast that frame.
        s.world.runFrames(1);
        EXPECT_EQ(s.drops(), c.drops) << c.noBloodDrop << c.pictures;
    }
}

// The fields are public, so a bad number can get in without passing the check in ChangeHealth. The
// tick has to replace it before blur and sway are worked out from it, since NaN would spread
// through both sums.
TEST(Health, NoValueThatIsNoNumberReachesTheViewFromTheFields) {
    HealthScene s;
    engine::LogCapture log;
    player::Health& h = s.health();
    h.Bloodloss = std::numeric_limits<float>::quiet_NaN();
    h.Injuries = std::numeric_limits<float>::infinity();
    h.HealthTick();
    EXPECT_TRUE(std::isfinite(h.Bloodloss));
    EXPECT_TRUE(std::isfinite(h.Injuries));
    EXPECT_TRUE(std::isfinite(s.part<player::AnimTest>().addAngle));
    // These frames let the angle and the blur travel on from the fields to the transform and the
    // effect, where they are checked again.
    s.world.runFrames(3);
    EXPECT_TRUE(std::isfinite(s.part<player::MotionBlur>().blurAmount));
    const engine::Vec3 e = s.part<player::AnimTest>().transform().localEulerAngles();
    EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.z));
    h.Bloodloss = std::numeric_limits<float>::quiet_NaN();
    h.HealthTick();
    // Two ticks met a bad value but one warning is expected, so the second must stay silent. The
    // capture has to exist before the first tick to see it.
    EXPECT_EQ(log.lines(engine::LogLevel::Warning).size(), 1u);
}
