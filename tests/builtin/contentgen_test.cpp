// The generator of the built-in pictures and clips: the same path always
// gives the same file, signs carry readable text, and each family of sounds
// has its own shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "builtin/asset_manifest.hpp"
#include "contentgen/generate.hpp"
#include "contentgen/paint_job.hpp"
#include "contentgen/sound_families.hpp"
#include "contentgen/texture_styles.hpp"
#include "engine/core/engine.hpp"
#include "items/document_names.hpp"
#include "items/item_script.hpp"
#include "testkit/builtin/builtin_fixture.hpp"

namespace contentgen {
namespace {

// Paints pictures and synthesises clips from the rule files in the assets folder, then measures
// the pixels and samples instead of comparing them with stored files. One generator, loaded on
// first use, serves the whole file, and the tests only ask it for textures, clips and rules. The
// helpers turn a picture into a few numbers: the share of ink in a box, the share of the middle
// that differs from the backdrop, and a count of colours. Thresholds on those numbers leave room
// to retune a style without touching the tests. The last test leaves the shared rules aside and
// parses short JSON texts of its own.
const Generator& generator() {
    static Generator g;
    // Initialising a static from a lambda runs the load once per process, however many tests call
    // this. A failed load is therefore reported once, in the test that asked first, and is not
    // tried again.
    static bool loaded = [] {
        std::string error;
        // Without the variable the assets are looked for under the current directory.
        const char* source = std::getenv("FACILITY_SOURCE_DIR");
        bool ok = g.load(std::string(source ? source : ".") + "/assets", defaultFontFile(), &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    (void)loaded;
    return g;
}

TEST(ContentGenerator, TheSamePathAlwaysGivesTheSameFile) {
    for (const char* path : {"GFX/map/concrete.jpg", "GFX/map/label173.jpg", "GFX/items/doc173.jpg"}) {
        // Two separate calls are compared, so state carried over from one picture to the next
        // would show as a difference.
        engine::Texture a = generator().texture(path), b = generator().texture(path);
        EXPECT_EQ(a.rgba, b.rgba) << path;
    }
    for (const char* path : {"SFX/Step/Step1", "SFX/Door/DoorOpen1", "SFX/Music/Menu"})
        EXPECT_EQ(generator().clip(path).samples, generator().clip(path).samples) << path;
    // Pictures of one rule still differ from each other.
    EXPECT_NE(generator().texture("GFX/map/label008.jpg").rgba, generator().texture("GFX/map/label012.jpg").rgba);
    EXPECT_NE(generator().clip("SFX/Step/Step1").samples, generator().clip("SFX/Step/Step2").samples);
}

// Share of the pixels in a box that are much darker than the picture's paper:
// by default the pixel at the middle of its top tenth.
double inkIn(const engine::Texture& t, int x0, int y0, int x1, int y1, engine::Vec2 paperAt = {-1, -1}) {
    // Brightness is the plain mean of red, green and blue; pixels lie row by row, four bytes each.
    // Coordinates are not checked, so callers keep their boxes inside the picture.
    auto grey = [&](int x, int y) {
        std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
        return (t.rgba[i] + t.rgba[i + 1] + t.rgba[i + 2]) / 3;
    };
    // A negative x is the mark for "no point given".
    const int paper = paperAt.x < 0 ? grey(t.width / 2, t.height / 10)
                                    : grey(static_cast<int>(paperAt.x), static_cast<int>(paperAt.y));
    // The right and bottom edges of the box are excluded. With paper at 230, a pixel counts as ink
    // below 150. The box must not be empty, or the share would be 0 divided by 0.
    int ink = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n)
            if (grey(x, y) < paper - 80) ++ink;
    return static_cast<double>(ink) / n;
}

TEST(ContentGenerator, SignsCarryTheirLabelAcrossTheirMiddle) {
    TextureRule rule;
    rule.style = "sign";
    rule.base = {0.9f, 0.9f, 0.85f, 1};
    rule.ink = {0.05f, 0.05f, 0.05f, 1};
    rule.width = 256;
    rule.height = 128;
    // Both signs come from the same rule and arguments except for the text, so the ink that one
    // has and the other lacks is the label.
    Canvas blank = paintTexture(rule, 1, {}, generator().font);
    Canvas labelled = paintTexture(rule, 1, {"ZEV-173"}, generator().font);
    engine::Texture a = blank.toTexture("a"), b = labelled.toTexture("b");
    // The box is 176 by 48, or 8448 pixels: the blank sign may have at most 84 dark ones, the
    // labelled sign needs at least 1014.
    EXPECT_LT(inkIn(a, 40, 40, 216, 88), 0.01);
    EXPECT_GT(inkIn(b, 40, 40, 216, 88), 0.12) << "no text across the sign";
    // The label is drawn from the rule's text with the picture's own number.
    EXPECT_EQ(expandText("ZEV-{digits}", "GFX/map/label173.jpg"), "ZEV-173");
    EXPECT_EQ(expandText("{tail}", "GFX/items/INVkey1.jpg"), "key1");
    EXPECT_EQ(expandText("{upper}", "GFX/screens/drL.jpg"), "DRL");
}

TEST(ContentGenerator, EveryDocumentIsPaperWithWritingBelowItsHeading) {
    for (std::string_view name : items::kDocumentPictures) {
        // Pictures whose names begin with "1025_" are kept in a folder of their own, and the
        // generator is asked by full path.
        const std::string folder = name.starts_with("1025_") ? "GFX/items/1025/" : "GFX/items/";
        SCOPED_TRACE(std::string(name));
        const engine::Texture page = generator().texture(folder + std::string(name));
        ASSERT_GT(page.width, 0);
        EXPECT_GE(page.width, 256) << "large enough to read in the viewer at two thirds";
        // Ink in the heading, then in the lines of the body, and the margins clean.
        const engine::Vec2 corner{2, 2};
        // Paper is taken from the corner because the default point, a tenth of the way down, falls
        // inside this heading box, which runs from a twelfth to a fifth of the height. A letter
        // there would be taken for the paper.
        EXPECT_GT(inkIn(page, page.width / 8, page.height / 12, page.width * 7 / 8, page.height / 5, corner), 0.04);
        EXPECT_GT(inkIn(page, page.width / 12, page.height / 4, page.width * 3 / 4, page.height / 2, corner), 0.03);
        // The strip is the left margin over the full height, 10 columns wide on a page of 256.
        EXPECT_LT(inkIn(page, 0, 0, page.width / 24, page.height, corner), 0.01);
    }
}

TEST(ContentGenerator, TheHandIconsAreHandsOnNothing) {
    // The fourth byte of a pixel is its alpha.
    auto alpha = [](const engine::Texture& t, int x, int y) {
        return t.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4 + 3];
    };
    // A pixel counts as covered when it is more than half opaque, so the soft edge of the outline
    // is split between hand and background.
    auto covered = [&](const engine::Texture& t) {
        int n = 0;
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x) n += alpha(t, x, y) > 128;
        return static_cast<double>(n) / (t.width * t.height);
    };
    struct Case {
        const char* path;
        int solidX, solidY;  // a point inside the hand
        int clearX, clearY;  // a gap the hand's shape leaves
    };
    // The open hand: the palm, and between the index finger and the thumb.
    // The picking hand: the ball at its fingertips, and above the finger.
    for (const Case& c : {Case{"GFX/handsymbol.png", 32, 44, 10, 16}, Case{"GFX/handsymbol2.png", 10, 30, 12, 8}}) {
        const engine::Texture t = generator().texture(c.path);
        // The probe points below are fixed coordinates up to 63, so the test stops here if the
        // width is another one.
        ASSERT_EQ(t.width, 64) << c.path;
        // No frame and no box: see-through at every corner and along the top.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{2, 2}, std::pair{61, 2}})
            EXPECT_EQ(alpha(t, x, y), 0) << c.path << " at " << x << "," << y;
        // Both probes ask for the extreme values, 255 and 0, so a point on a softened edge would
        // fail; keep them well inside the shape or the gap when the drawing changes.
        EXPECT_EQ(alpha(t, c.solidX, c.solidY), 255) << c.path;
        EXPECT_EQ(alpha(t, c.clearX, c.clearY), 0) << c.path;
        EXPECT_GT(covered(t), 0.2) << c.path;
        EXPECT_LT(covered(t), 0.6) << c.path;
    }
}

// What tells a picture of a thing from a blank or a word on a plate: the
// object stands out of the backdrop in the middle, shaded over many tones.
struct PictureLook {
    double middleCover = 0;  // share of the middle half unlike the corner's backdrop
    std::size_t tones = 0;   // distinct colours, a little coarsened
};

PictureLook lookOf(const engine::Texture& t) {
    auto px = [&](int x, int y) {
        return &t.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4];
    };
    // One pixel in from the corner stands for the whole backdrop, so the measure only means
    // something for pictures whose corner shows it.
    const std::uint8_t* corner = px(1, 1);
    PictureLook look;
    int unlike = 0, n = 0;
    for (int y = t.height / 4; y < t.height * 3 / 4; ++y)
        for (int x = t.width / 4; x < t.width * 3 / 4; ++x, ++n) {
            const std::uint8_t* p = px(x, y);
            // The differences of the three channels are added up. A grey of 180 against a backdrop
            // of 200 gives exactly 60 and does not count; 179 gives 63 and does.
            unlike += std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 60;
        }
    look.middleCover = static_cast<double>(unlike) / n;
    std::set<int> tones;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const std::uint8_t* p = px(x, y);
            // Keeping the top four bits of each channel packs a colour into 12 bits: (0x12, 0x34,
            // 0x56) becomes 0x135. Slight noise mostly falls into one tone, so a flat picture
            // stays low.
            tones.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    look.tones = tones.size();
    return look;
}

