/*
 * Looks up a component by an interface that does not derive from Component, and checks how the
 * lookup reports a miss.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"

using namespace engine;

namespace {

class Counter {
public:
    virtual ~Counter() = default;
    virtual int count() const = 0;
};

// Two unrelated bases: getting from Counter to Component takes a cast across the object, which
// works as Counter is polymorphic.
struct CountingComponent : Component, Counter {
    int count() const override { return 3; }
};

TEST(Providers, FoundByCrossCastAndHeldByACheckedHandle) {
    World world;
    GameObject& object = world.createObject("Provider");
    auto& provider = object.addComponent<CountingComponent>();
    Counter* found = findProvider<Counter>(world);
    ASSERT_EQ(found, &provider);
    EXPECT_EQ(componentOf(found), &provider);

    Handle<Counter> held = found;
    EXPECT_EQ(held->count(), 3);
    world.destroy(object);
    // destroy only marks the object; the frame has to end before the handle reads as none.
    world.runFrames(1);
    EXPECT_FALSE(held);  // reads as none once the component is gone
}

TEST(Providers, AMissingProviderIsNotedOnceAtDebugLevel) {
    World world;
    LogCapture log;
    EXPECT_EQ(findProvider<Counter>(world), nullptr);
    // The second miss adds no line.
    EXPECT_EQ(findProvider<Counter>(world), nullptr);
    ASSERT_EQ(log.lines(LogLevel::Debug).size(), 1u);
    EXPECT_NE(log.lines(LogLevel::Debug)[0].find("no component in the scene provides (anonymous namespace)::Counter"), std::string::npos);
    EXPECT_TRUE(log.lines().empty());  // never above debug: the owner may simply not be in the game yet
}

}  // namespace
