/*
 * Fixes the order in which the world calls component hooks, across creation, enabling,
 * destruction, templates and scene loads. Recorder components write a line such as A.start into
 * one shared journal, and the tests compare it after stepping the world by hand. Within a step the
 * starts come first, then the updates, then the late updates, and objects marked for destruction
 * go last. Waking and enabling through addComponent or setActive, by contrast, happen at once
 * inside that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"

using namespace engine;

namespace {

std::vector<std::string> journal;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string id_) : id(std::move(id_)) {}
    void awake() override { journal.push_back(id + ".awake"); }
    void onEnable() override { journal.push_back(id + ".enable"); }
    void start() override { journal.push_back(id + ".start"); }
    void update() override { journal.push_back(id + ".update"); }
    void lateUpdate() override { journal.push_back(id + ".late"); }
    void onDisable() override { journal.push_back(id + ".disable"); }
    void onDestroy() override { journal.push_back(id + ".destroy"); }
};

// Makes a new object from inside its own update, once.
struct Spawner : Recorder {
    using Recorder::Recorder;
    // Set before the child is made, so the spawner adds one object in its life and not one per
    // frame.
    bool done = false;
    void update() override {
        Recorder::update();
        if (done) return;
        done = true;
        world().createObject("child").addComponent<Recorder>("C");
        journal.push_back("spawned");
    }
};

class Lifecycle : public ::testing::Test {
protected:
    // The world is new for each test, but the journal is global, so lines from an earlier test are
    // dropped here.
    void SetUp() override { journal.clear(); }
    World world;
};

TEST_F(Lifecycle, StartIsDeferredAndObjectsRunInCreationOrder) {
    world.createObject("a").addComponent<Recorder>("A");
    world.createObject("b").addComponent<Spawner>("B");
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable", "B.awake", "B.enable"}));
    journal.clear();
    world.step(0.02f);
    // C is made inside B's update: it wakes at once but starts only next frame, before its first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start", "B.start", "A.update", "B.update", "C.awake", "C.enable",
                                                 "spawned", "A.late", "B.late"}));
    journal.clear();
    // C.start precedes the updates of A and B too, not just C's own; from this frame on C runs
    // last, as the newest object.
    world.step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.start", "A.update", "B.update", "C.update", "A.late", "B.late",
                                                 "C.late"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesAndStartsOnFirstEnable) {
    auto& r = world.createObject("a").addComponent<Recorder>("A");
    r.setEnabled(false);
    world.step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable", "A.disable"}));
    journal.clear();
    r.setEnabled(true);
    // The start that was held back comes once, in the first step with the component enabled, ahead
    // of its update.
    world.step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.enable", "A.start", "A.update", "A.late"}));
}

TEST_F(Lifecycle, ComponentOnInactiveObjectWakesWhenActivated) {
    auto& o = world.createObject("a");
    o.setActive(false);
    // On an inactive object even awake is held back, so the step leaves the journal empty.
    o.addComponent<Recorder>("A");
    world.step(0.02f);
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable"}));
    world.step(0.02f);
    EXPECT_EQ(journal.back(), "A.late");
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndHidesItFromLookups) {
    auto& parent = world.createObject("parent");
    auto& child = parent.createChild("child");
    child.setTag("Marker");
    child.addComponent<Recorder>("C");
    world.step(0.02f);
    journal.clear();
    parent.setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.disable"}));
    // The child's own flag is untouched; only its state through the parent changes. Lookups go by
    // that state unless true is passed to include inactive objects.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(world.findWithTag("Marker"), nullptr);
    EXPECT_EQ(world.findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.findObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(parent.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent.getComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, ExceptionInOneUpdateIsLoggedAndOthersRun) {
    struct Thrower : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    world.createObject("bad").addComponent<Thrower>();
    world.createObject("good").addComponent<Recorder>("G");
    LogCapture log;
    {
        QuietStderr quiet;
        // The throwing component is not switched off: it throws once in each of the two frames,
        // which gives the two error lines, while G updates both times.
        world.runFrames(2);
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "G.update"), 2);
    ASSERT_EQ(log.lines(LogLevel::Error).size(), 2u);
    EXPECT_NE(log.lines(LogLevel::Error)[0].find("Thrower"), std::string::npos);
    EXPECT_NE(log.lines(LogLevel::Error)[0].find("Update"), std::string::npos);
    EXPECT_NE(log.lines(LogLevel::Error)[0].find("boom"), std::string::npos);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadNone) {
    struct Destroyer : Component {
        Handle<GameObject> victim;
        bool sawVictim = false;
        void update() override {
            if (!victim) return;
            world().destroy(*victim);
            world().destroy(*victim);  // twice is harmless
            sawVictim = world().find("victim") != nullptr;
        }
    };
    // The destroyer is created before its victim, so it marks the victim ahead of the victim's own
    // update in the same step.
    auto& d = world.createObject("destroyer").addComponent<Destroyer>();
    auto& victim = world.createObject("victim");
    victim.addComponent<Recorder>("V");
    victim.createChild("under").addComponent<Recorder>("U");
    d.victim = &victim;
    Handle<GameObject> handle(&victim);
    journal.clear();
    world.step(0.02f);
    EXPECT_TRUE(d.sawVictim);  // still found in the frame it was destroyed
    // Read after the step, when the destruction has gone through: the handle turns empty instead
    // of dangling, and the child went with its parent.
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.find("under"), nullptr);
    // The victim still updated in that frame (destroyed after it ran), then went down with its child.
    EXPECT_EQ(journal, (std::vector<std::string>{"V.start", "U.start", "V.update", "U.update", "V.late", "U.late",
                                                 "V.disable", "U.disable", "V.destroy", "U.destroy"}));
}

TEST_F(Lifecycle, DestroyingOthersInsideUpdateKeepsIterationIntact) {
    static int updates = 0;
    struct Counter : Component {
        void update() override { ++updates; }
    };
    struct Killer : Component {
        std::vector<Handle<GameObject>> targets;
        void update() override {
            for (auto& t : targets)
                if (t) world().destroy(*t);
            for (int i = 0; i < 5; ++i) world().createObject("new").addComponent<Counter>();
        }
    };
    // Made first, so its update marks the counters while the same pass has yet to reach them, and
    // creates new objects in the middle of that pass.
    auto& killer = world.createObject("k").addComponent<Killer>();
    for (int i = 0; i < 10; ++i) {
        auto& o = world.createObject("c" + std::to_string(i));
        o.addComponent<Counter>();
        killer.targets.emplace_back(&o);
    }
    world.step(0.02f);
    EXPECT_EQ(updates, 10);  // every original ran once in the frame it was destroyed; new ones wait
    world.step(0.02f);
    // Step two runs the five made in step one: 10 + 5 = 15. The killer makes five more in it, so 5
    // + 5 = 10 counters remain.
    EXPECT_EQ(updates, 15);
    auto remaining = world.findObjectsOfType<Counter>();
    EXPECT_EQ(remaining.size(), 10u);  // the five of each frame, the originals gone
}

TEST_F(Lifecycle, TemplatesBuildWiredClonesThatWakeAfterTheBuilder) {
    struct Door : Component {
        Handle<GameObject> leaf;
        bool leafSeenInAwake = false;
        // Sees the handle only when awake runs after the whole builder, as door.leaf is set after
        // addComponent returns.
        void awake() override { leafSeenInAwake = static_cast<bool>(leaf); }
    };
    auto templ = makeTemplate("Door1", [](GameObject& root) {
        auto& door = root.addComponent<Door>();
        auto& leaf = root.createChild("Leaf");
        leaf.transform().setLocalPosition({1, 0, 0});
        door.leaf = &leaf;
    });
    auto& parent = world.createObject("Room");
    parent.transform().setPosition({10, 0, 0});
    // The position is meant in world space: under the parent at x 10 the clone stands at (10, 0,
    // 5), not at x 20. The leaf's local (1, 0, 0) turns into (0, 0, -1), which puts it at (10, 0,
    // 4).
    auto& copy = world.instantiate(templ, Vec3{10, 0, 5}, Quat::euler(0, 90, 0), &parent.transform());
    EXPECT_EQ(copy.name(), "Door1(Clone)");
    auto* door = copy.getComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->leafSeenInAwake);
    EXPECT_EQ(door->leaf->transform().parent(), &copy.transform());
    Vec3 leafPos = door->leaf->transform().position();
    EXPECT_NEAR(leafPos.x, 10, 1e-4);
    EXPECT_NEAR(leafPos.z, 4, 1e-4);  // turned 90 degrees: local +x points to world -z
    // The prototype is never found by lookups and never runs.
    auto& proto = world.prototypeOf(templ);
    EXPECT_TRUE(proto.isPrototype());
    EXPECT_NE(proto.getComponent<Door>(), nullptr);
    // Passing true lets inactive objects in, and still only the clone's door is counted.
    EXPECT_EQ(world.findObjectsOfType<Door>(true).size(), 1u);
}

TEST_F(Lifecycle, SceneLoadKeepsOnlyKeptObjects) {
    world.registerScene("First", [](World& w) {
        w.createObject("scenery").addComponent<Recorder>("S");
        auto& kept = w.createObject("kept");
        kept.addComponent<Recorder>("K");
        w.keepOnLoad(kept);
    });
    world.registerScene("Second", [](World& w) { w.createObject("fresh"); });
    // Loads at once, whereas loadScene below only asks for a load that the next step carries out.
    world.loadSceneNow("First");
    world.step(0.02f);
    world.loadScene("Second");
    world.loadScene("Second");  // collapses into one load
    journal.clear();
    world.step(0.02f);
    EXPECT_EQ(world.sceneName(), "Second");
    EXPECT_EQ(world.find("scenery"), nullptr);
    EXPECT_NE(world.find("kept"), nullptr);
    EXPECT_NE(world.find("fresh"), nullptr);
    // Two requests for the same scene must tear the old one down once; the kept object's component
    // is not destroyed at all.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "S.destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "K.destroy"), 0);
    LogCapture log;
    QuietStderr quiet;
    world.loadScene("Missing");
    EXPECT_TRUE(log.contains("Missing"));
}

}  // namespace
