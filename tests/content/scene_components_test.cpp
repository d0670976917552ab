/*
 * Checks a component that picks a clip from the selected mod's sound lists by its kind and name,
 * gives it to the audio source on its object, or to a door through a port, and then removes
 * itself. The fixture fills the lists and provides the door port. Each test sets up a speaker,
 * runs one frame, in which all the work happens, and then looks at the source and, where it
 * matters, at the door and whether the component is gone.
 */
#include <gtest/gtest.h>

#include "testkit/content/content_fixtures.hpp"
#include "devices/api/door_siren_port.hpp"
#include "content/lookup/load_sound.hpp"
#include "engine/audio/audio_source.hpp"

using namespace content;

namespace {

// 8000 samples at 8000 per second last one second, so a clip started in the single frame a test
// runs is still playing when it is checked.
engine::AudioClipPtr secondLong(std::string name) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = std::move(name);
    c->frequency = 8000;
    c->samples.assign(8000, 0.25f);
    return c;
}

// Stand-in for the door record.
struct TestDoor : engine::Component {
    engine::AudioClipPtr siren;
};
struct TestDoorPort : DoorSirenPort {
    // The result tells whether the object had a door at all; without one the siren goes nowhere.
    bool setSiren(engine::GameObject& o, engine::AudioClipPtr siren) const override {
        auto* door = o.getComponent<TestDoor>();
        if (door) door->siren = std::move(siren);
        return door != nullptr;
    }
};

class SoundLoader : public ::testing::Test {
protected:
    SoundLoader() {
        world.provide<DoorSirenPort>(std::make_shared<TestDoorPort>());
        GameModSounds& s = files.SelectedMod.sounds;
        // The order matters: MenuBreath stands before Menu, and Alarm3 before Alarm, so a search
        // for the shorter name shows that the first clip containing it wins. The null entry has to
        // be skipped.
        s.Music = {nullptr, secondLong("MenuBreath"), secondLong("Menu"), secondLong("Intro")};
        s.RoomAmbience = {secondLong("Fan"), secondLong("FanOff")};
        s.AlarmSFX = {secondLong("Alarm3"), secondLong("Alarm"), secondLong("Alarm4")};
        s.PocketDimensionSFX = {secondLong("Exit"), secondLong("Rumble")};
        s.LockRoomSiren = secondLong("LockroomSiren");
    }

    struct Speaker {
        engine::GameObject& object;
        // Dangles once a frame has run, because the component removes itself. Tests ask the object
        // for a LoadSound instead of using this reference.
        LoadSound& loader;
        engine::AudioSource& source;
    };
    Speaker speaker(LoadSoundKind kind, std::string name, engine::AudioClipPtr sceneClip = nullptr) {
        auto& object = world.createObject("Speaker");
        auto& source = object.addComponent<engine::AudioSource>();
        source.setClip(std::move(sceneClip));
        auto& loader = object.addComponent<LoadSound>();
        // Kind and name are set after the component is added, so it must not read them before its
        // first frame.
        loader.type = kind;
        loader.name = std::move(name);
        return {object, loader, source};
    }
    const GameModSounds& sounds() const { return files.SelectedMod.sounds; }

    engine::World world;
    // Refers into world and so must be declared after it.
    LoadFiles& files = world.createObject("ContentOwner").addComponent<LoadFiles>();
};

