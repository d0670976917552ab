/*
 * Plays the way from the main menu through the map editor into a running game. The helpers press
 * buttons, type into fields and click cells, stepping the world so that each action is taken in
 * before the next. A layout is saved to a template file in a temporary data folder, then played,
 * and the rooms standing under "Objects" are compared with what was laid. The second test does
 * this with a custom room file and also reopens the saved template.
 */
#include <gtest/gtest.h>

#include "customrooms/editor/me_grid.hpp"
#include "customrooms/level_object.hpp"
#include "customrooms/room_template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/facility_run.hpp"
#include "testkit/customrooms/data_folder_scope.hpp"
#include "testkit/customrooms/room_file_writer.hpp"

namespace {

using frontendtest::FacilityRun;

// Calls the button's handler directly, without a pointer, so it works wherever the button lies on
// the screen. A failed ASSERT in these helpers leaves only the helper; the calling test goes on.
void press(FacilityRun& game, const char* button) {
    engine::GameObject* object = game.world.find(button);
    ASSERT_TRUE(object) << button;
    object->getComponent<engine::ui::Button>()->onClick.invoke();
    game.world.step(engine::World::kHeadlessStep);
}

// Clicks into the field, types the text over what it held and ends with Enter.
void typeInto(FacilityRun& game, const char* field, const std::string& text) {
    engine::GameObject* object = game.world.find(field);
    ASSERT_TRUE(object) << field;
    auto* ui = game.world.system<engine::ui::UiSystem>();
    const engine::ui::Rect r = object->getComponent<engine::ui::RectTransform>()->screenRect();
    // The click at the centre of the field gives it the focus, which typeText and submit then rely
    // on. Clearing comes after the click and before the typing, so that the new text replaces the
    // old.
    ui->click({r.x + r.width / 2, r.y + r.height / 2});
    game.world.step(engine::World::kHeadlessStep);
    object->getComponent<engine::ui::InputField>()->setText("");
    ui->typeText(text);
    ui->submit();
    game.world.step(engine::World::kHeadlessStep);
}

void openEditor(FacilityRun& game) {
    game.startUp();
    press(game, "MapEditorButton");
    // One more frame after the press lets the scene change take place before its name is checked.
    game.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(game.world.sceneName(), "MapEditor");
}

// Plays on from the editor's "Save and play" to the tap of the loading screen.
void playTemplate(FacilityRun& game) {
    press(game, "SaveAndPlay");
    // The scene may take several frames to change; the limit of 50 turns a change that never comes
    // into a failure instead of an endless loop.
    for (int i = 0; i < 50 && game.world.sceneName() != "GRID_Generation"; ++i) game.world.step(engine::World::kHeadlessStep);
    ASSERT_EQ(game.world.sceneName(), "GRID_Generation");
    const std::vector<std::string> stages = game.waitForTap();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "Click on the screen to continue");
}

// The template's rooms standing in the game, under "Objects".
std::vector<customrooms::LevelObject*> playedRooms(const FacilityRun& game) {
    std::vector<customrooms::LevelObject*> out;
    for (customrooms::LevelObject* identity : game.world.findObjectsOfType<customrooms::LevelObject>(true)) {
        const engine::Transform* parent = identity->transform().parent();
        // Other objects carry a LevelObject too, so both the room flag and the parent's tag must
        // match.
        if (identity->room && parent && parent->gameObject().tag() == "Objects") out.push_back(identity);
    }
    return out;
}

