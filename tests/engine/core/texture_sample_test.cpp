#include <gtest/gtest.h>

#include <string>

#include "engine/core/texture_sample.hpp"

using namespace engine;

namespace {

// Two by two: the stored top row is red then green, the bottom row blue then clear.
Texture fourPixels() {
    Texture t;
    t.name = "four";
    t.width = 2;
    t.height = 2;
    t.rgba = {255, 0, 0, 255, 0, 255, 0, 255,  //
              0, 0, 255, 255, 0, 0, 0, 0};
    return t;
}

TEST(TextureSample, PixelCentresBlendsAndEdgesWithVUpFromTheBottom) {
    const Texture t = fourPixels();
    struct Case {
        float u, v;
        Color expected;
    };
    const Case cases[] = {
        {0.25f, 0.75f, {1, 0, 0, 1}},            // top left pixel's centre
        {0.75f, 0.25f, {0, 0, 0, 0}},            // bottom right
        {0.25f, 0.25f, {0, 0, 1, 1}},            // bottom left
        {0.5f, 0.75f, {0.5f, 0.5f, 0, 1}},       // between red and green
        {0.75f, 0.5f, {0, 0.5f, 0, 0.5f}},       // between green and clear
        {0.5f, 0.5f, {0.25f, 0.25f, 0.25f, 0.75f}},
        {-3.0f, 9.0f, {1, 0, 0, 1}},             // far outside: the corner pixel goes on
        {0.0f, 0.75f, {1, 0, 0, 1}},             // the left edge is the edge pixel, not a blend with nothing
    };
    for (const Case& c : cases) {
        const Color got = sampleBilinear(t, c.u, c.v);
        EXPECT_NEAR(got.r, c.expected.r, 1e-3f) << c.u << "," << c.v;
        EXPECT_NEAR(got.g, c.expected.g, 1e-3f) << c.u << "," << c.v;
        EXPECT_NEAR(got.b, c.expected.b, 1e-3f) << c.u << "," << c.v;
        EXPECT_NEAR(got.a, c.expected.a, 1e-3f) << c.u << "," << c.v;
    }
}

TEST(TextureSample, PixelsThatDoNotMatchTheSizeAreNotReadAndSaySo) {
    Texture t = fourPixels();
    std::string error;
    EXPECT_TRUE(readablePixels(t, &error));
    t.rgba.resize(8);
    EXPECT_FALSE(readablePixels(t, &error));
    EXPECT_EQ(error, "Texture 'four' is not readable: 8 bytes for 2x2 pixels");
    EXPECT_EQ(sampleBilinear(t, 0.25f, 0.75f), Color::clear());
    Texture empty;
    EXPECT_FALSE(readablePixels(empty, nullptr));
    EXPECT_EQ(sampleBilinear(empty, 0.5f, 0.5f), Color::clear());
}

}  // namespace
