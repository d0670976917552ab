/*
 * Turns the saves folder into the entries a player can pick from, and maps save names to files.
 * Listing creates the folder, sorts the file names and passes each save to judged, which turns the
 * save code's summary into a usable flag and a line of text. Nothing is cached, so each call reads
 * the folder again.
 */
#include "frontend/menu/saved_game_list.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/text.hpp"
#include "save/api/saved_games.hpp"

namespace frontend {

namespace {

constexpr std::string_view kExtension = ".sav";

std::string withoutExtension(std::string name) {
    // Removes the extension wherever it occurs, not just at the end: "my.savegame.sav" becomes
    // "mygame". Only the shown name is affected; fileName keeps the real one.
    for (std::size_t at; (at = name.find(kExtension)) != std::string::npos;) name.erase(at, kExtension.size());
    return name;
}

SavedGameEntry judged(const save::SavedGamesPort& saves, const std::string& file) {
    // An entry starts as not usable, and only the Usable state changes that.
    SavedGameEntry entry{file, "Save Name: " + withoutExtension(file), false, {}};
    const save::SaveFileSummary summary = saves.summarizeSaveFile(saves.getSavesFolder() / file);
    switch (summary.state) {
    case save::SaveFileSummary::State::Usable:
        entry.usable = true;
        entry.text = summary.saveTime;
        break;
    case save::SaveFileSummary::State::OtherVersion: entry.text = "Save version not compatible"; break;
    case save::SaveFileSummary::State::Broken: entry.text = "Save file is broken"; break;
    }
    return entry;
}

}  // namespace

SavedGameListing listSavedGames(const save::SavedGamesPort& saves) {
    const auto folder = saves.getSavesFolder();
    engine::files::createFolder(folder);
    std::vector<std::string> files = engine::files::listFiles(folder);
    // The platform lists in no order a player could follow.
    std::sort(files.begin(), files.end());
    SavedGameListing listing;
    // Taken before the extension filter, so a folder holding only "notes.txt" gives true with no
    // entries.
    listing.folderHoldsFiles = !files.empty();
    for (const std::string& file : files)
        if (file.ends_with(kExtension)) listing.entries.push_back(judged(saves, file));
    return listing;
}

// The match is case-sensitive: "run1" becomes "run1.sav", but "RUN.SAV" becomes "RUN.SAV.sav".
std::string saveFileName(const std::string& name) { return name.ends_with(kExtension) ? name : name + std::string(kExtension); }

bool saveFileExists(engine::World& world, const std::string& name) {
    const auto* saves = world.find<save::SavedGamesPort>();
    return saves && engine::files::fileExists(saves->getSavesFolder() / saveFileName(name));
}

}  // namespace frontend
