// The built-in clips and pictures as the game reaches them: through the
// content owner's sound catalogue, its texture lookups and its material
// registry, after the built-in set has configured it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "builtin/asset_manifest.hpp"
#include "testkit/builtin/builtin_fixture.hpp"
#include "content/lookup/builtin_content.hpp"
#include "content/lookup/load_files.hpp"
#include "content/lookup/sound_slots.hpp"
#include "content/lookup/texture_paths.hpp"
#include "content/mods/mod_bundle_read.hpp"
#include "engine/core/engine.hpp"

namespace builtin {
namespace {

// Each test starts from a new world in which the built-in set has been poured into a
// BuiltinContent, and a LoadFiles component has then been configured from it. The tests read that
// component's sound slots, textures and materials and compare them with the manifest and the path
// lists. Those lists are the source of most expectations, so a new asset is covered without
// editing a test; only the search names and the floor and door names are written out by hand.
// SetUp has to fill the content before it configures the owner.
class BuiltinContentSet : public ::testing::Test {
protected:
    void SetUp() override {
        const BuiltinSet& set = testing::withAssets();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with an owner that was not configured. The message reads front() only when the
        // check fails, which is when the list has an entry.
        ASSERT_TRUE(set.assets().problems().empty()) << set.assets().problems().front();
        set.addTo(content);
        owner = &world.createObject("OriginalGame").addComponent<content::LoadFiles>();
        owner->original = true;
        content.configure(*owner);
    }
    const content::GameModSounds& sounds() const { return owner->SelectedMod.sounds; }

    engine::World world;
    content::BuiltinContent content;
    // Points to the component inside `world` and is not deleted here; it stays null until SetUp
    // has added the component.
    content::LoadFiles* owner = nullptr;
};

TEST_F(BuiltinContentSet, EverySoundSlotHoldsAClipForEachOfItsPathsInOrder) {
    for (const content::SoundSlot& slot : content::soundSlots()) {
        SCOPED_TRACE(std::string(slot.name));
        std::vector<std::string> expected;
        // The names are collected in manifest order, so the comparison below checks the order of a
        // slot's clips as well as which clips they are.
        for (const ClipAsset& asset : clipAssets())
            if (asset.slot == slot.name) expected.push_back(asset.name);
        // Slots a mod never fills still sound with the built-in set.
        ASSERT_FALSE(expected.empty());
        // A slot is reached through a pointer to member: `single` when it holds one clip,
        // otherwise `list`. Only the one that applies may be dereferenced.
        if (slot.single) {
            ASSERT_EQ(expected.size(), 1u);
            const engine::AudioClipPtr& clip = sounds().*slot.single;
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->name, expected[0]);
            EXPECT_GT(clip->length(), 0.05f);
        } else {
            const auto& list = sounds().*slot.list;
            // The sizes must agree before the loop, because it indexes `expected` by positions
            // taken from `list`.
            ASSERT_EQ(list.size(), expected.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                ASSERT_TRUE(list[i]) << i;
                EXPECT_EQ(list[i]->name, expected[i]);
                EXPECT_GT(list[i]->length(), 0.05f) << list[i]->name;
            }
        }
    }
}

TEST_F(BuiltinContentSet, ClipsAnswerTheNamesTheGameSearchesFor) {
    using List = std::vector<engine::AudioClipPtr> content::GameModSounds::*;
    struct Search {
        List slot;
        const char* part;
        bool whole;  // the game compares the whole name
    };
    // The fan clips show why both kinds of search are listed: the whole name "Fan" must give
    // exactly that clip, although "FanOn" and "FanOff" in the same slot contain it too.
    const Search searches[] = {
        {&content::GameModSounds::AlarmSFX, "Alarm", true},
        {&content::GameModSounds::RoomAmbience, "Fan", true},
        {&content::GameModSounds::RoomAmbience, "FanOn", false},
        {&content::GameModSounds::RoomAmbience, "FanOff", false},
        {&content::GameModSounds::Alarm2SFX, "Alarm2_8", false},
        {&content::GameModSounds::HorrorSFX, "Horror15", false},
        {&content::GameModSounds::HorrorSFX, "Horror7", false},
        {&content::GameModSounds::PocketDimensionSFX, "Rumble", false},
        {&content::GameModSounds::PocketDimensionSFX, "Exit", false},
        {&content::GameModSounds::PAOnOff, "on", true},
        {&content::GameModSounds::PAOnOff, "off", true},
        {&content::GameModSounds::PAScripted, "scripted6", false},
        {&content::GameModSounds::GuardConversations, "Conversation4b", false},
        {&content::GameModSounds::ZEV970, "Corpse", false},
        {&content::GameModSounds::DamageSFX, "Damage1", false},
        {&content::GameModSounds::WoodenDoorSFX, "Budge", false},
        {&content::GameModSounds::Music, "096.", false},
        {&content::GameModSounds::Music, "Intro", false},
        {&content::GameModSounds::ZEV008, "KillScientist2", false},
        {&content::GameModSounds::mtfAnnouncmentSFX, "Announc173Contain", false},
        {&content::GameModSounds::ZEV1123, "Officer3", false},
    };
    for (const Search& s : searches) {
        SCOPED_TRACE(s.part);
        const auto& list = sounds().*s.slot;
        engine::AudioClipPtr found =
            s.whole ? content::LoadFiles::GetClp(list, s.part) : content::LoadFiles::GetClip(list, s.part);
        ASSERT_TRUE(found);
        // A search by part may return whichever clip contains the text, so only a whole-name
        // search pins the name down.
        if (s.whole) {
            EXPECT_EQ(found->name, s.part);
        }
    }
}

TEST_F(BuiltinContentSet, EveryPictureIsFoundByItsFileName) {
    // Two paths may end in the same file name; the set looks each name up once, while the count at
    // the end compares against the paths themselves.
    std::set<std::string> names;
    for (const std::string& path : content::modTexturePaths()) names.insert(textureName(path));
    for (const std::string& name : names) {
        engine::TexturePtr t = owner->GetTex(name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->name, name);
        EXPECT_GT(t->width, 0);
        EXPECT_EQ(t->rgba.size(), static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height) * 4);
    }
    EXPECT_EQ(owner->SelectedMod.textures.size(), content::modTexturePaths().size());
}

