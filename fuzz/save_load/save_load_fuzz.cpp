// The input as a save file, loaded through the game's own load into a running generated game:
// refused with the level untouched, or loaded to play. The game is started once and every input
// is loaded into whatever the last one left, as a player loading one save after another would.
// With SAVE_LOAD_SEED set, the save of the game it starts is written there first, a seed that reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/files.hpp"
#include "save/game/saved_game.hpp"

namespace {

struct Running {
    savetest::DataFolderSandbox data{"fuzz"};
    savetest::SavedGame run;
};

// Kept for the whole run and never torn down: libFuzzer ends the process from inside an input.
Running* running = nullptr;

void removeSandbox() { std::filesystem::remove_all(running->data.path()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("FACILITY_SOURCE_DIR", FACILITY_SOURCE_DIR, 0);
    setenv("FACILITY_BUILD_DIR", FACILITY_BUILD_DIR, 0);
    running = new Running;
    std::atexit(removeSandbox);
    if (!running->run.play("42")) {
        std::fprintf(stderr, "save_load_fuzz: the game did not start\n");
        std::abort();
    }
    if (const char* seed = std::getenv("SAVE_LOAD_SEED")) {
        if (!running->run.save()->Save()) std::abort();
        const auto bytes = engine::files::readFile(running->data.saves() / "slot.sav").bytes;
        if (!bytes || !engine::files::writeFileAtomic(seed, *bytes)) std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const savetest::LoadOutcome outcome =
        savetest::loadSaveBytes(running->run, running->data, std::string(reinterpret_cast<const char*>(bytes), size));
    if (!outcome.fault.empty()) {
        std::fprintf(stderr, "save_load_fuzz: %s\n", outcome.fault.c_str());
        std::abort();
    }
    return 0;
}
