#pragma once
// Pictures out: screenshots and rendered test images as PNG files.
#include <filesystem>
#include <string>

#include "engine/core/assets.hpp"

namespace engine {

// PNG bytes of an RGBA8 texture (top row first); empty when the texture holds
// no whole picture.
std::string encodePng(const Texture& texture);
// Writes the PNG through a temporary file, so a failed write leaves no half file.
bool writePng(const std::filesystem::path& path, const Texture& texture, std::string* error = nullptr);

}  // namespace engine
