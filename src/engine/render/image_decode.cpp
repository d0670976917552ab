/*
 * Bytes pass the emptiness and length tests, then the JPEG table walk, then a header read for the
 * size limit, and only then a full decode. The table walk has to come before both stb calls, since
 * each of them parses the data. A refusal comes back as a value: an empty optional, or a null
 * texture with a reason.
 */
#include "engine/render/image_decode.hpp"

#include <climits>
#include <memory>

#include <stb/stb_image.h>

#include "engine/render/jpeg_tables.hpp"

namespace engine {

std::optional<ImageSize> readImageSize(std::string_view bytes) {
    // stb takes the length as an int, so a longer buffer is turned away before the casts below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX) || !jpegHuffmanTablesFit(bytes))
        return std::nullopt;
    ImageSize size;
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &size.width, &size.height, &channels))
        return std::nullopt;
    return size;
}

ImageDecodeResult decodeImage(std::string_view bytes, std::string name, std::size_t maxPixels) {
    ImageDecodeResult out;
    auto refuse = [&](std::string why) {
        out.error = "Picture '" + name + "' " + why;
        return out;
    };
    if (bytes.empty()) return refuse("is empty");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return refuse("is too large to read");
    if (!jpegHuffmanTablesFit(bytes)) return refuse("is a damaged JPEG picture (a Huffman table of more than 256 codes)");
    auto claimed = readImageSize(bytes);
    if (!claimed) return refuse(std::string("is not a PNG or JPEG picture (") + stbi_failure_reason() + ")");
    int width = claimed->width, height = claimed->height, channels = 0;
    // Besides refusing empty pictures, this keeps the division by height below from dividing by
    // zero. Dividing the limit rather than multiplying the sides cannot overflow: with maxPixels
    // 100 and height 30, the widest picture let through is 3.
    if (width <= 0 || height <= 0) return refuse("has no pixels");
    // Checked before decoding, so a header that claims a huge size costs nothing.
    if (static_cast<std::size_t>(width) > maxPixels / static_cast<std::size_t>(height))
        return refuse("is too large (" + std::to_string(width) + "x" + std::to_string(height) + " pixels)");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // The 4 makes stb deliver RGBA whatever the file holds; channels receives the file's own count
    // and goes unused.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels, 4), stbi_image_free);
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
