// The story's figures: the parts a fitting stands on a figure's place make one
// body there, which the figure's clips move as a whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/renderers.hpp"
#include "story/intro/intro_guard.hpp"
#include "testkit/builtin/builtin_fixture.hpp"

namespace builtin {
namespace {

// The first built-in room with this name, in list order, or null when none has it. The tests
// assert on the result before they instantiate it.
engine::TemplatePtr roomNamed(const std::string& name) {
    for (const auto& t : testing::templatesOnly().rooms())
        if (t->name == name) return t;
    return nullptr;
}

TEST(StoryFigures, EachFigureIsOneBodyAndNoLoosePartsStandOnIt) {
    const struct {
        const char* room;
        const char* figure;
    } cases[] = {
        {"intro", "Guard1/Guard1Figure"},
        {"intro", "Guard2/Guard2Figure"},
        {"intro", "BalconyGuard/BalconyGuardFigure"},
        {"intro", "PostGuard/PostGuardFigure"},
        {"checkpoint1", "Figure"},
    };
    engine::World world;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.figure);
        engine::TemplatePtr room = roomNamed(c.room);
        ASSERT_TRUE(room);
        // All five cases build into the one world, so "intro" ends up there four times. The figure
        // is looked up from the instance just made, not from the world, to get this case's own
        // copy.
        engine::GameObject& o = world.instantiate(room, {}, engine::Quat::identity());
        engine::Transform* figure = o.transform().find(c.figure);
        ASSERT_TRUE(figure);
        const auto bodies = figure->gameObject().getComponentsInChildren<engine::SkinnedMeshRenderer>(true);
        // Fatal rather than EXPECT, since front() below must not run on an empty list.
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies.front()->gameObject().name(), "Body");
        EXPECT_TRUE(bodies.front()->mesh);
        // One skinned body is not enough: a part left behind as a plain MeshRenderer would fail
        // here.
        EXPECT_TRUE(figure->gameObject().getComponentsInChildren<engine::MeshRenderer>(true).empty());
    }
}

TEST(StoryFigures, AGuardsWalkMovesItsWholeBody) {
    engine::World world;
    engine::TemplatePtr room = roomNamed("intro");
    ASSERT_TRUE(room);
    engine::GameObject& o = world.instantiate(room, {}, engine::Quat::identity());
    engine::Transform* figure = o.transform().find("Guard1/Guard1Figure");
    ASSERT_TRUE(figure);
    // The clip alone, without the escort's own choice of clips.
    figure->parent()->gameObject().getComponent<story::IntroGuard>()->setEnabled(false);
    auto* animation = figure->gameObject().getComponent<engine::Animation>();
    ASSERT_TRUE(animation);
    engine::Transform* body = figure->find("Body");
    ASSERT_TRUE(body);
    const engine::AnimationClipPtr walk = testing::templatesOnly().animations().clip("GuardWalk");
    ASSERT_TRUE(walk);
    // The clip comes from the shared animation set, so it is added to this figure before play()
    // asks for it by name.
    animation->addClip(walk);
    animation->play(walk->name);
    // Kept as a value, so it still holds the start position after the world has run.
    const engine::Vec3 before = body->localPosition();
    world.runFor(0.25);
    EXPECT_GT(engine::distance(body->localPosition(), before), 0.01f) << "the stride lifts the body";
}

}  // namespace
}  // namespace builtin
