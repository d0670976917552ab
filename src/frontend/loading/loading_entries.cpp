/*
 * Builds the loading screen's slides and computes their pictures in memory instead of reading
 * image files. Each slide is filled by position in the field order of ZEVLoadingScreenData, with
 * archivePicture supplying a 128 by 128 texture where there is a picture. No state is kept between
 * calls, and the same numbers give the same pixels.
 */
#include "frontend/loading/loading_entries.hpp"

#include <cmath>
#include <memory>
#include <string>

namespace frontend {

namespace {

// A dim archive photograph: a dark figure in a vignette over grain, drawn from
// a few numbers so that every slide gets a picture of its own.
engine::SpritePtr archivePicture(const std::string& name, float figureWidth, float figureHeight, std::uint32_t grainSeed) {
    constexpr int kSize = 128;
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->width = kSize;
    t->height = kSize;
    t->rgba.reserve(kSize * kSize * 4);
    std::uint32_t grain = grainSeed;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
            const float vignette = 1.0f - std::min(1.0f, std::sqrt(u * u + v * v) * 1.4f);
            // v grows with the row, so the figure widens along the picture: with a width of 0.12
            // the half-width is 0.03 at v = -0.35 and nearly 0.126 at v = 0.45.
            const bool figure = std::fabs(u) < figureWidth * (0.6f + v) && v > -figureHeight && v < 0.45f;
            // The top five bits of the grain are 0 to 31 and add 0 to 93, so the sum can come
            // close to 273; the clamp below keeps it within a byte.
            float level = 60.0f + 120.0f * vignette + static_cast<float>(grain >> 27) * 3.0f;
            if (figure) level *= 0.25f;
            const auto c = static_cast<std::uint8_t>(std::min(255.0f, level));
            t->rgba.insert(t->rgba.end(), {c, c, static_cast<std::uint8_t>(c * 0.92f), 255});
        }
    return engine::makeSprite(t, {0.0f, 0.0f}, 100.0f);
}

}  // namespace

std::vector<ZEVLoadingScreenData> builtinLoadingEntries() {
    std::vector<ZEVLoadingScreenData> entries;
    entries.push_back({"ZEV-173",
                       {"A statue of concrete and rebar, sprayed with paint.",
                        "It moves only while nobody looks at it, and faster than the eye.",
                        "Keep it in sight. Blink when you must, never for long."},
                       archivePicture("loading_statue.png", 0.12f, 0.35f, 17u),
                       6.0f, {-300, 0}, {1, 1}, false});
    // The negative y matters: with x above 250 it makes the slideshow move the text panel to its
    // second position.
    entries.push_back({"ZEV-106",
                       {"An old man who walks through walls and floors as if they were mist.",
                        "Everything he touches corrodes."},
                       archivePicture("loading_old_man.png", 0.1f, 0.4f, 106u),
                       6.0f, {300, -20}, {1, 1}, true});
    entries.push_back({"ZEV-914",
                       {"A machine of gears, belts and pulleys that refines whatever is put into it.",
                        "The finer the setting, the stranger the result."},
                       archivePicture("loading_machine.png", 0.3f, 0.3f, 914u),
                       6.0f, {-300, 0}, {1, 1}, false});
    // Without descriptions this entry takes its line from chooseProphecy; without a picture it
    // leaves the text panel where the previous slide put it.
    entries.push_back({"ZEV-990", {}, nullptr, 3.0f, {-300, 0}, {1, 1}, true});
    return entries;
}

}  // namespace frontend