// Goes from a bare file name back to its full path; the first match wins and an empty string means
// there is none.
std::string pathOf(std::string_view pictureName) {
    for (const std::string& path : builtin::textureAssets())
        if (builtin::textureName(path) == pictureName) return path;
    return {};
}

TEST(ContentGenerator, EveryItemsIconIsAPictureOfTheThingItself) {
    const builtin::BuiltinSet& set = builtin::testing::templatesOnly();
    engine::World world;
    std::set<std::string> icons;
    // The item is read from the template's prototype, so nothing has to be placed in the world.
    // Templates without an item script or an icon are passed over.
    for (const engine::TemplatePtr& t : set.items())
        if (auto* item = world.prototypeOf(t).getComponent<items::ItemScript>(); item && !item->img.empty()) icons.insert(item->img);
    // Guards the loop below, which would pass without checking anything if no icons were found.
    ASSERT_GT(icons.size(), 30u);
    for (const std::string& icon : icons) {
        SCOPED_TRACE(icon);
        const std::string path = pathOf(icon);
        ASSERT_FALSE(path.empty()) << "no such picture";
        const TextureRule* rule = generator().textures.find(path);
        // Has to stop the test, since the next check reads the rule's style.
        ASSERT_TRUE(rule);
        // The severed hands are drawn as the hand icons are.
        EXPECT_TRUE(itemPainters().count(rule->style) || rule->style == "hand") << "drawn as a " << rule->style << ", not as a thing";
        const PictureLook look = lookOf(generator().texture(path));
        EXPECT_GT(look.middleCover, 0.1) << "nothing stands in the middle";
        EXPECT_GT(look.tones, 12u) << "flat: no shading";
    }
    // Each level's card in its own colour.
    std::set<std::vector<std::uint8_t>> cards;
    for (int level = 1; level <= 5; ++level) {
        const engine::Texture t = generator().texture("GFX/items/INVkey" + std::to_string(level) + ".jpg");
        // Samples column 5, five eighths of the way down: row 160 of a picture 256 high. The
        // pointer reaches into `t`, which is why the texture is held in a variable.
        const std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(t.height) * 5 / 8 * static_cast<std::size_t>(t.width) + 5) * 4];
        // Dropping five bits leaves eight steps per channel, so 200 becomes 6 and 40 becomes 1.
        // Cards that differ by a mere shade can fall together and fail the count.
        cards.insert({static_cast<std::uint8_t>(p[0] >> 5), static_cast<std::uint8_t>(p[1] >> 5), static_cast<std::uint8_t>(p[2] >> 5)});
    }
    EXPECT_EQ(cards.size(), 5u);
}

