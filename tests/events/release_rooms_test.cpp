// The events that act once at their first activation or walk a figure: the
// invisible creatures' release, the bear's walk.
#include <gtest/gtest.h>

#include "event_scene.hpp"
#include "events/room966.hpp"
#include "events/testroom1048.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;

// A room with the given number of spawn points. They are turned by 45 degrees so that a creature
// which took over its point's rotation would differ from the identity rotation the test expects.
struct Release : Scene {
    explicit Release(int spawns) : Scene("room966") {
        sounds().LightSFX = clip("LightSwitch");
        for (int i = 1; i <= spawns; ++i) addPart("Spawn" + std::to_string(i), {float(i), 0, 2}).transform().setRotation(engine::Quat::euler(0, 45, 0));
        script = &fit<events::room966>(events::room966::script());
        // The tag is what the tests count creatures by, so the template has to set it on every
        // copy.
        script->zev966 = engine::makeTemplate("966", [](engine::GameObject& o) { o.setTag("966"); });
    }
    events::room966* script = nullptr;
};

TEST(ReleaseRoom, OnceAGameItBlacksOutPlaysTheSwitchAndPutsACreatureOnEachSpawnPoint) {
    // With no spawn points the release still has to run its course: the blackout, the switch, the
    // saved state and the script's removal do not depend on a creature being placed.
    for (int spawns : {3, 0}) {
        SCOPED_TRACE(spawns);
        Release r(spawns);
        // A 5 s clip is still sounding one frame later unless something cuts it off, which is what
        // the voice count looks for.
        r.playerSource->playOneShot(clip("Breath", 5));
        r.activate();
        r.world.runFrames(1);
        EXPECT_EQ(r.blink->blackouts, std::vector<float>{3});
        EXPECT_EQ(r.starts("LightSwitch"), 1);
        EXPECT_EQ(r.audio().voicesOfClip("Breath").size(), 1u) << "the switch plays over what the player hears";
        const auto creatures = r.world.findGameObjectsWithTag("966");
        ASSERT_EQ(creatures.size(), static_cast<std::size_t>(spawns));
        for (engine::GameObject* c : creatures) EXPECT_EQ(c->transform().rotation(), engine::Quat::identity());
        EXPECT_EQ(r.lv->EventState, 1);
        EXPECT_EQ(r.event->getComponent<events::room966>(), nullptr);
    }
}

TEST(ReleaseRoom, AReleasedRoomReleasesNothingAgain) {
    Release r(3);
    // Saved before activation, so the script meets a released room. Three spawn points are there
    // to be used, so finding no creature shows that the state held it back, and the script still
    // removes itself.
    r.lv->EventState = 1;
    r.activate();
    r.world.runFrames(1);
    EXPECT_TRUE(r.blink->blackouts.empty());
    EXPECT_EQ(r.starts("LightSwitch"), 0);
    EXPECT_TRUE(r.world.findGameObjectsWithTag("966").empty());
    EXPECT_EQ(r.event->getComponent<events::room966>(), nullptr);
}

TEST(BearWalk, WalksToItsPointAndGoesWithinOneUnitIncludingAtTheStart) {
    struct Case {
        float from;  // distance to the point
        float speed;
        bool gone;
    };
    // The limit is strictly less than 1 unit. From 0.5 the bear goes at once; from 1 it steps
    // first and is then inside the limit. From 6 at speed 2 it has 5 units to cover, about 2.5 s
    // of the 4 s given, while at speed 0 it never arrives.
    for (const Case& k : {Case{0.5f, 1, true}, Case{1, 1, true}, Case{6, 0, false}, Case{6, 2, true}}) {
        SCOPED_TRACE(k.from);
        Scene s("room2_ez_a");
        s.event->setActive(true);
        engine::GameObject& bear = s.addPart("1048", {0, 0, 0});
        s.addPart("Point", {0, 0, k.from});
        events::testroom1048::script().fit(*s.event, *s.room);
        s.event->getComponent<events::testroom1048>()->speed = k.speed;
        s.world.runFrames(1);
        if (k.from < 1) EXPECT_EQ(s.world.find("Event"), nullptr) << "removed at the first frame";
        // The bear is read only in this case, where the event is still there after the first
        // frame; in the 0.5 case it has already been removed.
        if (k.from == 1) EXPECT_GT(bear.transform().position().z, 0) << "at exactly 1 unit it takes one more step";
        s.world.runFor(4);
        EXPECT_EQ(s.world.find("Event") == nullptr, k.gone);
    }
}

}  // namespace
