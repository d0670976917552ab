// The night-vision overlay: which figures get a label, the countdown between
// refreshes, and labels that stay where their figure stood.
#include <gtest/gtest.h>

#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "play_scene.hpp"

namespace {

using playtest::PlayScene;

// Checks the rounding used for distances, then runs the overlay over fake figures placed around
// the player. The overlay spawns labels from a template when its countdown reaches 0, and each
// label then measures from the player to a point of its own. Tests call show first, which records
// the moment the countdown began, and place their later readings relative to it.
TEST(NightVision, DistancesRoundHalfToEven) {
    const std::pair<double, long long> rows[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}, {0.5, 0}, {46.9, 47}, {0, 0}};
    for (const auto& [value, rounded] : rows) EXPECT_EQ(frontend::roundHalfEven(value), rounded) << value;
}

// Holds a play scene with the overlay's label template replaced by a minimal one. The overlay adds
// its own supernv component to each label, which is why the template does not have one.
struct NightVisionScene {
    PlayScene p;
    frontend::supernv& overlay = *p.screens.nightVision;
    double shownAt = 0;

    NightVisionScene() {
        // The label as the game's chamber events make it: a line that follows a point.
        overlay.textSpawn = engine::makeTemplate("NVLabel", [](engine::GameObject& root) {
            root.addComponent<engine::ui::RectTransform>();
            root.addComponent<engine::ui::Text>();
            root.addComponent<testkit::FakeHandIcon>();
        });
    }
    // The name goes to both the object and NPCName, the text a label begins with. The figure is
    // active until a test turns it off.
    testkit::FakeNPC& figure(const char* name, engine::Vec3 at) {
        auto& npc = p.s.world.createObject(name).addComponent<testkit::FakeNPC>();
        npc.NPCName = name;
        npc.transform().setPosition(at);
        return npc;
    }
    // The time is taken after the first step, so shownAt matches the frame in which the countdown
    // already reads 5.
    void show() {
        overlay.gameObject().setActive(true);
        p.step();
        shownAt = p.s.world.time().time;
    }
    std::string countdown() const { return overlay.gameObject().getComponent<engine::ui::Text>()->text; }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& label : overlay.textSpawned) out.push_back(label->getComponent<engine::ui::Text>()->text);
        return out;
    }
};

TEST(NightVision, LabelsTheActiveFiguresCloserThan47UnitsAtEachRefresh) {
    NightVisionScene n;
    // At 46.9 the guard is inside the limit and its distance rounds up to 47 m. The figure at
    // exactly 47 is outside, and the third is near enough but inactive.
    n.figure("guard", {46.9f, 0, 0});
    n.figure("edge", {0, 0, 47});
    n.figure("asleep", {3, 0, 0}).gameObject().setActive(false);
    n.show();
    std::vector<std::string> seen{n.countdown()};
    for (int second = 1; second <= 6; ++second) {
        // Reads just after each whole second. The count shows 0 for a full second before it
        // returns to 5, so a cycle on screen has six values.
        n.p.s.runUntil(n.shownAt + second + 0.01);
        seen.push_back(n.countdown());
    }
    const std::vector<std::string> expected{"REFRESHING DATA IN\n5\nSECONDS", "REFRESHING DATA IN\n4\nSECONDS",
                                            "REFRESHING DATA IN\n3\nSECONDS", "REFRESHING DATA IN\n2\nSECONDS",
                                            "REFRESHING DATA IN\n1\nSECONDS", "REFRESHING DATA IN\n0\nSECONDS",
                                            "REFRESHING DATA IN\n5\nSECONDS"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(n.labels(), std::vector<std::string>{"guard\n47 m"});
    auto* follow = n.overlay.textSpawned.front()->getComponent<testkit::FakeHandIcon>();
    // The label follows the object kept in its own attached field, not the figure.
    EXPECT_EQ(follow->getObjectToFollow(), n.overlay.textSpawned.front()->getComponent<frontend::supernv>()->attached.get());
}

TEST(NightVision, ALabelStaysWhereItsFigureStoodAndMeasuresToThatPlace) {
    NightVisionScene n;
    auto& guard = n.figure("guard", {10, 0, 0});
    n.show();
    n.p.s.runUntil(n.shownAt + 5.05);
    ASSERT_EQ(n.labels().size(), 1u);
    // The figure moves on to 30 after the refresh while its label keeps measuring to 10. With the
    // player at 7.5 that is 2.5, shown as 2 m; measured to the figure it would be 22.5.
    guard.transform().setPosition({30, 0, 0});
    n.p.s.player.object->transform().setPosition({7.5f, 0, 0});
    n.p.s.runUntil(n.shownAt + 7.05);
    EXPECT_EQ(n.labels(), std::vector<std::string>{"guard\n2 m"});
    // Now 3.5 from the same place, which rounds to the even 4. The distance changed without a new
    // refresh, as the next one is not due yet.
    n.p.s.player.object->transform().setPosition({6.5f, 0, 0});
    n.p.s.runUntil(n.shownAt + 8.05);
    EXPECT_EQ(n.labels(), std::vector<std::string>{"guard\n4 m"});
}

TEST(NightVision, TakingTheGogglesOffAndOnRestartsTheCountdownOverTheLastLabels) {
    NightVisionScene n;
    n.figure("guard", {5, 0, 0});
    n.show();
    n.p.s.runUntil(n.shownAt + 6.05);
    ASSERT_EQ(n.labels().size(), 1u);
    engine::GameObject& label = *n.overlay.textSpawned.front();
    n.overlay.gameObject().setActive(false);
    EXPECT_FALSE(label.activeSelf());
    // The goggles stay off for about two seconds of game time, which must not count towards the
    // next refresh.
    n.p.s.runUntil(n.shownAt + 8.05);
    n.overlay.gameObject().setActive(true);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(n.overlay.time, frontend::supernv::kRefreshSeconds);
    const double again = n.p.s.world.time().time;
    // Half a second short of a full countdown, so the very same label object must still be in the
    // list.
    n.p.s.runUntil(again + 4.5);
    EXPECT_EQ(n.overlay.textSpawned.front().get(), &label);  // no refresh yet
}

}  // namespace
