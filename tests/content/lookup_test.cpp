/*
 * Pins down which clip, texture or sprite a name finds in a LoadFiles. GetClip takes the first
 * clip whose name contains the text and GetClp the first whose name equals it. GetTex and
 * GetSprite try for an exact name and fall back to the first that contains it, while
 * GetSpriteFullName stops at the exact name. All of them count capitals, pass over null entries
 * and give null when nothing matches. The tests state the expected entry as an index and compare
 * pointers, so two entries of equal name are told apart.
 */
#include <gtest/gtest.h>

#include "testkit/content/content_fixtures.hpp"

using namespace content;
using fixtures::clip;
using fixtures::texture;

namespace {

using Clips = std::vector<engine::AudioClipPtr>;

TEST(ClipLookup, FirstMatchInListOrder) {
    const Clips fans = {clip("Fan"), clip("FanOff"), clip("FanOn")};
    // An entry can be null, as for a mod clip that could not be read, and the lookups must step
    // over it.
    const Clips modFans = {nullptr, clip("FanOff.mp3"), nullptr, clip("Fan.mp3")};
    const Clips dupes = {clip("Horror1.mp3"), clip("Horror10.mp3"), clip("Horror1.mp3")};
    struct Case {
        const char* what;
        const Clips& clips;
        const char* name;
        int byPart;   // index GetClip finds, -1 for none
        int exactly;  // index GetClp finds, -1 for none
    };
    // Case keeps references to its lists, so they are named here and outlive the table.
    const Clips empty;
    const Clips onlyNone = {nullptr, nullptr};
    const Case cases[] = {
        {"part that is a whole name", fans, "Fan", 0, 0},
        {"longer part", fans, "FanOn", 2, 2},
        {"inner run", fans, "nOf", 1, -1},
        {"capitals count", fans, "fan", -1, -1},
        {"empty part matches the first clip", fans, "", 0, -1},
        {"empty entries are passed over", modFans, "Fan", 1, -1},
        {"mod clips carry their extension", modFans, "Fan.mp3", 3, 3},
        {"empty part skips leading empty entries", modFans, "", 1, -1},
        {"first of equal names", dupes, "Horror1.mp3", 0, 0},
        {"no match", fans, "Rumble", -1, -1},
        {"empty list", empty, "Fan", -1, -1},
        {"only empty entries", onlyNone, "", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Turns -1 into null, which is what both lookups return for no match.
        auto at = [&](int i) { return i < 0 ? nullptr : c.clips[static_cast<std::size_t>(i)]; };
        EXPECT_EQ(LoadFiles::GetClip(c.clips, c.name), at(c.byPart));
        EXPECT_EQ(LoadFiles::GetClp(c.clips, c.name), at(c.exactly));
    }
    // The exact lookup finds "Fan" wherever it stands.
    const Clips fanLast = {clip("FanOff"), clip("FanOn"), clip("Fan")};
    EXPECT_EQ(LoadFiles::GetClp(fanLast, "Fan"), fanLast[2]);
    // By part the same list gives "FanOff", which contains "Fan" and stands first.
    EXPECT_EQ(LoadFiles::GetClip(fanLast, "Fan"), fanLast[0]);
}

class TextureLookup : public ::testing::Test {
protected:
    TextureLookup() {
        // The order matters: a longer name stands before the one it contains, "dirtymetal.jpg" at
        // 1 before "metal.jpg" at 2, so a search by part alone would stop too early. The two
        // decals differ only in size.
        files.SelectedMod.textures = {nullptr,
                                      texture("dirtymetal.jpg", 256, 128),
                                      texture("metal.jpg"),
                                      texture("sprinticon.png"),
                                      texture("decal1.png", 2, 2),
                                      texture("decal1.png", 3, 3),
                                      texture("1499sky_up.jpg"),
                                      texture("sky_up.jpg")};
    }
    engine::TexturePtr at(int i) const {
        return i < 0 ? nullptr : files.SelectedMod.textures[static_cast<std::size_t>(i)];
    }
    engine::World world;
    // Taken from world in its initialiser, so world has to be declared above it.
    LoadFiles& files = world.createObject("ContentOwner").addComponent<LoadFiles>();
};

TEST_F(TextureLookup, ExactNameFirstThenFirstContainingTheName) {
    struct Case {
        const char* name;
        int byPart;    // GetTex and GetSprite
        int fullName;  // GetSpriteFullName
    };
    const Case cases[] = {
        {"metal.jpg", 2, 2},        // not the earlier dirtymetal.jpg
        {"sky_up.jpg", 7, 7},       // not the earlier 1499sky_up.jpg
        {"metal", 1, -1},           // no exact name: the first that contains it
        {"sprint", 3, -1},
        {"decal1.png", 4, 4},       // equal names: the one loaded first
        {"SPRINTICON.PNG", -1, -1}, // capitals count
        {"", 1, -1},                // an empty part matches the first texture
        {"missing.png", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.GetTex(c.name), at(c.byPart));
        auto sprite = files.GetSprite(c.name);
        // A lookup without a match gives a null sprite, so its texture is read only when there is
        // one.
        EXPECT_EQ(sprite ? sprite->texture : nullptr, at(c.byPart));
        auto full = files.GetSpriteFullName(c.name);
        EXPECT_EQ(full ? full->texture : nullptr, at(c.fullName));
    }
}

TEST_F(TextureLookup, SpriteCoversTheWholeTextureFromItsLowerLeftCorner) {
    auto sprite = files.GetSprite("dirtymetal");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "dirtymetal.jpg");
    EXPECT_EQ(sprite->texture, at(1));
    EXPECT_EQ(sprite->x, 0.0f);
    EXPECT_EQ(sprite->y, 0.0f);
    EXPECT_EQ(sprite->width, 256.0f);
    EXPECT_EQ(sprite->height, 128.0f);
    EXPECT_EQ(sprite->pivot.x, 0.0f);
    EXPECT_EQ(sprite->pivot.y, 0.0f);
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
    // Each call makes a sprite of its own; the texture is shared.
    auto again = files.GetSprite("dirtymetal");
    EXPECT_NE(again, sprite);
    EXPECT_EQ(again->texture, sprite->texture);
}

TEST_F(TextureLookup, EmptyListFindsNothing) {
    files.SelectedMod.textures.clear();
    // Even the empty name, which matches any texture by part, finds nothing here.
    EXPECT_FALSE(files.GetTex(""));
    EXPECT_FALSE(files.GetSprite(""));
    EXPECT_FALSE(files.GetSpriteFullName(""));
}

}  // namespace
