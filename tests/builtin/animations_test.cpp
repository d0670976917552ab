// animations.json is read strictly: clips and controllers come out as
// described, anything malformed or unplayable is refused with a reason naming
// the clip, part and key, and a door naming a controller that is not there
// stops the content from loading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/setup/open_lists.hpp"
#include "builtin/animations/animation_description.hpp"
#include "builtin/builtin_set.hpp"
#include "builtin/content_folder.hpp"

namespace builtin {
namespace {

// Reads one clip and one controller that use each kind of key and check that the values arrive in
// the engine's own types.
TEST(Animations, ClipsAndControllersAreReadAsDescribed) {
    std::string error;
    auto set = parseAnimationFile(R"({
        "clips": [{"name": "Walk", "length": 1.2, "loop": true, "speed": 2,
                   "parts": [{"part": "Body/Leg", "position": [[0, [0, 1, 0]], [1.2, [0, 2, 0]]],
                              "rotation": [[0.6, [0, 90, 0]]], "scale": [[0, [1, 1, 1]]]}],
                   "events": [{"time": 0.3, "method": "Step"}, {"time": 0.9, "method": "Step"}]}],
        "controllers": [{"name": "Guard", "entry": "Walking", "entryTime": 0.5,
                         "states": [{"name": "Walking", "clip": "Walk"}]}]})",
                                  &error);
    // Fatal, because the set is dereferenced from here on.
    ASSERT_TRUE(set) << error;
    engine::AnimationClipPtr walk = set->clip("Walk");
    ASSERT_TRUE(walk);
    // Exact comparison works because 1.2 from the text has to end as the same float as the
    // literal.
    EXPECT_EQ(walk->length, 1.2f);
    EXPECT_EQ(walk->wrapMode, engine::WrapMode::Loop);
    EXPECT_EQ(walk->speed, 2);
    ASSERT_EQ(walk->tracks.size(), 1u);
    EXPECT_EQ(walk->tracks[0].path, "Body/Leg");
    // This second key lies at 1.2 s, the clip's very length, so a key on the end still counts as
    // within the clip.
    EXPECT_EQ(walk->tracks[0].position[1].value, (engine::Vec3{0, 2, 0}));
    // The file gives rotations as Euler degrees and the track holds quaternions. Comparing the
    // angle between them allows for rounding.
    EXPECT_NEAR(engine::angleBetween(walk->tracks[0].rotation[0].value, engine::Quat::euler(0, 90, 0)), 0, 1e-3f);
    ASSERT_EQ(walk->events.size(), 2u);
    EXPECT_EQ(walk->events[1].method, "Step");
    engine::AnimatorControllerPtr guard = set->controller("Guard");
    ASSERT_TRUE(guard);
    // Compares pointers: the state must share the clip that the set hands out, not hold a copy of
    // it.
    EXPECT_EQ(guard->entry()->clip, walk);
    EXPECT_EQ(guard->entryTime, 0.5f);
}

