// Footsteps: the clip set by the floor's picture and by running, the material
// of the very triangle underfoot, and a fair pick from the set.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "player/foot_steps.hpp"
#include "player/stamina.hpp"
#include "player_scene.hpp"

using playertest::PlayerScene;

namespace {

// A silent clip of 100 samples at 1000 a second, a tenth of a second long. The tests tell clips
// apart by name alone.
engine::AudioClipPtr clip(std::string name) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = std::move(name);
    c->frequency = 1000;
    c->samples.assign(100, 0.0f);
    return c;
}

// The picture's name is carried by the texture, and that name is what the step set is chosen from.
engine::MaterialPtr showing(std::string picture) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = std::move(picture);
    auto m = std::make_shared<engine::Material>();
    m->mainTexture = texture;
    return m;
}

// A floor of two parts, each its own sub-mesh with its own picture: x below 0, x above 0.
void twoPartFloor(engine::World& w, const char* left, const char* right) {
    auto mesh = std::make_shared<engine::Mesh>();
    // The tiles lie at 0.01, just above the scene's floor box, whose top is at 0 (centre -0.5,
    // height 1), so they are the uppermost surface where they exist. The corners at x = 0 are
    // listed twice, which lets each part own its four vertices.
    mesh->positions = {{-4, 0.01f, -4}, {0, 0.01f, -4}, {0, 0.01f, 4}, {-4, 0.01f, 4},
                       {0, 0.01f, -4},  {4, 0.01f, -4}, {4, 0.01f, 4}, {0, 0.01f, 4}};
    // Every triangle is wound so that its cross product points up. Swapping two indices would turn
    // that triangle's face down.
    mesh->indices = {0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6};
    // Each pair is a first index and a count: indices 0 to 5 are the left part, 6 to 11 the right.
    // A hit on the third triangle therefore belongs to the second sub-mesh.
    mesh->subMeshes = {{0, 6}, {6, 6}};
    auto& floor = w.createObject("Tiles");
    floor.addComponent<engine::MeshCollider>().setSharedMesh(mesh);
    auto& r = floor.addComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    // The materials stand in sub-mesh order, left then right. Reversed, each half would report the
    // other's picture.
    r.materials = {showing(left), showing(right)};
}

// The player starts at x = -2, on the left part. Each set holds one clip with a name of its own,
// so a played name tells which set it came from. The steps reference can be bound in the
// initialiser list because the base has already built the player by then.
struct StepScene : PlayerScene {
    StepScene()
        : PlayerScene({-2, 1, 0}, 0,
                      [](engine::World& w) {
                          w.addSystem<engine::AudioSystem>();
                          twoPartFloor(w, "dirtymetal.jpg", "tilefloor.jpg");
                      }),
          steps(part<player::FootSteps>()) {
        steps.defaultStep = {clip("step")};
        steps.metal = {clip("metal")};
        steps.forest = {clip("forest")};
        steps.PD = {clip("pd")};
        steps.defaultRunStep = {clip("run")};
        steps.runMetal = {clip("runmetal")};
    }
    // The clips started so far; the sound system hands them on at the end of a frame.
    std::vector<std::string> played() {
        // The step also moves the world on, so call this after the last Play of a test.
        world.step(engine::World::kHeadlessStep);
        std::vector<std::string> out;
        for (const auto& e : world.system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>()->events())
            if (e.kind == engine::AudioEvent::Kind::Start) out.push_back(e.clip);
        return out;
    }
    player::FootSteps& steps;
};

}  // namespace

// Addresses are compared, so stepsFor must return the set itself and not an equal copy. The rows
// also fix the order of the words: "pdfloor_metal.jpg" holds both and metal wins. The PD and
// forest sets serve walking and running alike.
TEST(FootSteps, TheFloorsPictureAndRunningChooseTheSet) {
    StepScene s;
    const player::FootSteps& f = s.steps;
    struct Case {
        const char* picture;
        const std::vector<engine::AudioClipPtr>* walking;
        const std::vector<engine::AudioClipPtr>* running;
    };
    for (Case c : {Case{"metal3.jpg", &f.metal, &f.runMetal}, Case{"dirtymetal.jpg", &f.metal, &f.runMetal},
                   Case{"Metal.jpg", &f.defaultStep, &f.defaultRunStep},  // the words are matched as written
                   Case{"pdfloor_metal.jpg", &f.metal, &f.runMetal}, Case{"pdfloor.jpg", &f.PD, &f.PD},
                   Case{"rockmoss.jpg", &f.PD, &f.PD}, Case{"forestfloor.jpg", &f.forest, &f.forest},
                   Case{"tilefloor.jpg", &f.defaultStep, &f.defaultRunStep}, Case{"", &f.defaultStep, &f.defaultRunStep}}) {
        EXPECT_EQ(&f.stepsFor(c.picture, false), c.walking) << c.picture;
        EXPECT_EQ(&f.stepsFor(c.picture, true), c.running) << c.picture;
    }
}

TEST(FootSteps, AStepReadsThePictureOfTheTriangleUnderfootAndKeepsTheLastOneFound) {
    StepScene s;
    // The stamina is created after the player has started, yet its run flag still decides the set
    // at each Play.
    auto& stamina = s.world.createObject("Overlay").addComponent<player::Stamina>();
    s.steps.Play();
    EXPECT_EQ(s.steps.floorTextureName, "dirtymetal.jpg");
    stamina.run = true;
    s.steps.Play();
    s.player->transform().setPosition({2, 1, 0});
    // No frame runs between the move and Play, so the new position is handed to physics by hand.
    // Without it the step could still find the old floor.
    engine::physics(s.world).syncTransforms();
    s.steps.Play();
    EXPECT_EQ(s.steps.floorTextureName, "tilefloor.jpg");
    // Off the tiles, on a box that shows no picture, the steps keep the last floor.
    s.player->transform().setPosition({10, 1, 0});
    engine::physics(s.world).syncTransforms();
    stamina.run = false;
    s.steps.Play();
    EXPECT_EQ(s.steps.floorTextureName, "tilefloor.jpg");
    // One clip for each Play: walking on metal, running on metal, running on the tiles, then
    // walking on the box with the tiles' name kept, which gives the ordinary set.
    EXPECT_EQ(s.played(), (std::vector<std::string>{"metal", "runmetal", "run", "step"}));
}

TEST(FootSteps, TheFirstStepOnAFloorOfNoPictureIsAnOrdinaryOne) {
    StepScene s;
    // At x = 10 the player is past the tiles, which end at 4, but still on the floor box, which
    // reaches 20.
    s.player->transform().setPosition({10, 1, 0});
    engine::physics(s.world).syncTransforms();
    s.steps.Play();
    EXPECT_EQ(s.steps.floorTextureName, "");
    s.steps.defaultStep.clear();
    s.steps.Play();  // an empty set plays nothing
    EXPECT_EQ(s.played(), (std::vector<std::string>{"step"}));
}

TEST(FootSteps, EveryClipOfTheSetComesUpAndNoOther) {
    StepScene s;
    s.steps.metal = {clip("a"), clip("b"), clip("c")};
    std::map<std::string, int> seen;
    // With three clips an even pick gives about 50 each, so the bound of 25 leaves wide room for
    // chance while still catching a clip that is strongly neglected. All 150 starts fall before
    // the single step in played(), which must report every one.
    for (int i = 0; i < 150; ++i) s.steps.Play();
    for (const std::string& name : s.played()) ++seen[name];
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [name, count] : seen) EXPECT_GT(count, 25) << name;
}
