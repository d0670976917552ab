#pragma once
// PNG and JPEG pictures from untrusted bytes (mod bundles, downloads, data
// files) into textures. Needs no window or GPU: the headless face uses it too.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/assets.hpp"

namespace engine {

struct ImageDecodeResult {
    TexturePtr texture;  // null when the bytes were refused
    std::string error;   // why, when texture is null
};

struct ImageSize {
    int width = 0;
    int height = 0;
};
// The size a picture's header claims, read without decoding any pixels; none
// for bytes that are no PNG or JPEG picture.
std::optional<ImageSize> readImageSize(std::string_view bytes);

// Decodes to RGBA8 with the top row first. Refuses pictures of more than
// maxPixels pixels before allocating them, as well as empty, truncated or
// unknown data.
ImageDecodeResult decodeImage(std::string_view bytes, std::string name, std::size_t maxPixels = 8192 * 8192);

}  // namespace engine
