#pragma once
// Small generated stand-ins for the game's content: tiny clips and pictures,
// mod folders with bundles, and a world that holds a content owner.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/lookup/load_files.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/world.hpp"

namespace fixtures {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string wavBytes();
std::string oggBytes();
std::string pngBytes(int width = 2, int height = 2);

engine::AudioClipPtr clip(std::string name);
engine::TexturePtr texture(std::string name, int width = 4, int height = 4);

// A data folder of its own with one mod folder in it; the previous data folder comes back afterwards.
class ModSandbox {
public:
    explicit ModSandbox(std::string mod = "testmod");
    ~ModSandbox();
    ModSandbox(const ModSandbox&) = delete;
    ModSandbox& operator=(const ModSandbox&) = delete;

    const std::string& mod() const { return mod_; }
    fs::path modFolder() const;
    // Writes the mod's bundle ("sfx" or "gfx") holding these entries.
    void writeBundle(const std::string& bundle, const Entries& entries) const;
    void writeRaw(const std::string& bundle, const std::string& bytes) const;
    std::string readRaw(const std::string& bundle) const;

private:
    std::string mod_;
    fs::path root_;
    fs::path previous_;
};

// A world with the content owner on an object of its own, reading the sandbox's mod.
struct ContentWorld {
    ContentWorld();
    // Frames until the bundles asked for are read (each arrives at the start of
    // the frame after it was asked for).
    void finishReading();
    engine::World world;
    content::LoadFiles& files;
};

}  // namespace fixtures
