// A real game's save, damaged in seeded ways (bytes flipped, cut short, bytes let in or dropped),
// loaded into a running game: each one is refused with the level untouched, or it reads and is
// loaded to play. The codec's own fuzz target covers the bytes; this covers what a load applies.
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/platform/files.hpp"
#include "save/game/saved_game.hpp"

namespace savetest {
namespace {

std::string damaged(std::string bytes, engine::Random& random) {
    const int size = static_cast<int>(bytes.size());
    const auto at = [&] { return static_cast<std::size_t>(random.range(0, size)); };
    switch (random.range(0, 4)) {
        case 0:
            for (int flips = random.range(1, 4); flips > 0; --flips) bytes[at()] ^= static_cast<char>(1 << random.range(0, 8));
            break;
        case 1: bytes.resize(at()); break;
        case 2: bytes.insert(at(), 1, static_cast<char>(random.range(0, 256))); break;
        default: bytes.erase(at(), 1); break;
    }
    return bytes;
}

TEST(DamagedSaves, AreRefusedUntouchedOrLoadedToPlay) {
    DataFolderSandbox data("damaged");
    SavedGame run;
    ASSERT_TRUE(run.play("42"));
    save::SaveLoad& save = *run.save();
    ASSERT_TRUE(save.Save());
    const std::string good = *engine::files::readFile(data.saves() / "slot.sav").bytes;
    engine::Random random(28);
    int loaded = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const LoadOutcome outcome = loadSaveBytes(run, data, damaged(good, random));
        ASSERT_EQ(outcome.fault, "");
        loaded += outcome.loaded;
    }
    RecordProperty("loaded", loaded);
}

}  // namespace
}  // namespace savetest
