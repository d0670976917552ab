#pragma once
// .NET's own BinaryFormatter (Mono), through the C# program in tests/save/dotnet/ that declares
// the same records: compiled once per test process into a folder of the build tree. Shared by the
// records' tests and the real games' tests.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace save::testing {

namespace fs = std::filesystem;

inline std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

struct ShellRun {
    int status = -1;
    std::string output;
};

inline ShellRun shell(const std::string& command) {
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
        const fs::path build = fs::path(std::getenv("FACILITY_BUILD_DIR")) / "tests" / "save";
        std::string pattern = (build / "dotnet-peer-XXXXXX").string();
        fs::create_directories(build);
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        const fs::path sources = fs::path(std::getenv("FACILITY_SOURCE_DIR")) / "tests" / "save" / "dotnet";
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

}  // namespace save::testing
