// The named-clip player: poses between keys, cross-fades that blend poses by
// the time since they began, play that goes on or starts over, per-clip
// speed, the default clip on start, and scaled time.
#include <gtest/gtest.h>

#include "anim_scene.hpp"

namespace {

using namespace animtest;
using engine::Quat;
using engine::Vec3;

// Holds "Arm" at x and turned by `turn` degrees about y for two seconds, looping.
engine::AnimationClipPtr hold(std::string name, float x, float turn) {
    // Both position keys have the same x, so the pose does not depend on the clip's time and any
    // change seen in a blend comes from the weights alone.
    auto clip = slide(std::move(name), 2, x, x, {}, engine::WrapMode::Loop);
    // A single key holds its value over the whole clip.
    clip->tracks[0].rotation = {{0, Quat::euler(0, turn, 0)}};
    return clip;
}

// The size of the turn away from rest in degrees; it does not tell the direction.
float turnOf(const engine::GameObject& arm) {
    return engine::angleBetween(arm.transform().localRotation(), Quat::identity());
}

// Times before the first key and after the last take the nearest key's value, as -1 and 5 show.
// Positions and rotations have their own keys: at 0.25 s x is a quarter of the way to 10, while
// the turn is an eighth of the way to 90 degrees because its next key is at 2 s.
TEST(Poses, BetweenKeysPositionsMoveLinearlyAndRotationsTurnByTheShortArc) {
    engine::PartTrack track;
    track.position = {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {10, 4, 0}}};
    track.rotation = {{0, Quat::identity()}, {2, Quat::euler(0, 90, 0)}};
    struct Case {
        float time;
        Vec3 position;
        float turn;
    };
    for (const Case& c : {Case{-1, {0, 0, 0}, 0}, Case{0.25f, {2.5f, 0, 0}, 11.25f}, Case{1, {10, 0, 0}, 45},
                          Case{1.5f, {10, 2, 0}, 67.5f}, Case{5, {10, 4, 0}, 90}}) {
        SCOPED_TRACE(c.time);
        Vec3 p;
        Quat q;
        ASSERT_TRUE(engine::samplePosition(track, c.time, p));
        ASSERT_TRUE(engine::sampleRotation(track, c.time, q));
        EXPECT_NEAR(p.x, c.position.x, 1e-5f);
        EXPECT_NEAR(p.y, c.position.y, 1e-5f);
        EXPECT_NEAR(engine::angleBetween(q, Quat::identity()), c.turn, 0.01f);
    }
    // The return value tells the caller whether there is anything to apply.
    Vec3 scale;
    EXPECT_FALSE(engine::sampleScale(track, 0, scale)) << "no scale keys: the scale is left alone";
}

TEST(CrossFade, PosesBlendByTheTimeSinceItBegan) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    animation.addClip(hold("Idle", 0, 0));
    animation.addClip(hold("Walk", 10, 90));
    // Only the default clip is set, with no call to play(), so the frames that follow must start
    // it themselves.
    animation.clip = animation.getClip("Idle");
    world.runFrames(5);
    ASSERT_TRUE(animation.isPlaying("Idle")) << "the default clip plays from the start";
    EXPECT_EQ(model.armX(), 0);

    animation.crossFade("Walk", 1.0f);
    struct Step {
        int frames;  // since the last step, 0.02 s each
        float x, turn;
        bool idlePlays;
    };
    // Equal weights meet half-way; at a quarter the turn is the normalised blend's, a little short of slerp's.
    for (const Step& s : {Step{10, 2, 17.09f, true}, Step{15, 5, 45, true}, Step{26, 10, 90, false}, Step{25, 10, 90, false}}) {
        world.runFrames(s.frames);
        SCOPED_TRACE(world.time().time);
        EXPECT_NEAR(model.armX(), s.x, 1e-4f);
        EXPECT_NEAR(turnOf(*model.arm), s.turn, 0.05f);
        EXPECT_EQ(animation.isPlaying("Idle"), s.idlePlays);
        EXPECT_TRUE(animation.isPlaying("Walk"));
    }
    EXPECT_EQ(animation.clip, animation.getClip("Idle")) << "a cross-fade leaves the current clip as it was";
}

// The second fade begins while Idle and Walk weigh 0.5 each. Both then fall by 1 a second while
// Run rises at the same rate, so the three do not add up to 1 on the way.
TEST(CrossFade, AFadeToAThirdClipMidwayBlendsAllThreeWhole) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    for (auto [name, x] : {std::pair{"Idle", 0.0f}, {"Walk", 10.0f}, {"Run", 20.0f}}) animation.addClip(hold(name, x, 0));
    animation.play("Idle");
    world.runFrames(5);
    animation.crossFade("Walk", 1.0f);
    world.runFrames(25);
    animation.crossFade("Run", 1.0f);
    world.runFrames(12);
    // A quarter of a second on, each weighs about a quarter: the blend is taken over their sum.
    const float idle = animation.state("Idle")->weight(), walk = animation.state("Walk")->weight(),
                run = animation.state("Run")->weight();
    // After 12 frames, 0.24 s, the weights are 0.26 + 0.26 + 0.24 = 0.76. Dividing by that sum
    // puts x at 7.4 / 0.76, about 9.74; without it the arm would be pulled back towards 0, to 7.4.
    EXPECT_NEAR(idle + walk + run, 0.76f, 1e-3f);
    EXPECT_NEAR(model.armX(), (10 * walk + 20 * run) / (idle + walk + run), 1e-3f);
    // 52 frames in all since the second fade began, just past its 1 s.
    world.runFrames(40);
    EXPECT_EQ(model.armX(), 20);
    EXPECT_FALSE(animation.isPlaying("Idle"));
    EXPECT_FALSE(animation.isPlaying("Walk"));
}

