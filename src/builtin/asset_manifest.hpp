#pragma once
// Which generated files make up the built-in clips and pictures, and where they
// lie in the content folder. The generator tool writes exactly these files and
// the loader reads exactly these, so the two cannot drift apart.
#include <string>
#include <string_view>
#include <vector>

namespace builtin {

// One built-in clip: the sound slot it fills, its path below the content
// folder without extension ("SFX/Door/DoorOpen1") and the name lookups compare.
struct ClipAsset {
    std::string slot;
    std::string path;
    std::string name;
};

// Every entry of every sound slot in table order, then one or more clips of
// our own for each slot a mod never fills, so every slot sounds.
const std::vector<ClipAsset>& clipAssets();
// Every picture path a mod may replace, in load order ("GFX/map/metal.jpg").
const std::vector<std::string>& textureAssets();

// The file a path is stored in.
std::string clipFile(std::string_view path);
std::string textureFile(std::string_view path);
// What lookups compare: a clip's last path piece (music tracks keep a file
// extension, so that "096." tells the track "096" from "096Angered"); a
// picture's file name with its extension.
std::string clipName(std::string_view slot, std::string_view path);
std::string textureName(std::string_view path);

}  // namespace builtin
