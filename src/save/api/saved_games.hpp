#pragma once
// What the main menu's list of saved games uses of the save code: where the
// save files are and how one of them reads. The save code provides it on the
// world at the composition root.
#include <filesystem>
#include <string>

namespace save {

// The version every save is written with; a file of another one is not loaded.
inline constexpr int kSaveVersion = 3;

// How one save file reads, as the loader would take it.
struct SaveFileSummary {
    enum class State { Usable, OtherVersion, Broken };
    State state = State::Broken;
    std::string saveTime;  // when usable: the time the game was saved, as written (may be empty)
};

class SavedGamesPort {
public:
    virtual ~SavedGamesPort() = default;
    // "<data>/saves": one file "<name>.sav" per save.
    virtual std::filesystem::path getSavesFolder() const = 0;
    // Reads the whole file; one that can't be opened or read as a save record is broken.
    virtual SaveFileSummary summarizeSaveFile(const std::filesystem::path& file) const = 0;
};

}  // namespace save
