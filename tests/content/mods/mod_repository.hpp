#pragma once
// The mod repository of these tests: the committed fixture folder, plus the
// bundles and the picture generated into a served copy of it, on a real HTTP
// server at the loopback address. The bundles of "NightShift" arrive in paced
// pieces, so that a download spans several frames. A few addresses misbehave
// on purpose: "Slow/Mod.json" answers late, "Broken/Mod.json" answers 500,
// "Huge/Mod.json" is 2 MiB, "Cut/Assets/sfx" ends short and
// "SlowBundle/Assets/sfx" stalls midway.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/http/loopback_server.hpp"

namespace modtest {

namespace fs = std::filesystem;

// A folder of its own for the data folder and the settings store, restored afterwards.
class GameSandbox {
public:
    GameSandbox();
    ~GameSandbox();
    GameSandbox(const GameSandbox&) = delete;
    GameSandbox& operator=(const GameSandbox&) = delete;

    fs::path data() const { return root_ / "data"; }
    fs::path mods() const { return data() / "mods"; }
    // Every file and folder below the data folder, relative to it, sorted.
    std::vector<std::string> tree() const;

private:
    fs::path root_;
    fs::path previousData_;
};

class FixtureRepository {
public:
    FixtureRepository();
    ~FixtureRepository();

    std::string base() const { return server_.base(); }
    fs::path served() const { return root_; }
    // Request targets as they arrived, still percent-encoded ("/Night%20Shift%20%28v2%29/Mod.json").
    std::vector<std::string> requested();
    void clearRequests();
    // Puts a served mod's three files into a device mods folder, as a finished download would.
    void install(const std::string& mod, const fs::path& modsFolder) const;

    static std::string pngBytes(int width, int height);

private:
    void generate();
    void addRoutes();

    fs::path root_;
    std::map<std::string, std::string> paced_;  // address path -> bytes
    std::mutex mutex_;
    std::vector<std::string> requested_;
    testing_http::LoopbackServer server_;
};

}  // namespace modtest
