/*
 * Drives the map editor as a user would: move the marker, press a mouse button, step the world,
 * then look at the rooms and the recorded cells. The fixture supplies a small catalogue, an editor
 * with its target and a temporary data folder, so saved layouts stay away from real data. Placed
 * rooms and UsedPositions have to agree after each action, and saving and loading must restore
 * both. The last case checks template file names without an editor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/lookup/resources_manager.hpp"
#include "customrooms/editor/me_grid.hpp"
#include "customrooms/editor/template_files.hpp"
#include "customrooms/level_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/light.hpp"
#include "testkit/customrooms/data_folder_scope.hpp"

namespace {

using customrooms::LevelObject;
using customrooms::ME_Grid;

// The data scope is declared before the world, so it is set up first and, as members are destroyed
// in reverse order, outlives the world and the editor.
struct Editor : ::testing::Test {
    engine::QuietStderr quiet;
    testkit::DataFolderScope data{"facility-map-editor"};
    engine::World world;
    engine::Input& input = world.addSystem<engine::Input>();
    ME_Grid* editor = nullptr;

    void SetUp() override {
        auto& catalogue = world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
        // The cell carries a LevelObject, a collider and a lamp so that the tests can tell what is
        // stripped from the preview and from placed rooms.
        catalogue.Objects.push_back(engine::makeTemplate("cell", [](engine::GameObject& root) {
            root.addComponent<LevelObject>().room = true;
            root.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
            root.createChild("Lamp").addComponent<engine::Light>();
        }));
        // Has a LevelObject without the room flag, which makes it a known name that the editor
        // must still refuse as a room.
        catalogue.Objects.push_back(engine::makeTemplate("FPSController", [](engine::GameObject& root) { root.addComponent<LevelObject>(); }));
        auto& object = world.createObject("MapEditor");
        editor = &object.addComponent<ME_Grid>();
        // Upper case on purpose: the catalogue entry is "cell", so the lookup has to ignore case.
        editor->RoomName = "CELL";
        editor->templateName = "lab";
        editor->Target = &object.createChild("Target");
        // Lets the editor start, after which Prev exists. The name, template and target must be
        // set before this step.
        world.step(engine::World::kHeadlessStep);
    }

    void pointAt(float x, float z) {
        editor->Target->transform().setLocalPosition({x, 0, z});
        world.step(engine::World::kHeadlessStep);
    }
    // Press and release each get a step of their own, because the editor has to see the release
    // before it accepts another press. Dropping the second step would leave Cellused set.
    void click(int button) {
        input.pressMouseButton(button);
        world.step(engine::World::kHeadlessStep);
        input.releaseMouseButton(button);
        world.step(engine::World::kHeadlessStep);
    }
    // Rooms awaiting destruction are left out, so a removal counts at once. The preview never
    // shows up here because it has no LevelObject.
    std::vector<LevelObject*> rooms() const {
        std::vector<LevelObject*> out;
        for (LevelObject* object : world.findObjectsOfType<LevelObject>())
            if (!object->destroyPending()) out.push_back(object);
        return out;
    }
    std::vector<std::pair<float, float>> cells() const {
        std::vector<std::pair<float, float>> out;
        for (const save::ME_RoomData& cell : editor->UsedPositions) out.emplace_back(cell.posx, cell.posz);
        return out;
    }
};

// Cells are 20.5 apart and the marker rounds down, not to the nearest: 30 / 20.5 is about 1.46, so
// cell 1 at 20.5. Below zero it still goes down, so -0.5 lands on -20.5. A marker exactly on a
// boundary belongs to the cell that starts there.
TEST_F(Editor, ThePreviewSnapsToTheCellBelowTheMarkerWhileTimeStandsStill) {
    EXPECT_EQ(world.time().timeScale, 0);
    ASSERT_TRUE(editor->Prev);
    EXPECT_FALSE(editor->Prev->getComponent<LevelObject>());
    EXPECT_TRUE(editor->Prev->getComponentsInChildren<engine::Light>(true).empty());
    struct Case {
        float marker, cell;
    } cases[] = {{30, 20.5f}, {41, 41}, {20.49f, 0}, {-0.5f, -20.5f}, {-20.5f, -20.5f}};
    for (const Case& c : cases) {
        pointAt(c.marker, c.marker);
        EXPECT_FLOAT_EQ(editor->Prev->transform().localPosition().x, c.cell) << c.marker;
        EXPECT_FLOAT_EQ(editor->Prev->transform().localPosition().z, c.cell) << c.marker;
    }
}

TEST_F(Editor, APressPlacesARoomOnAFreeCellAndTheNextPressThereRemovesIt) {
    // x = 25 falls in the cell at 20.5 and z = -3 in the one at -20.5, the position expected
    // below.
    pointAt(25, -3);
    click(0);
    ASSERT_EQ(rooms().size(), 1u);
    LevelObject& placed = *rooms().front();
    EXPECT_EQ(placed.ObjectID, "cell");
    EXPECT_EQ(placed.transform().parent(), &editor->transform());
    EXPECT_FLOAT_EQ(placed.transform().localPosition().x, 20.5f);
    EXPECT_FLOAT_EQ(placed.transform().localPosition().z, -20.5f);
    EXPECT_TRUE(placed.gameObject().getComponentsInChildren<engine::Light>(true).empty());
    EXPECT_EQ(cells(), (std::vector<std::pair<float, float>>{{20.5f, -20.5f}}));

    // This press removes the room, so the reference taken above must not be used from here on.
    click(0);
    EXPECT_TRUE(rooms().empty());
    EXPECT_TRUE(cells().empty());
    EXPECT_FALSE(editor->Cellused);  // the release was seen
    click(0);
    EXPECT_EQ(rooms().size(), 1u);
}

TEST_F(Editor, ASecondaryPressTurnsTheRoomOfARecordedCellAQuarterEachTime) {
    pointAt(0, 0);
    click(0);
    LevelObject& placed = *rooms().front();
    pointAt(30, 0);
    // The marker is over the cell at 20.5, which has no record, so the room at the origin must
    // keep its angle.
    click(1);  // no record there
    EXPECT_NEAR(placed.transform().eulerAngles().y, 0, 1e-3);
    pointAt(0, 0);
    click(1);
    EXPECT_NEAR(placed.transform().eulerAngles().y, 90, 1e-3);
    for (int i = 0; i < 3; ++i) click(1);
    // Four quarter turns make a full circle. A quaternion and its negative are the same rotation,
    // so w may be 1 or -1 and only its size is compared.
    EXPECT_NEAR(std::fabs(placed.transform().rotation().w), 1, 1e-5);
}

// Two kinds of refusal differ: a known object that is no room leaves the old preview in place,
// compared by pointer, while an unknown name clears it. Without a preview a press places nothing.
TEST_F(Editor, ARoomNameThatIsNoRoomKeepsThePreviewAndAnUnknownOneLeavesNone) {
    engine::GameObject* preview = editor->Prev.get();
    editor->RoomName = "FPSController";
    editor->ChangeRoom();
    EXPECT_EQ(editor->Prev.get(), preview);
    editor->RoomName = "nothing";
    editor->ChangeRoom();
    world.step(engine::World::kHeadlessStep);
    EXPECT_FALSE(editor->Prev);
    click(0);
    EXPECT_TRUE(rooms().empty());
}

TEST_F(Editor, ALayoutSavesAndOpensAgainWithItsRoomsTurnsAndCells) {
    pointAt(0, 0);
    click(0);
    // 21 snaps to 20.5. The secondary press that follows turns this second room by 90 degrees,
    // which is what the reloaded layout is checked for.
    pointAt(21, 0);
    click(0);
    click(1);
    editor->Save();
    const auto file = data.folder / "templates" / "lab.MT";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto level = customrooms::readTemplate("lab.MT");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->SaveVersion, 0);
    // An editor layout fills only the room lists; the save time and the items stay unset.
    EXPECT_FALSE(level->SaveTime);
    EXPECT_FALSE(level->items);
    ASSERT_EQ(level->ots_list->size(), 2u);
    EXPECT_EQ((*level->ots_list)[1].id, "cell");
    EXPECT_FLOAT_EQ((*level->ots_list)[1].posX, 20.5f);
    ASSERT_EQ(level->MapEditor_RoomData->size(), 2u);

    // Change everything, then open the template: the saved layout comes back.
    pointAt(0, 0);
    // The origin is occupied, so this press removes its room. The next one adds a room at (41,
    // 41), which loading has to discard.
    click(0);
    pointAt(50, 50);
    click(0);
    editor->LoadTemplate();
    world.step(engine::World::kHeadlessStep);
    EXPECT_EQ(cells(), (std::vector<std::pair<float, float>>{{0, 0}, {20.5f, 0}}));
    ASSERT_EQ(rooms().size(), 2u);
    std::vector<float> turns;
    for (LevelObject* room : rooms()) {
        EXPECT_EQ(room->transform().parent(), &editor->transform());
        turns.push_back(std::round(room->transform().eulerAngles().y));
    }
    // Sorted because the order in which the world lists objects is not part of what is checked.
    // Rounding above absorbs the small error of turning a quaternion back into degrees.
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (std::vector<float>{0, 90}));
}

// Both failures must leave the rooms, the records and the preview as they were, so a template has
// to be read successfully before the current layout is cleared.
TEST_F(Editor, OpeningAMissingOrBrokenTemplateKeepsTheLayout) {
    pointAt(0, 0);
    click(0);
    engine::LogCapture log;
    editor->LoadTemplate();  // no file yet
    std::filesystem::create_directories(data.folder / "templates");
    std::ofstream(data.folder / "templates" / "lab.MT") << "not a template";
    editor->LoadTemplate();
    world.step(engine::World::kHeadlessStep);
    EXPECT_EQ(rooms().size(), 1u);
    EXPECT_EQ(cells().size(), 1u);
    EXPECT_TRUE(log.contains("lab.MT"));
    EXPECT_TRUE(editor->Prev);
}

TEST(TemplateFiles, NamesTakeTheExtensionOnceAndMustBeOneFileName) {
    testkit::DataFolderScope data("facility-template-names");
    EXPECT_EQ(customrooms::templateFileName("lab"), "lab.MT");
    EXPECT_EQ(customrooms::templateFileName("lab.MT"), "lab.MT");
    std::string error;
    EXPECT_EQ(customrooms::templatePath("lab", &error), data.folder / "templates" / "lab.MT");
    for (const char* bad : {"../lab", "a/b"}) EXPECT_FALSE(customrooms::templatePath(bad, &error)) << bad;
    engine::World world;
    engine::QuietStderr quiet;
    EXPECT_FALSE(customrooms::SaveTemplate(world, "../escape", {}));
    // "../escape" under the templates folder would resolve to exactly this path, so its absence
    // shows that nothing was written outside that folder.
    EXPECT_FALSE(std::filesystem::exists(data.folder / "escape.MT"));
}

}  // namespace