TEST_F(SoundLoader, PlaysTheClipOfItsKindAndRemovesItself) {
    struct Case {
        LoadSoundKind kind;
        const char* name;
        std::string clip;  // empty: the source is left without a clip
    };
    // Names match as any part of a clip's name: "Off" finds FanOff. ZEV106Rumble is an exception
    // that goes by name alone: it plays Rumble even for a checkpoint or for kind 0, which
    // otherwise plays nothing.
    const Case cases[] = {
        {LoadSoundKind::Music, "Menu", "MenuBreath"},
        {LoadSoundKind::Music, "Intro", "Intro"},
        {LoadSoundKind::RoomAmbience, "Fan", "Fan"},
        {LoadSoundKind::RoomAmbience, "Off", "FanOff"},
        {LoadSoundKind::Alarm, "Alarm", "Alarm3"},
        {LoadSoundKind::Alarm, "Horror", ""},
        {LoadSoundKind::Checkpoint, "ZEV106Rumble", "Rumble"},
        {static_cast<LoadSoundKind>(0), "ZEV106Rumble", "Rumble"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = speaker(c.kind, c.name, secondLong("SceneClip"));
        // Every case gets a door, to show that the siren stays unset, even for the checkpoint kind
        // when the name is ZEV106Rumble.
        auto& door = s.object.addComponent<TestDoor>();
        world.runFrames(1);
        if (c.clip.empty()) {
            // A kind with a list but no match takes away the scene's clip; it does not keep it.
            EXPECT_FALSE(s.source.clip());
        } else {
            ASSERT_TRUE(s.source.clip());
            EXPECT_EQ(s.source.clip()->name, c.clip);
            EXPECT_TRUE(s.source.isPlaying());
        }
        EXPECT_FALSE(door.siren);
        EXPECT_FALSE(s.object.getComponent<LoadSound>());
    }
}

TEST_F(SoundLoader, CheckpointGivesTheDoorItsSirenAndPlaysNothing) {
    auto s = speaker(LoadSoundKind::Checkpoint, "Anything", secondLong("SceneClip"));
    auto& door = s.object.addComponent<TestDoor>();
    world.runFrames(1);
    // Compares pointers: the door shares the mod's clip and gets no copy.
    EXPECT_EQ(door.siren, sounds().LockRoomSiren);
    // The source is left as the scene had it, neither cleared nor started.
    EXPECT_EQ(s.source.clip()->name, "SceneClip");
    EXPECT_FALSE(s.source.isPlaying());
    EXPECT_FALSE(s.object.getComponent<LoadSound>());
}

TEST_F(SoundLoader, NoKindDoesNothingButLeave) {
    // "Menu" would match in the music list, but without a kind no list is searched, so the scene's
    // clip stays.
    auto s = speaker(static_cast<LoadSoundKind>(0), "Menu", secondLong("SceneClip"));
    world.runFrames(1);
    EXPECT_EQ(s.source.clip()->name, "SceneClip");
    EXPECT_FALSE(s.source.isPlaying());
    EXPECT_FALSE(s.object.getComponent<LoadSound>());
}

TEST_F(SoundLoader, PlainAlarmIsFoundWhateverItsExtension) {
    // Only the exact name Alarm counts, with or without an extension: Alarm3, Alarms and the
    // lower-case alarm are all passed over. The speaker's own name is left empty.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Alarm3", "Alarm", "Alarm4"}, "Alarm"},
        {{"Alarm.mp3", "Alarm3.mp3", "Alarm4.mp3"}, "Alarm.mp3"},
        {{"Alarm.ogg", "Alarm3.ogg"}, "Alarm.ogg"},
        {{"Alarm.mp3", "Alarm.ogg"}, "Alarm.ogg"},  // every match plays in turn: the last stays
        {{"Alarm3.mp3", "Alarms.mp3", "alarm.mp3"}, ""},
    };
    for (auto& [names, want] : cases) {
        SCOPED_TRACE(want);
        files.SelectedMod.sounds.AlarmSFX.clear();
        for (auto& n : names) files.SelectedMod.sounds.AlarmSFX.push_back(secondLong(n));
        // A null in front of each list checks that the search goes on past it.
        files.SelectedMod.sounds.AlarmSFX.insert(files.SelectedMod.sounds.AlarmSFX.begin(), nullptr);
        auto s = speaker(LoadSoundKind::Alarm1, "", secondLong("SceneClip"));
        world.runFrames(1);
        // Without a match this kind keeps the scene's clip and stays silent, unlike the Alarm
        // kind, which clears it.
        EXPECT_EQ(s.source.clip()->name, want.empty() ? "SceneClip" : want);
        EXPECT_EQ(s.source.isPlaying(), !want.empty());
    }
}

}  // namespace
