/*
 * Checks the ordered list of texture paths for a mod's graphics bundle, and then what reading such
 * a bundle does to the texture list, the materials and the scene. The fixture supplies an empty
 * sfx bundle, because a reset reads the sounds first and goes on to gfx afterwards. Textures are
 * found by file name alone, so order decides between files of the same name in different folders.
 * Unlike sound slots, textures that are missing or refused leave no gap in the list.
 */
#include <gtest/gtest.h>

#include <map>

#include "testkit/content/content_fixtures.hpp"
#include "content/lookup/texture_paths.hpp"
#include "engine/platform/log.hpp"

using namespace content;
using fixtures::Entries;

namespace {

// One run of neighbouring paths in the list; first and last are given relative to folder.
struct ExpectedFolder {
    const char* folder;
    std::size_t count;
    const char* first;
    const char* last;
};

// The layout of a mod's graphics bundle, folder by folder in load order.
const ExpectedFolder kExpectedFolders[] = {
    {"GFX/", 55, "294panel.jpg", "sprinticon.png"},
    {"GFX/895pics/", 6, "pic1.jpg", "pic6.jpg"},
    {"GFX/map/", 139, "079-monitor-screen.jpg", "zimmerframe1.jpg"},
    {"GFX/map/dimension1499/", 3, "grit1.jpg", "grit3.jpg"},
    {"GFX/map/forest/", 5, "forest1h.png", "forest4h.png"},
    {"GFX/map/sky/", 10, "1499sky_back.jpg", "sky_up.jpg"},
    {"GFX/menu/achievements/", 38, "Achv008.jpg", "achvlocked.jpg"},
    {"GFX/menu/", 8, "173back.jpg", "zevtext.jpg"},
    {"GFX/navigator/", 5, "batterymeter.png", "roomborder3.png"},
    {"GFX/npcs/", 57, "035.jpg", "zombie.jpg"},
    {"GFX/items/1025/", 6, "1025_0.jpg", "1025_5.jpg"},
    {"GFX/items/Battery/", 6, "Battery 18V.jpg", "Strange Battery.jpg"},
    {"GFX/items/Syringe/", 2, "inv.png", "syringe.png"},
    {"GFX/items/1048/", 20, "1048_1.jpg", "1048_20.jpg"},
    {"GFX/items/", 161, "1723051.jpg", "wallet_tex.jpg"},
    {"GFX/screens/", 9, "012.jpg", "Nordy.jpg"},
};

TEST(TexturePathTable, FoldersInLoadOrder) {
    const auto& paths = modTexturePaths();
    // The 16 folder counts add up to 530, so a path added to the list needs a change both here and
    // in its folder's row.
    ASSERT_EQ(paths.size(), 530u);
    // Start of the current folder's run. GFX/ covers 0 to 54, GFX/895pics/ 55 to 60, and GFX/map/
    // begins at 61.
    std::size_t at = 0;
    for (const ExpectedFolder& want : kExpectedFolders) {
        SCOPED_TRACE(want.folder);
        // Keeps the indexing below within the list; for the last folder 521 + 9 is exactly 530.
        ASSERT_LE(at + want.count, paths.size());
        EXPECT_EQ(paths[at], std::string(want.folder) + want.first);
        EXPECT_EQ(paths[at + want.count - 1], std::string(want.folder) + want.last);
        for (std::size_t i = at; i < at + want.count; ++i) {
            std::string rest = paths[i].substr(std::string(want.folder).size());
            // rfind with position 0 can match only at the very start, which makes it a prefix
            // test.
            EXPECT_EQ(paths[i].rfind(want.folder, 0), 0u) << paths[i];
            // The prefix test is not enough, since GFX/ begins every path here. GFX/map/x.jpg
            // would pass as part of GFX/, but the remaining map/x.jpg still has a slash and is
            // rejected.
            EXPECT_EQ(rest.find('/'), std::string::npos) << paths[i];
        }
        at += want.count;
    }
    EXPECT_EQ(at, paths.size());
}

TEST(TexturePathTable, SeriesAndSharedNames) {
    const auto& paths = modTexturePaths();
    // A path that is not found gives the list's size. Two absent paths would differ by 0, which
    // none of the checks below accepts.
    auto indexOf = [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
    // A series stands in its place in the folder's order.
    EXPECT_EQ(indexOf("GFX/decal2.png") - indexOf("GFX/decal19.png"), 1);
    EXPECT_EQ(indexOf("GFX/decal427.png") - indexOf("GFX/decal4.png"), 1);
    EXPECT_EQ(indexOf("GFX/map/zev-012_3.jpg") - indexOf("GFX/map/zev-012_0.jpg"), 3);
    // Number order, with 20 last. Sorted as text, 1048_20 would follow 1048_2 and stand only 12
    // places after 1048_1.
    EXPECT_EQ(indexOf("GFX/items/1048/1048_20.jpg") - indexOf("GFX/items/1048/1048_1.jpg"), 19);
    EXPECT_EQ(indexOf("GFX/map/forest/forest2h.png") - indexOf("GFX/map/forest/forest2Ch.png"), 1);

    std::map<std::string, int> uses;
    // Counts file names without their folders, the form in which materials and GetTex refer to
    // textures.
    for (const std::string& p : paths) ++uses[p.substr(p.rfind('/') + 1)];
    std::map<std::string, int> shared;
    for (auto& [name, n] : uses)
        if (n > 1) shared[name] = n;
    // The comparison is exact, so a newly shared name fails here too. It matters because a later
    // file of the same name takes over the materials of an earlier one.
    EXPECT_EQ(shared, (std::map<std::string, int>{{"circuit.jpg", 2},
                                                  {"containment_doors.jpg", 2},
                                                  {"crtrec.jpg", 2},
                                                  {"decal1.png", 2},
                                                  {"decal4.png", 2},
                                                  {"keyboard.jpg", 2},
                                                  {"metal.jpg", 2},
                                                  {"misc.jpg", 2},
                                                  {"papertexture.jpg", 3},
                                                  {"red.jpg", 2}}));
}

// ---- filling from a mod's graphics bundle

engine::MaterialPtr material(const std::string& name, const engine::TexturePtr& builtIn) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    // The starting texture lets a test tell a material that was left alone from one that was
    // dressed anew.
    m->mainTexture = builtIn;
    return m;
}

std::vector<std::string> namesOf(const std::vector<engine::TexturePtr>& textures) {
    std::vector<std::string> out;
    // A null texture is shown as a visible entry, so it can neither vanish from a comparison nor
    // be dereferenced.
    for (auto& t : textures) out.push_back(t ? t->name : "<none>");
    return out;
}

class TextureFill : public ::testing::Test {
protected:
    TextureFill() {
        // The scene that is requested once the graphics are read; its empty body lets the change
        // of scene happen without building anything.
        content.world.registerScene("RoomsLoadMod", [](engine::World&) {});
        sandbox.writeBundle("sfx", {});
    }
    // Reads the mod and lets the frame end, when a requested scene loads.
    void readMod() {
        content.files.ResetModSounds();
        content.finishReading();
    }

