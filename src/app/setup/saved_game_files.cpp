/*
 * Finds the saves folder below the data folder and reads one save file's bytes into a summary.
 */
#include "app/setup/saved_game_files.hpp"

#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "save/records/save_file_summary.hpp"

namespace app {

std::filesystem::path SavedGameFiles::getSavesFolder() const { return engine::DataFolder::path() / "saves"; }

save::SaveFileSummary SavedGameFiles::summarizeSaveFile(const std::filesystem::path& file) const {
    const engine::files::ReadResult read = engine::files::readFile(file);
    // An unreadable file gives a default summary, and the read's reason is dropped.
    if (!read.bytes) return {};
    return save::summarizeSaveStream(*read.bytes);
}

}  // namespace app
