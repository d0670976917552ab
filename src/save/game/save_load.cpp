/*
 * Takes a save between the running level and its file. Saving builds the record, encodes it in
 * memory and replaces the file in one step; loading reads, decodes and checks the whole record
 * before LoadLevel gets it, so a refused save leaves the running level as it was. Failures leave a
 * short text in failure_ for getFailure, and most also log a longer reason.
 */
#include "save/game/save_load.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/serial/stream_limits.hpp"
#include "save/game/record_check.hpp"
#include "save/records/level_codec.hpp"

namespace save {

// Applying it twice changes nothing: "slot1" becomes "slot1.sav" and stays so, which lets Load,
// LoadGame and readSave each call it. An empty name becomes ".sav", which GetSaveLocation turns
// down for its leading dot.
std::string withSaveEnding(std::string name) {
    if (!engine::text::endsWith(name, ".sav")) name += ".sav";
    return name;
}

std::optional<std::filesystem::path> SaveLoad::GetSaveLocation(const std::string& fileName) const {
    // A save name is typed by the player: it may name one file of the saves folder, nothing else,
    // and no hidden one.
    if (!engine::files::isSafeFileName(fileName) || fileName.front() == '.') return std::nullopt;
    const std::filesystem::path folder = engine::DataFolder::path() / savesFolder;
    // The folder is created for reading as well as for saving, so asking for a location has a side
    // effect on the disk.
    engine::files::createFolder(folder);
    return folder / fileName;
}

// Takes the short text to show and the detailed reason for the log. It returns false every time,
// so a caller can fail in a single return statement.
bool SaveLoad::refuse(std::string text, const std::string& why) {
    failure_ = std::move(text);
    engine::logError(why);
    return false;
}

bool SaveLoad::Save() { return SaveGame(saveName); }

bool SaveLoad::SaveGame(const std::string& name) {
    if (!canSave) return false;
    const std::string file = withSaveEnding(name);
    const auto path = GetSaveLocation(file);
    if (!path) return refuse("Can't save under this name", "Not saved: '" + file + "' is not a file name");
    std::string stream;
    try {
        // The complete stream exists before the file is touched, so an exception while gathering
        // or encoding can't cost the player the previous save.
        stream = writeLevel(record());
    } catch (const std::exception& e) {
        return refuse("Can't save now", std::string("Not saved: ") + e.what());
    }
    std::string error;
    if (!engine::files::writeFileAtomic(*path, stream, &error))
        return refuse("Saving failed", "Not saved, the last save is kept: " + error);
    failure_.clear();
    ownsSaveFile_ = true;
    engine::logInfo(file + " saved.");
    return true;
}

void SaveLoad::Load() { LoadGame(withSaveEnding(saveName)); }

// The checks go from cheap to deep: name and existence, size limit, format, version, then the
// values against this world. The world is only read.
std::optional<LevelSaveable> SaveLoad::readSave(const std::string& name) {
    const std::string file = withSaveEnding(name);
    const auto path = GetSaveLocation(file);
    if (!path || !engine::files::fileExists(*path)) {
        failure_ = "No save named " + file;
        return std::nullopt;
    }
    const engine::files::ReadResult read = engine::files::readFile(*path, engine::serial::limits::kMaxStreamBytes);
    if (!read.bytes) {
        refuse(kBroken, "The save " + file + " can't be read: " + read.error);
        return std::nullopt;
    }
    LevelSaveable level;
    try {
        level = readLevel(*read.bytes);
    } catch (const FormatError& e) {
        refuse(kBroken, "The save " + file + " is broken: " + e.what());
        return std::nullopt;
    }
    // Versions must be equal, so with SaveVersion 3 both an older 2 and a newer 4 are refused.
    if (level.SaveVersion != SaveVersion) {
        refuse(kVersionRefused, "The save " + file + " has version " + std::to_string(level.SaveVersion) + ", not " +
                                    std::to_string(SaveVersion));
        return std::nullopt;
    }
    if (std::string why = recordRefusal(world(), level); !why.empty()) {
        refuse(kBroken, "The save " + file + " can't be applied: " + why);
        return std::nullopt;
    }
    return level;
}

bool SaveLoad::LoadGame(const std::string& name) {
    std::optional<LevelSaveable> level = readSave(name);
    if (!level) return false;
    failure_.clear();
    if (LoadingScreen) LoadingScreen->setActive(true);
    LoadLevel(std::move(*level));
    // The loaded name becomes the current one, so the next Save writes to the same file. A refused
    // load returned earlier and keeps the old name.
    saveName = withSaveEnding(name);
    ownsSaveFile_ = true;
    return true;
}

}  // namespace save