    fixtures::ModSandbox sandbox;
    fixtures::ContentWorld content;
    // Refers into content and so must be declared after it.
    std::vector<engine::TexturePtr>& textures = content.files.SelectedMod.textures;
    engine::QuietStderr quiet;
};

TEST_F(TextureFill, OneTextureRetexturesTheMaterialsOfItsExactName) {
    auto builtIn = fixtures::texture("builtin.jpg");
    auto doorA = material("doorA", builtIn), doorB = material("doorB", builtIn);
    auto noExtension = material("noExtension", builtIn), wood = material("wood", builtIn);
    // The keys are compared whole, extension included: Door01.jpg dresses doorA and doorB, while
    // Door01 keeps its old texture.
    content.files.materials = {{"Door01.jpg", {doorA, doorB}}, {"Door01", {noExtension}}, {"wood.jpg", {wood}}};
    textures = {builtIn};
    sandbox.writeBundle("gfx", {{"Assets/GFX/map/Door01.jpg", fixtures::pngBytes(8, 4)},
                                {"Assets/GFX/map/NotInTheList.jpg", fixtures::pngBytes()}});

    readMod();

    // What the list held before stays ahead of the mod's textures.
    EXPECT_EQ(namesOf(textures), (std::vector<std::string>{"builtin.jpg", "Door01.jpg"}));
    // The mod's picture is 8 by 4, so the width shows that its own pixels were read.
    EXPECT_EQ(textures[1]->width, 8);
    EXPECT_EQ(doorA->mainTexture, textures[1]);
    EXPECT_EQ(doorB->mainTexture, textures[1]);
    EXPECT_EQ(noExtension->mainTexture, builtIn);
    EXPECT_EQ(wood->mainTexture, builtIn);
    EXPECT_TRUE(content.files.notLoadedBundles.empty());
    EXPECT_EQ(content.world.sceneName(), "RoomsLoadMod");
}

TEST_F(TextureFill, SharedNamesListInPathOrderAndTheLastOneDressesMaterials) {
    auto decal = material("decal", nullptr);
    content.files.materials = {{"decal1.png", {decal}}};
    // The archive lists the map file first, yet GFX/ precedes GFX/map/ in the path list, so the
    // picture of width 2 must come out at index 0.
    sandbox.writeBundle("gfx", {{"Assets/GFX/map/decal1.png", fixtures::pngBytes(3, 3)},
                                {"Assets/GFX/decal1.png", fixtures::pngBytes(2, 2)},
                                {"Assets/GFX/items/Battery/Battery 18V.jpg", fixtures::pngBytes()}});

    readMod();

    EXPECT_EQ(namesOf(textures), (std::vector<std::string>{"decal1.png", "decal1.png", "Battery 18V.jpg"}));
    EXPECT_EQ(textures[0]->width, 2);
    EXPECT_EQ(decal->mainTexture, textures[1]);
    // GetTex returns the first texture of that name, whereas the material above wears the last.
    EXPECT_EQ(content.files.GetTex("decal1.png"), textures[0]);
}

TEST_F(TextureFill, EveryPathIsReadInLoadOrder) {
    Entries entries;
    for (const std::string& path : modTexturePaths()) entries.emplace_back("Assets/" + path, fixtures::pngBytes(1, 1));
    sandbox.writeBundle("gfx", entries);

    readMod();

    ASSERT_EQ(textures.size(), modTexturePaths().size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const std::string& path = modTexturePaths()[i];
        EXPECT_EQ(textures[i]->name, path.substr(path.rfind('/') + 1));
    }
}

TEST_F(TextureFill, EmptyBundleChangesNothingButStillMovesOn) {
    auto builtIn = fixtures::texture("Door01.jpg");
    auto door = material("door", builtIn);
    content.files.materials = {{"Door01.jpg", {door}}};
    textures = {builtIn};
    sandbox.writeBundle("gfx", {});

    readMod();

    // No null entries are added for the 530 absent files.
    EXPECT_EQ(textures, (std::vector<engine::TexturePtr>{builtIn}));
    EXPECT_EQ(door->mainTexture, builtIn);
    EXPECT_EQ(content.world.sceneName(), "RoomsLoadMod");
}

TEST_F(TextureFill, BadPicturesAndBadBundlesAreRefusedAndLogged) {
    {
        sandbox.writeBundle("gfx", {{"Assets/GFX/BlinkIcon.png", "not a picture"},
                                    {"Assets/GFX/sprinticon.png", fixtures::pngBytes()}});
        // The inner block ends this capture before the second one below begins.
        engine::LogCapture log;
        readMod();
        EXPECT_TRUE(log.contains("Mod texture Assets/GFX/BlinkIcon.png skipped"));
        EXPECT_EQ(namesOf(textures), (std::vector<std::string>{"sprinticon.png"}));
    }
    // Drops sprinticon.png from the first part, which would otherwise break the check for an empty
    // list.
    textures.clear();
    sandbox.writeRaw("gfx", "\x89PNG but no archive");
    engine::LogCapture log;
    content.files.ResetModSounds();
    content.finishReading();
    EXPECT_TRUE(log.contains("Mod 'testmod': the gfx bundle cannot be read:"));
    // The empty sfx bundle was read successfully, so only gfx is listed.
    EXPECT_EQ(content.files.notLoadedBundles, (std::vector<std::string>{"gfx"}));
    EXPECT_TRUE(textures.empty());
    EXPECT_FALSE(content.files.readingBundle());
    // A graphics bundle that cannot be read requests no scene, while an empty but readable one
    // does.
    EXPECT_EQ(content.world.pendingScene(), "");
}

}  // namespace
