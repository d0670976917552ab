/*
 * Encodes a texture to PNG in memory first and only then writes the file, so a picture that cannot
 * be encoded never touches the disk.
 */
#include "engine/render/image_encode.hpp"

#include <climits>

#include <stb/stb_image_write.h>

#include "engine/platform/files.hpp"

namespace engine {

std::string encodePng(const Texture& texture) {
    std::string out;
    // The row stride passed below is width * 4 as an int, hence the bound of INT_MAX / 4.
    if (texture.width <= 0 || texture.height <= 0 || texture.width > INT_MAX / 4) return out;
    if (texture.rgba.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4)
        return out;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // Pieces already appended are dropped on failure, so callers can take empty as the failure
    // sign.
    if (!stbi_write_png_to_func(append, &out, texture.width, texture.height, 4, texture.rgba.data(), texture.width * 4))
        out.clear();
    return out;
}

bool writePng(const std::filesystem::path& path, const Texture& texture, std::string* error) {
    std::string bytes = encodePng(texture);
    if (bytes.empty()) {
        if (error) *error = "texture '" + texture.name + "' holds no whole picture";
        return false;
    }
    return files::writeFileAtomic(path, bytes, error);
}

}  // namespace engine
