#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "save/records/save_records.hpp"

// Records with known values, built exactly as tests/save/dotnet/SavePeer.cs builds them,
// so that either side can check a file the other wrote.
namespace save::fixtures {

// A saved game with every member set.
LevelSaveable makeSave(int objects, int slots, int soldiers);
// A map-editor template: only the level objects and the editor's grid positions.
LevelSaveable makeTemplate();
// Nulls beside empties, empty strings apart and side by side, long and non-ASCII strings, null
// runs of every length class, extreme numbers.
LevelSaveable makeEdge();

// By the names SavePeer.cs knows: "save" (12 objects, 6 slots, 3 soldiers), "level" (300, 40,
// 10: the benchmark's full level), "template", "edge".
LevelSaveable make(std::string_view name);

// The fixtures kept as golden files, with the extension their kind of file has.
struct GoldenFixture {
    std::string name;
    std::string extension;
};
const std::vector<GoldenFixture>& goldenFixtures();

}  // namespace save::fixtures
