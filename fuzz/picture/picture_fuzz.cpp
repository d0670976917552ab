// libFuzzer target for pictures from mods and the repository: the decoder (stb,
// built here with the sanitizers) either refuses the bytes with a reason or
// yields a picture of the size its header claimed, within the pixel cap.
#include <cstdlib>
#include <string_view>

#include "engine/render/image_decode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMaxPixels = 1024 * 1024;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto claimed = engine::readImageSize(bytes);
    auto decoded = engine::decodeImage(bytes, "fuzz.png", kMaxPixels);
    if (!decoded.texture) {
        if (decoded.error.empty()) std::abort();
        return 0;
    }
    const auto& t = *decoded.texture;
    if (!claimed || claimed->width != t.width || claimed->height != t.height) std::abort();
    const auto pixels = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
    if (t.width <= 0 || t.height <= 0 || pixels > kMaxPixels || t.rgba.size() != pixels * 4) std::abort();
    return 0;
}
