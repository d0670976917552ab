/*
 * Runs the room loader over a real folder on disk and checks which files it takes, refuses or
 * ignores. The fixture points the data folder at a directory named after the process and restores
 * it afterwards. Files have to be written before addRoomLoader, since the tests read the results
 * straight after that call. Loaded rooms are kept as templates on the loader, and LoadedRooms
 * hands them to other code while that loader exists.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "customrooms/room_loader.hpp"
#include "customrooms/room_template.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/log.hpp"
#include "testkit/customrooms/room_file_writer.hpp"

namespace {

namespace fs = std::filesystem;
using testkit::objectRecord;
using testkit::roomOfObjects;

struct Loader : ::testing::Test {
    engine::QuietStderr quiet;
    // The process id keeps test runs side by side from deleting each other's files.
    fs::path data = fs::temp_directory_path() / ("facility-room-loader-" + std::to_string(::getpid()));
    // Read while the fixture is constructed, before SetUp changes the setting, so TearDown can put
    // the old folder back.
    fs::path previous = engine::DataFolder::path();

    void SetUp() override {
        fs::remove_all(data);
        engine::DataFolder::set(data);
    }
    void TearDown() override {
        engine::DataFolder::set(previous);
        std::error_code ec;
        // One test makes this file read-only, so its permissions are restored before the folder is
        // deleted. In the other tests the file does not exist, and the error code absorbs that.
        fs::permissions(data / "rooms" / "locked.rt", fs::perms::owner_all, ec);
        fs::remove_all(data);
    }
    void write(const std::string& name, const std::string& bytes) {
        // Creates the parent of the full name, so "sub/inner.rt" gets its subfolder as well.
        fs::create_directories((data / "rooms" / name).parent_path());
        std::ofstream(data / "rooms" / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> names(const customrooms::RoomLoader& loader) const {
        std::vector<std::string> out;
        for (const auto& room : loader.rooms) out.push_back(room->name);
        return out;
    }
};

// An empty result is still a result: the port returns a list of size zero here, and null only when
// there is no loader.
TEST_F(Loader, AMissingFolderIsMadeAndYieldsNoRooms) {
    engine::World world;
    customrooms::addRoomLoader(world);
    auto* loader = world.findObjectOfType<customrooms::RoomLoader>();
    ASSERT_TRUE(loader);
    EXPECT_TRUE(fs::is_directory(data / "rooms"));
    EXPECT_TRUE(loader->rooms.empty());
    EXPECT_TRUE(loader->pathes.empty());
    customrooms::LoadedRooms port;
    EXPECT_EQ(port.rooms(world)->size(), 0u);
}

TEST_F(Loader, EveryBadFileIsRefusedAloneAndTheGoodOnesLoadInSortedOrder) {
    const std::string good = roomOfObjects({objectRecord("Trigger", "go", {"a"})});
    write("zeta.rt", good);
    write("alpha.rt", good);
    write("mid.rtx.rt", good);
    write("badmagic.rt", std::string("\x02rt\x01\0\0\0\0\0\0\0\0\0\0\0", 15));
    // Three bytes short, so the file breaks off inside its last record.
    write("truncated.rt", good.substr(0, good.size() - 3));
    write("nan.rt", roomOfObjects({objectRecord("Trigger", "go", {"a"}, {std::nanf(""), 0, 0})}));
    write("huge.rt", testkit::RoomFileWriter().header(0x7fffffff).bytes);
    // The tool lists its own id among its settings. A file like this loads, because the loop would
    // only matter when the tool is run.
    write("cycle.rt", roomOfObjects({objectRecord("MULTITOOL", "loop", {"l", "", "loop"})}));
    write("locked.rt", good);
    // With only read permission left, loading must work without opening the file for writing.
    fs::permissions(data / "rooms" / "locked.rt", fs::perms::owner_read);
    // The extension match keeps case, so this file is ignored, as are the text file and the one in
    // a subfolder.
    write("UPPER.RT", good);
    write("notes.txt", good);
    write("sub/inner.rt", good);

    engine::LogCapture log;
    engine::World world;
    customrooms::addRoomLoader(world);
    customrooms::addRoomLoader(world);  // a second visit of the start-up scene keeps the one loader
    ASSERT_EQ(world.findObjectsOfType<customrooms::RoomLoader>().size(), 1u);
    const auto& loader = *world.findObjectOfType<customrooms::RoomLoader>();

    // Sorted by file name, with ".rt" removed wherever it occurs, so "mid.rtx.rt" appears as
    // "midx".
    EXPECT_EQ(names(loader), (std::vector<std::string>{"alpha", "cycle", "locked", "midx", "zeta"}));
    // Paths hold the candidates, not the successes: five loaded and four refused files. The three
    // ignored ones are absent.
    EXPECT_EQ(loader.pathes.size(), 9u);
    const std::vector<std::string> errors = log.lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    for (const char* refused : {"badmagic.rt", "huge.rt", "nan.rt", "truncated.rt"}) {
        bool named = false;
        for (const std::string& line : errors) named = named || line.find(refused) != std::string::npos;
        EXPECT_TRUE(named) << refused;
    }
    EXPECT_TRUE(log.contains("magic"));
    std::size_t versions = 0;
    for (const auto& record : log.records()) versions += record.text == "Room Save version: 1";
    // Only rooms that load report their version, so the four refused files add no such line.
    EXPECT_EQ(versions, 5u);
    // The files are only read.
    EXPECT_EQ(fs::status(data / "rooms" / "locked.rt").permissions() & fs::perms::owner_write, fs::perms::none);
}

// "a.rt" and "a.rt.rt" both reduce to "a". Neither is dropped from the list, and the single
// warning has to name the later file.
TEST_F(Loader, TwoFilesOfOneRoomAreNamedInAWarningAndTheLaterWins) {
    write("a.rt", roomOfObjects({}));
    write("a.rt.rt", roomOfObjects({objectRecord("Trigger", "go", {"x"})}));
    engine::LogCapture log;
    engine::World world;
    customrooms::addRoomLoader(world);
    const auto& loader = *world.findObjectOfType<customrooms::RoomLoader>();
    ASSERT_EQ(names(loader), (std::vector<std::string>{"a", "a"}));
    ASSERT_EQ(log.lines(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.lines(engine::LogLevel::Warning)[0].find("a.rt.rt"), std::string::npos);
}

TEST_F(Loader, LoadedRoomsStayInertTemplatesAndOutliveSceneLoads) {
    write("vault.rt", roomOfObjects({objectRecord("KILLTRIGGER", "k", {"pit"})}));
    engine::World world;
    world.registerScene("Next", [](engine::World&) {});
    customrooms::addRoomLoader(world);
    // The scene change must not take the loader or its templates with it.
    world.loadSceneNow("Next");
    customrooms::LoadedRooms port;
    const auto rooms = port.rooms(world);
    ASSERT_TRUE(rooms);
    ASSERT_EQ(rooms->size(), 1u);
    EXPECT_FALSE(world.findObjectOfType<customrooms::RoomTemplate>(true));  // nothing of the room stands in the scene
    world.instantiate(rooms->front(), {}, engine::Quat::identity());
    EXPECT_TRUE(world.findObjectOfType<customrooms::RoomTemplate>(true));

    world.destroy(world.findObjectOfType<customrooms::RoomLoader>()->gameObject());
    // Destruction takes effect during a step, so the port is asked only after one has run.
    world.step(engine::World::kHeadlessStep);
    EXPECT_FALSE(port.rooms(world));
}

}  // namespace