TEST_F(BuiltinContentSet, AModReplacingEveryClipAndPictureAtTheirSizesFitsTheDefaultAllowanceTwice) {
    // Clips are gathered by address, so one shared by several slots is counted once; the pictures
    // below are treated alike.
    std::set<const engine::AudioClip*> clips;
    for (const content::SoundSlot& slot : content::soundSlots()) {
        if (slot.single) {
            clips.insert((sounds().*slot.single).get());
        } else {
            for (const auto& clip : sounds().*slot.list) clips.insert(clip.get());
        }
    }
    std::set<const engine::Texture*> pictures;
    for (const std::string& path : content::modTexturePaths()) pictures.insert(owner->GetTex(textureName(path)).get());
    std::size_t decoded = 0;  // counted as a mod's assets are: float samples and RGBA pixels
    for (const engine::AudioClip* clip : clips) decoded += clip ? clip->samples.size() * sizeof(float) : 0;
    for (const engine::Texture* picture : pictures) decoded += picture ? picture->rgba.size() : 0;
    EXPECT_GT(decoded, 0u);
    // Twice the decoded size must still fit: a set of 100 MiB would need a limit of at least 200
    // MiB.
    EXPECT_LE(2 * decoded, content::ModDecodeLimits{}.maxDecodedBytes) << decoded / (1 << 20) << " MiB";
}

TEST_F(BuiltinContentSet, SurfacesAreRegisteredByTheirPictureAndShowIt) {
    std::set<std::string> registered;
    for (const content::GameTextures& record : owner->materials) {
        // A record without materials would pass the inner loop unchecked, so it is refused first.
        ASSERT_FALSE(record.materials.empty()) << record.textureName;
        for (const engine::MaterialPtr& m : record.materials) {
            ASSERT_TRUE(m->mainTexture) << record.textureName;
            EXPECT_EQ(m->mainTexture->name, record.textureName);
        }
        registered.insert(record.textureName);
    }
    // Floors whose names the footsteps listen for, and the doors.
    for (const char* name :
         {"dirtymetal.jpg", "rockmoss.jpg", "tilefloor.jpg", "Door01.jpg", "Door02.jpg", "label173.jpg"})
        EXPECT_TRUE(registered.contains(name)) << name;
}

}  // namespace
}  // namespace builtin
