/*
 * Checks that a texture's byte buffer matches its dimensions, then reads blended colours from it
 * at normalised coordinates. Sampling runs the check first and only then indexes the buffer. Rows
 * are counted from the bottom here and flipped where a pixel is fetched.
 */
#include "engine/core/texture_sample.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

bool readablePixels(const Texture& texture, std::string* error) {
    // Widening before multiplying keeps large dimensions from overflowing int; a zero or negative
    // dimension gives 0.
    const std::size_t expected = texture.width > 0 && texture.height > 0
                                     ? static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4
                                     : 0;
    // The test for 0 rejects a texture without area even though its empty buffer would match.
    if (expected != 0 && texture.rgba.size() == expected) return true;
    if (error)
        *error = "Texture '" + texture.name + "' is not readable: " + std::to_string(texture.rgba.size()) +
                 " bytes for " + std::to_string(texture.width) + "x" + std::to_string(texture.height) + " pixels";
    return false;
}

namespace {

Color pixel(const Texture& t, int x, int yFromBottom) {
    x = std::clamp(x, 0, t.width - 1);
    const int row = t.height - 1 - std::clamp(yFromBottom, 0, t.height - 1);  // stored top row first
    const std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color mix(Color a, Color b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace

Color sampleBilinear(const Texture& texture, float u, float v) {
    if (!readablePixels(texture, nullptr) || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
    // Pixel centres sit at half-pixel positions.
    const float x = u * static_cast<float>(texture.width) - 0.5f;
    const float y = v * static_cast<float>(texture.height) - 0.5f;
    const float x0 = std::floor(x), y0 = std::floor(y);
    // Clamping before the cast keeps far-off coordinates within int range, where the conversion
    // would otherwise be undefined.
    const int ix = static_cast<int>(std::clamp(x0, -1.0f, static_cast<float>(texture.width)));
    const int iy = static_cast<int>(std::clamp(y0, -1.0f, static_cast<float>(texture.height)));
    // At width 2, u = 0.5 gives x = 0.5, so pixels 0 and 1 weigh half each.
    const float fx = x - x0, fy = y - y0;
    const Color bottom = mix(pixel(texture, ix, iy), pixel(texture, ix + 1, iy), fx);
    const Color top = mix(pixel(texture, ix, iy + 1), pixel(texture, ix + 1, iy + 1), fx);
    return mix(bottom, top, fy);
}

}  // namespace engine
