// The live round trip with .NET's own BinaryFormatter (Mono): the C# program in dotnet/ declares
// the same records and fills the same fixtures. Skipped where Mono's mcs or mono is missing; the
// golden files keep the reader and writer tested there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/serial/concat.hpp"
#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"
#include "save_fixtures.hpp"
#include "test_files.hpp"

namespace save {
namespace {

namespace fs = std::filesystem;
using engine::serial::concat;
using testing::firstDifference;
using testing::goldenPath;
using testing::readBytes;
using testing::writeBytes;

std::string quoted(const fs::path& path) { return concat("'", path.string(), "'"); }

struct ShellRun {
    int status = -1;
    std::string output;
};

ShellRun shell(const std::string& command) {
    ShellRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe) return run;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) run.output.append(buffer, n);
    const int status = pclose(pipe.release());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The C# program, compiled once per test process into its own folder of the build tree.
class DotNetPeer {
public:
    static bool available() {
        static const bool found = shell("command -v mcs && command -v mono").status == 0;
        return found;
    }

    static DotNetPeer& get() {
        static DotNetPeer peer;
        return peer;
    }

    ~DotNetPeer() {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

    const fs::path& dir() const { return dir_; }
    const std::string& buildLog() const { return buildLog_; }
    bool built() const { return built_; }

    ShellRun run(const std::string& arguments) const {
        return shell("cd " + quoted(dir_) + " && mono save-peer.exe " + arguments);
    }

private:
    DotNetPeer() {
        std::string pattern = (testing::testBuildDir() / "dotnet-peer-XXXXXX").string();
        fs::create_directories(testing::testBuildDir());
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        const fs::path sources = testing::testSourceDir() / "dotnet";
        const ShellRun library = shell("mcs -nologo -target:library -out:" + quoted(dir_ / "Facility.dll") + " " +
                                       quoted(sources / "SaveRecords.cs"));
        const ShellRun program =
            shell("mcs -nologo -r:" + quoted(dir_ / "Facility.dll") + " -out:" + quoted(dir_ / "save-peer.exe") + " " +
                  quoted(sources / "SavePeer.cs"));
        buildLog_ = library.output + program.output;
        built_ = library.status == 0 && program.status == 0;
    }

    fs::path dir_;
    std::string buildLog_;
    bool built_ = false;
};

class DotNetRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DotNetPeer::available()) GTEST_SKIP() << "Mono (mcs and mono) is not installed: live round trip skipped";
        ASSERT_TRUE(peer().built()) << peer().buildLog();
    }
    static const DotNetPeer& peer() { return DotNetPeer::get(); }
    static fs::path file(const std::string& name) { return peer().dir() / name; }
};

// The golden fixtures and the benchmark's full level.
const std::vector<std::string> fixtureNames = {"save", "template", "edge", "level"};

TEST_F(DotNetRoundTrip, BinaryFormatterReadsOurFilesAndWritesTheSameBytesBack) {
    for (const std::string& name : fixtureNames) {
        SCOPED_TRACE(name);
        const std::string ours = writeLevel(fixtures::make(name));
        writeBytes(file("ours-" + name), ours);
        const ShellRun check = peer().run("check " + name + " ours-" + name + " echo-" + name);
        EXPECT_EQ(check.status, 0) << check.output;
        const std::string echo = readBytes(file("echo-" + name));
        EXPECT_EQ(firstDifference(ours, echo), "equal");
        EXPECT_EQ(levelToText(readLevel(echo)), levelToText(fixtures::make(name)));
    }
}

TEST_F(DotNetRoundTrip, WeReadWhatBinaryFormatterWritesFromItsOwnRecords) {
    for (const std::string& name : fixtureNames) {
        SCOPED_TRACE(name);
        const ShellRun write = peer().run("write " + name + " peer-" + name);
        ASSERT_EQ(write.status, 0) << write.output;
        EXPECT_EQ(levelToText(readLevel(readBytes(file("peer-" + name)))), levelToText(fixtures::make(name)));
    }
}

// The committed golden files are what this BinaryFormatter writes today. With
// FACILITY_UPDATE_GOLDEN=1 in the environment the test writes them afresh instead.
TEST_F(DotNetRoundTrip, GoldenFilesAreWhatBinaryFormatterWrites) {
    const bool update = std::getenv("FACILITY_UPDATE_GOLDEN") != nullptr;
    for (const auto& [name, extension] : fixtures::goldenFixtures()) {
        SCOPED_TRACE(name);
        const std::string tag = name + extension;
        ASSERT_EQ(peer().run("write " + name + " peer-" + tag).status, 0);
        writeBytes(file("ours-" + tag), writeLevel(fixtures::make(name)));
        ASSERT_EQ(peer().run("check " + name + " ours-" + tag + " echo-" + tag).status, 0);
        for (const std::string kind : {"peer-", "echo-"}) {
            const std::string fresh = readBytes(file(kind + tag));
            if (update) {
                writeBytes(goldenPath(kind + tag), fresh);
                continue;
            }
            EXPECT_EQ(firstDifference(readBytes(goldenPath(kind + tag)), fresh), "equal")
                << kind << tag << " is stale: run this test with FACILITY_UPDATE_GOLDEN=1";
        }
    }
}

}  // namespace
}  // namespace save
