#include <gtest/gtest.h>

#include "customrooms/editor/me_grid.hpp"
#include "customrooms/level_object.hpp"
#include "engine/ui/button.hpp"
#include "frontend/facility_run.hpp"
#include "testkit/customrooms/data_folder_scope.hpp"

namespace {

using frontendtest::FacilityRun;

void press(FacilityRun& game, const char* button) {
    engine::GameObject* object = game.world.find(button);
    ASSERT_TRUE(object) << button;
    object->getComponent<engine::ui::Button>()->onClick.invoke();
    game.world.step(engine::World::kHeadlessStep);
}

// Points at a spot inside the cell whose corner is (x, z), then clicks there.
void placeAt(FacilityRun& game, customrooms::ME_Grid& editor, float x, float z) {
    const engine::Vec3 screen = editor.cam->worldToScreenPoint({x + 2, 0, z + 2});
    game.input->moveMouseTo({screen.x, screen.y});
    game.world.step(engine::World::kHeadlessStep);
    game.world.step(engine::World::kHeadlessStep);
    game.input->pressMouseButton(0);
    game.world.step(engine::World::kHeadlessStep);
    game.input->releaseMouseButton(0);
    game.world.step(engine::World::kHeadlessStep);
}

TEST(EditorPlay, ALayoutMadeInTheEditorFromTheMenuSavesAndPlays) {
    testkit::DataFolderScope data("facility-editor-play");
    FacilityRun game;
    game.startUp();
    press(game, "MapEditorButton");
    game.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(game.world.sceneName(), "MapEditor");
    auto* editor = game.world.findObjectOfType<customrooms::ME_Grid>();
    ASSERT_TRUE(editor && editor->Prev);
    for (float x : {0.0f, 20.5f, 41.0f}) placeAt(game, *editor, x, 0);
    ASSERT_EQ(editor->UsedPositions.size(), 3u);

    press(game, "SaveAndPlay");
    EXPECT_TRUE(std::filesystem::exists(data.folder / "templates" / "template.MT"));
    for (int i = 0; i < 50 && game.world.sceneName() != "GRID_Generation"; ++i) game.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(game.world.sceneName(), "GRID_Generation");
    EXPECT_EQ(game.world.time().timeScale, 1);
    const std::vector<std::string> stages = game.waitForTap();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "Click on the screen to continue");

    // The template's three rooms stand where they were laid, and nothing of a generated facility.
    std::vector<float> xs;
    for (customrooms::LevelObject* identity : game.world.findObjectsOfType<customrooms::LevelObject>(true)) {
        const engine::Transform* parent = identity->transform().parent();
        if (!identity->room || !parent || parent->gameObject().tag() != "Objects") continue;
        EXPECT_EQ(identity->ObjectID, "room2_lcz_a");
        xs.push_back(identity->transform().position().x);
    }
    EXPECT_TRUE(game.world.findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms.empty());
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0, 20.5f, 41}));
    ASSERT_TRUE(game.player());
    game.tap();
    game.world.runFor(1);
    EXPECT_TRUE(game.player()->activeInHierarchy());
}

}  // namespace