// Points at a spot inside the cell whose corner is (x, z), then clicks there.
void placeAt(FacilityRun& game, customrooms::ME_Grid& editor, float x, float z) {
    // The offset of 2 keeps the point off the cell's corner, where rounding could pick a
    // neighbour. A click for (20.5, 0) therefore lands at (22.5, 2) and is still recorded as 20.5.
    const engine::Vec3 screen = editor.cam->worldToScreenPoint({x + 2, 0, z + 2});
    game.input->moveMouseTo({screen.x, screen.y});
    // The editor gets to see the moved pointer before the button goes down, and press and release
    // each get a frame of their own.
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
    openEditor(game);
    auto* editor = game.world.findObjectOfType<customrooms::ME_Grid>();
    ASSERT_TRUE(editor && editor->Prev);
    // Cells are 20.5 apart, so these are three neighbours in a row.
    for (float x : {0.0f, 20.5f, 41.0f}) placeAt(game, *editor, x, 0);
    ASSERT_EQ(editor->UsedPositions.size(), 3u);

    playTemplate(game);
    // No name was typed in this test, so the file gets the name "template".
    EXPECT_TRUE(std::filesystem::exists(data.folder / "templates" / "template.MT"));
    EXPECT_EQ(game.world.time().timeScale, 1);

    // The template's three rooms stand where they were laid, and nothing of a generated facility.
    std::vector<float> xs;
    for (customrooms::LevelObject* identity : playedRooms(game)) {
        EXPECT_EQ(identity->ObjectID, "room2_lcz_a");
        xs.push_back(identity->transform().position().x);
    }
    // The generator is present in the scene but must have placed nothing, or its rooms would mix
    // with the template's.
    EXPECT_TRUE(game.world.findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms.empty());
    // The order in which the world returns objects is not part of the check, so the positions are
    // sorted first.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0, 20.5f, 41}));
    ASSERT_TRUE(game.player());
    game.tap();
    game.world.runFor(1);
    EXPECT_TRUE(game.player()->activeInHierarchy());
}

// A room file of the player's own, chosen by name in the editor, laid twice,
// saved, spoiled and opened again, then played.
TEST(EditorPlay, ACustomRoomLaidInTheEditorIsSavedOpenedAgainAndStandsInTheGame) {
    testkit::DataFolderScope data("facility-editor-custom");
    testkit::RoomFileWriter room;
    // A floor mesh and a count of 0 objects make the smallest room these tests use.
    room.header(1).plainMesh("floor").u32(0);
    data.write("rooms/room2closets.rt", room.bytes);
    FacilityRun game;
    game.world.addSystem<engine::ui::UiSystem>(game.world);  // the fields take typed text through it
    openEditor(game);
    auto* editor = game.world.findObjectOfType<customrooms::ME_Grid>();
    ASSERT_TRUE(editor);
    typeInto(game, "TemplateName", "closets");
    typeInto(game, "RoomName", "room2closets");
    press(game, "ChangeRoom");
    ASSERT_TRUE(editor->Prev);
    // The preview carries a RoomTemplate, which shows that it comes from the file and not from the
    // built-in room of the same name.
    EXPECT_TRUE(editor->Prev->getComponent<customrooms::RoomTemplate>());
    placeAt(game, *editor, 0, 0);
    placeAt(game, *editor, 0, 20.5f);
    press(game, "Save");
    ASSERT_TRUE(std::filesystem::exists(data.folder / "templates" / "closets.MT"));

    // Both clicks come after the save, so Open has to undo whatever they changed and bring back
    // only the two saved cells.
    placeAt(game, *editor, 0, 0);
    placeAt(game, *editor, 41, 41);
    press(game, "Open");
    std::vector<std::pair<float, float>> cells;
    // The cells are compared as sorted pairs, so the order in which the file lists them does not
    // matter.
    for (const save::ME_RoomData& cell : editor->UsedPositions) cells.emplace_back(cell.posx, cell.posz);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<std::pair<float, float>>{{0, 0}, {0, 20.5f}}));

    playTemplate(game);
    const std::vector<customrooms::LevelObject*> rooms = playedRooms(game);
    ASSERT_EQ(rooms.size(), 2u);
    for (customrooms::LevelObject* identity : rooms) {
        EXPECT_EQ(identity->ObjectID, "room2closets");
        // The name alone cannot tell the two apart, since the built-in room shares it; the
        // component can.
        EXPECT_TRUE(identity->gameObject().getComponent<customrooms::RoomTemplate>()) << "the built-in room stands in place of the file's";
    }
}

}  // namespace