// Each case breaks one rule and expects a fragment of the message, so the wording around it is
// free to change.
TEST(Animations, MalformedClipsAndControllersAreRefusedWithTheirReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Keys and events are numbered from 1 in the messages. 1e39 is a valid JSON number but exceeds
    // the largest float, about 3.4e38. Key times must rise strictly, so two keys at 0.5 are
    // refused, and a key at 2 s falls outside a clip of 1 s.
    const Case cases[] = {
        {R"([1])", "not a JSON object"},
        {R"({"clips": [{"name": "Wave"}]})", "clip Wave: has no length"},
        {R"({"clips": [{"name": "Wave", "length": -1}]})", "clip Wave: the length is not a positive number of seconds"},
        {R"({"clips": [{"length": 1}]})", "a clip has no name"},
        {R"({"clips": [{"name": "Wave", "length": 1, "parts": [{"part": "Arm", "position": [[0, 1, 2]]}]}]})",
         "clip Wave: part 'Arm': position key 1: is not [time, [x, y, z]]"},
        {R"({"clips": [{"name": "Wave", "length": 1, "parts": [{"part": "Arm", "scale": [[0, [1e39, 1, 1]]]}]}]})",
         "scale key 1: is out of range"},
        {R"({"clips": [{"name": "Wave", "length": 1, "parts": [{"part": "Arm", "position": [[0, [0, 0, 0]], [2, [1, 0, 0]]]}]}]})",
         "clip Wave: part 'Arm' position key 2: time is not within the clip"},
        {R"({"clips": [{"name": "Wave", "length": 1, "parts": [{"part": "Arm", "rotation": [[0.5, [0, 0, 0]], [0.5, [0, 9, 0]]]}]}]})",
         "rotation key 2: time does not come after the key before"},
        {R"({"clips": [{"name": "Wave", "length": 1, "events": [{"time": 0.5}]}]})", "event 1 at 0.50 s names no method"},
        {R"({"clips": [{"name": "Wave", "length": 1, "events": [{"time": 0.5, "method": 7}]}]})", "method is not text"},
        {R"({"clips": [{"name": "Wave", "length": 1}, {"name": "Wave", "length": 2}]})", "clip Wave: is described twice"},
        {R"({"controllers": [{"name": "Guard", "states": [{"name": "Idle", "clip": "Idle"}]}]})",
         "controller Guard: state 'Idle' names clip 'Idle', which is not described"},
        {R"({"clips": [{"name": "Idle", "length": 1}],
             "controllers": [{"name": "Guard", "entry": "Walk", "states": [{"name": "Idle", "clip": "Idle"}]}]})",
         "the entry state 'Walk' is not one of its states"},
        {R"({"clips": [{"name": "Idle", "length": 1}], "controllers": [{"name": "Guard", "entryTime": 2}]})",
         "controller Guard: entryTime is out of range"},
    };
    for (const Case& c : cases) {
        // All cases run through the same two checks, so the trace is what tells which text failed.
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(parseAnimationFile(c.json, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Loads a copy of the real content with its animations replaced. Each case describes the
// controller that the one before lacked, so the load gets further and stops at the next missing
// name: first the devices in the rooms, then the door list.
TEST(Animations, ADoorWhoseControllerIsNotDescribedStopsTheLoad) {
    namespace fs = std::filesystem;
    struct Case {
        const char* animations;
        const char* error;
    };
    const Case cases[] = {
        {R"({"clips": [], "controllers": []})",
         "1_light.json: room room2elevator: a device's doors need controller 'ElevatorDoorPrefab' in animations.json"},
        {R"({"clips": [{"name": "Slide", "length": 1}],
             "controllers": [{"name": "ElevatorDoorPrefab", "states": [{"name": "Door1Open", "clip": "Slide"}]}]})",
         "4_passages.json: room checkpoint1: a device's doors need controller 'Door1' in animations.json"},
        {R"({"clips": [{"name": "Slide", "length": 1}],
             "controllers": [{"name": "ElevatorDoorPrefab", "states": [{"name": "Door1Open", "clip": "Slide"}]},
                             {"name": "Door1", "states": [{"name": "Door1Open", "clip": "Slide"}]}]})",
         "doors.json: door Door2Prefab names controller 'Door2', which animations.json does not describe"},
    };
    for (const Case& c : cases) {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Clearing the folder first removes anything left under the same id.
        const fs::path folder = fs::temp_directory_path() / ("facility-animations-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        // The copy below creates only the last folder of its target path, so the parent has to
        // exist first.
        fs::create_directories(folder);
        std::string found;
        const auto content = contentFolder(&found);
        ASSERT_TRUE(content) << found;
        fs::copy(*content / "assets", folder / "assets", fs::copy_options::recursive);
        // Opening the stream empties the copied file, and the temporary closes at the end of the
        // statement, so the new text is on disk before the load reads it.
        std::ofstream(folder / "assets" / "animations.json") << c.animations;
        // A new set for each case, so nothing from an earlier refused load can carry over.
        BuiltinSet set;
        std::string error;
        EXPECT_FALSE(set.load(app::descriptionBuilders(), folder, false, &error));
        // Compared whole, so this also fixes which missing controller is reported first. Renaming
        // these rooms, doors or controllers in the content means changing the cases too.
        EXPECT_EQ(error, c.error);
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace builtin
