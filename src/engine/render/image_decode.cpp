#include "engine/render/image_decode.hpp"

#include <climits>
#include <memory>

#include <stb/stb_image.h>

namespace engine {

ImageDecodeResult decodeImage(std::string_view bytes, std::string name, std::size_t maxPixels) {
    ImageDecodeResult out;
    auto refuse = [&](std::string why) {
        out.error = "Picture '" + name + "' " + why;
        return out;
    };
    if (bytes.empty()) return refuse("is empty");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return refuse("is too large to read");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());

    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return refuse(std::string("is not a PNG or JPEG picture (") + stbi_failure_reason() + ")");
    if (width <= 0 || height <= 0) return refuse("has no pixels");
    // Checked before decoding, so a header that claims a huge size costs nothing.
    if (static_cast<std::size_t>(width) > maxPixels / static_cast<std::size_t>(height))
        return refuse("is too large (" + std::to_string(width) + "x" + std::to_string(height) + " pixels)");

    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                     stbi_image_free);
    if (!pixels) return refuse(std::string("could not be decoded (") + stbi_failure_reason() + ")");

    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    texture->rgba.assign(pixels.get(), pixels.get() + size);
    out.texture = std::move(texture);
    return out;
}

}  // namespace engine