TEST(CrossFade, TimeScaleZeroFreezesTheBlendAndTheClips) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    animation.addClip(slide("Walk", 2, 0, 20));
    animation.addClip(hold("Idle", 0, 0));
    animation.play("Walk");
    world.runFrames(25);
    animation.crossFade("Idle", 1.0f);
    world.runFrames(10);
    // Walk stands at 0.7 s, x = 7, with a weight of 0.8, so the arm is near 5.6, a pose that would
    // shift if either the clip or the fade moved on.
    const float before = model.armX();
    world.setTimeScale(0);
    world.runFrames(100);
    EXPECT_EQ(model.armX(), before);
    EXPECT_NEAR(animation.state("Walk")->time(), 0.7f, 1e-4f);
    EXPECT_NEAR(animation.state("Idle")->weight(), 0.2f, 1e-4f);
    world.setTimeScale(1);
    // With the 10 frames before the stop this makes 55, or 1.1 s of a 1 s fade; the 100 frozen
    // frames count for nothing.
    world.runFrames(45);
    EXPECT_EQ(model.armX(), 0) << "the fade ends once time runs again";
}

TEST(Play, AClipThatPlaysGoesOnAndOneThatEndedStartsOver) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    // Has to be set before the first frame, since a default clip otherwise starts by itself.
    animation.playAutomatically = false;
    ASSERT_TRUE(animation.addClip(slide("Walk", 1, 0, 10)));
    animation.clip = animation.getClip("Walk");
    world.runFrames(5);
    EXPECT_FALSE(animation.isPlaying()) << "not asked to play on start";

    // Without a name it plays the clip set as default above.
    ASSERT_TRUE(animation.play());
    world.runFrames(25);
    EXPECT_NEAR(model.armX(), 5, 1e-4f);
    animation.play("Walk");
    world.runFrames(5);
    // 30 frames give 0.6 s and x = 6; starting over would have given 1.
    EXPECT_NEAR(model.armX(), 6, 1e-4f) << "playing the clip that plays goes on";
    world.runFrames(30);
    EXPECT_FALSE(animation.isPlaying()) << "a clip played once stops at its end";
    EXPECT_EQ(model.armX(), 10) << "and leaves its last pose";
    animation.play("Walk");
    world.runFrames(5);
    EXPECT_NEAR(model.armX(), 1, 1e-4f) << "a clip that ended starts over";
    animation.stop();
    EXPECT_FALSE(animation.isPlaying("Walk"));
}

TEST(Play, EachClipHasItsOwnSpeedAndLength) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    animation.addClip(slide("Walk", 1.5f, 0, 10));
    // Stored under "Sprint" although the clip calls itself "Run"; state() and play() find it by
    // the name given here.
    animation.addClip(slide("Run", 1.5f, 0, 10), "Sprint");
    engine::AnimationState* sprint = animation.state("Sprint");
    ASSERT_TRUE(sprint);
    EXPECT_EQ(sprint->length(), 1.5f);
    EXPECT_EQ(animation.clipCount(), 2u);
    sprint->speed = 3;
    animation.play("Sprint");
    // 24 frames at speed 3 reach 1.44 s of the clip's 1.5 s, and the next one reaches the end.
    world.runFrames(24);
    EXPECT_TRUE(animation.isPlaying("Sprint"));
    world.runFrames(1);
    EXPECT_FALSE(animation.isPlaying("Sprint")) << "1.5 s at speed 3 ends after half a second";
    EXPECT_EQ(animation.state("Walk")->speed, 1) << "the other clip keeps its own speed";
}

TEST(Play, ANameThatIsNotThereIsLoggedOnceAndChangesNothing) {
    engine::World world;
    Model model(world);
    auto& animation = model.object.addComponent<engine::Animation>();
    animation.addClip(slide("Walk", 1, 0, 10));
    animation.play("Walk");
    engine::LogCapture log;
    EXPECT_FALSE(animation.play("Fly"));
    EXPECT_FALSE(animation.crossFade("Fly"));
    // play() and crossFade() share one record of names already reported, so two refusals of "Fly"
    // leave a single line.
    EXPECT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.contains("no clip 'Fly'"));
    EXPECT_TRUE(animation.isPlaying("Walk"));
}

}  // namespace
