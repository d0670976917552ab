#pragma once
#include "save/api/saved_games.hpp"

namespace app {

// The save files of the data folder, read through the save records' reader.
class SavedGameFiles : public save::SavedGamesPort {
public:
    std::filesystem::path getSavesFolder() const override;
    save::SaveFileSummary summarizeSaveFile(const std::filesystem::path& file) const override;
};

}  // namespace app