TEST(ContentGenerator, EveryAchievementHasAMedalOfItsOwnAndTheLockedOneAPadlock) {
    std::set<std::vector<std::uint8_t>> medals;
    int count = 0;
    for (const std::string& path : builtin::textureAssets()) {
        if (!path.starts_with("GFX/menu/achievements/")) continue;
        SCOPED_TRACE(path);
        ++count;
        const TextureRule* rule = generator().textures.find(path);
        ASSERT_TRUE(rule);
        // The locked picture sits in the same folder, so it is counted with the medals and is the
        // one exception in style.
        EXPECT_EQ(rule->style, path.ends_with("achvlocked.jpg") ? "padlock" : "emblem");
        const engine::Texture t = generator().texture(path);
        const PictureLook look = lookOf(t);
        EXPECT_GT(look.middleCover, 0.5) << "no medal";
        EXPECT_GT(look.tones, 12u) << "flat: no shading";
        medals.insert(t.rgba);
    }
    // This number and the next include the padlock; a picture added to the folder means raising
    // both.
    EXPECT_EQ(count, 38);
    EXPECT_EQ(medals.size(), 38u) << "two achievements share a picture";
}

TEST(ContentGenerator, EachFamilyOfSoundsHasItsOwnShape) {
    struct Case {
        const char* path;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"SFX/Step/Step1", 0.1f, 0.35f},
        {"SFX/Step/RunMetal1", 0.1f, 0.3f},
        {"SFX/Door/DoorOpen1", 0.8f, 2.0f},
        {"SFX/Door/BigDoorClose1", 2.0f, 3.5f},
        {"SFX/Alarm/Alarm", 2.5f, 5.0f},
        {"SFX/Ambient/Zone1/Ambient1", 3.0f, 6.0f},
        {"SFX/Music/HeavyContainment", 5.0f, 12.0f},
        {"SFX/Room/Intro/Guard/Conversation1a", 0.5f, 2.5f},
        {"SFX/Interact/Button", 0.1f, 0.5f},
        {"SFX/Character/D9341/Heartbeat", 0.5f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::AudioClip clip = generator().clip(c.path);
        EXPECT_EQ(clip.frequency, kSampleRate);
        EXPECT_GE(clip.length(), c.minSeconds);
        EXPECT_LE(clip.length(), c.maxSeconds);
        // The peak is the largest distance from zero on either side.
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f) << "silent";
        EXPECT_LE(peak, 1.0f) << "clipped";
    }
    // A step is over almost at once; a drone holds its level to the end.
    auto energyShare = [](const engine::AudioClip& clip, float fromSeconds) {
        double all = 0, late = 0;
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
            double e = clip.samples[i] * clip.samples[i];
            all += e;
            // A sample's index divided by the rate is its time in seconds.
            if (static_cast<float>(i) / clip.frequency >= fromSeconds) late += e;
        }
        // A clip of pure silence gives 0 divided by 0, which is not a number and fails either
        // comparison below.
        return late / all;
    };
    EXPECT_LT(energyShare(generator().clip("SFX/Step/Step1"), 0.08f), 0.2);
    // A perfectly even drone of 6 seconds would have half its energy after the third second, and
    // one of 5 seconds 0.4, so 0.3 allows some fading.
    EXPECT_GT(energyShare(generator().clip("SFX/Music/HeavyContainment"), 3.0f), 0.3);
    // Opening and closing sound different.
    EXPECT_NE(generator().clip("SFX/Door/DoorOpen1").samples, generator().clip("SFX/Door/DoorClose1").samples);
}

