// Writes bundles as the game's own writer packs a mod into the folder given, as starting corpus
// for the bundle target beside its few hand-made archives: several entries, nested asset paths,
// names with spaces, an empty bundle and entries that compress well.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/bundle.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bundle_seeds FOLDER\n");
        return 2;
    }
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const std::vector<std::pair<std::string, Entries>> bundles = {
        {"empty", {}},
        {"sfx",
         {{"Assets/SFX/Door/DoorOpen1.mp3", "ID3 door"},
          {"Assets/SFX/Door/DoorClose1.mp3", "ID3 door shut"},
          {"Assets/SFX/Music/HaveMercyOnMe(Choir).mp3", std::string(4096, 'm')},
          {"Assets/SFX/Ambient/Room ambience/Fan.mp3", "fan"}}},
        {"gfx",
         {{"Assets/GFX/Items/key1.png", "\x89PNG\r\n\x1a\n"},
          {"Assets/GFX/Map/Textures/wall.jpg", std::string(8192, '\xff')},
          {"Assets/GFX/Menu/back.png", ""}}},
    };
    const std::filesystem::path folder = argv[1];
    for (const auto& [name, entries] : bundles) {
        engine::BundleWriter writer;
        for (const auto& [entry, bytes] : entries) writer.addBytes(entry, bytes);
        std::string error;
        if (!writer.commit(folder / ("writer-" + name), &error)) {
            std::fprintf(stderr, "bundle_seeds: %s: %s\n", name.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
