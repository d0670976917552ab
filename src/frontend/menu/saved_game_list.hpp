#pragma once
// What the saved-games window shows: every save file of the saves folder,
// judged by reading it through the save code.
#include <string>
#include <vector>

namespace engine {
class World;
}
namespace save {
class SavedGamesPort;
}

namespace frontend {

struct SavedGameEntry {
    std::string fileName;   // as in the folder, ".sav" included
    std::string shownName;  // "Save Name: " and the name without ".sav"
    bool usable = false;
    std::string text;  // the save time, or why it can't be loaded
};

struct SavedGameListing {
    bool folderHoldsFiles = false;  // any file at all, saves or not
    std::vector<SavedGameEntry> entries;  // by file name
};

// Lists the lower-case ".sav" files of the saves folder (made when missing),
// sorted by name, each read and judged afresh.
SavedGameListing listSavedGames(const save::SavedGamesPort& saves);

// The file a save name is kept in: ".sav" is added unless the name ends with it.
std::string saveFileName(const std::string& name);

// Whether the world's saves folder holds the file of that save name; false
// without the save code.
bool saveFileExists(engine::World& world, const std::string& name);

}  // namespace frontend