TEST(ContentGenerator, MalformedRulesAreRefusedAndTheFirstMatchWins) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case textures[] = {
        {R"({"rules": [{"match": "x"}]})", "no style"},
        {R"({"rules": [{"style": "marble"}]})", "unknown style"},
        {R"({"rules": [{"style": "solid", "base": "#12345"}]})", "base"},
        {R"({"rules": [{"style": "solid", "size": [4096, 8]}]})", "size"},
        {R"({"rules": 3})", "list of rules"},
    };
    for (const Case& c : textures) {
        std::string error;
        EXPECT_FALSE(parseTextureRules(c.json, &error)) << c.json;
        // Only a fragment of the message is required, so the rest of its wording may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    const Case sounds[] = {
        {R"({"rules": [{"family": "opera"}]})", "unknown family"},
        {R"({"rules": [{"family": "step", "length": 100}]})", "length"},
        {R"({"rules": [{"match": 5, "family": "step"}]})", "match"},
    };
    for (const Case& c : sounds) {
        std::string error;
        EXPECT_FALSE(parseSoundRules(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    auto rules = parseSoundRules(R"({"rules": [{"match": "Step/Run", "family": "step", "variant": "run"},
        {"match": "Step/", "family": "step"}, {"family": "stinger"}]})",
                                 &error);
    ASSERT_TRUE(rules) << error;
    // This path contains both "Step/Run" and "Step/", and gets the variant because the narrower
    // rule is listed first. In the opposite order it would come back empty.
    EXPECT_EQ(rules->find("SFX/Step/Run3")->variant, "run");
    EXPECT_EQ(rules->find("SFX/Step/Step3")->variant, "");
    // The last rule has no match text and so takes whatever the earlier ones left; placed first it
    // would hide them.
    EXPECT_EQ(rules->find("SFX/Horror/Horror1")->family, "stinger");
}

}  // namespace
}  // namespace contentgen
