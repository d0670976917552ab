// The game's achievements: what grants each is the granting code's; the
// names, descriptions and pictures are the registry's.
#include <string>

#include "content/mods/achievement_service_ids.hpp"
#include "frontend/achievements/achievements.hpp"

namespace frontend {

// Pairs the rows with the platform ids by index and returns the list by value, so the caller owns
// a fresh copy. The order decides the menu's cells: index 0 is the first cell of page 1, and index
// 29, the last, is the third cell of page 4. The sprites stay null until createAchievements fills
// them in from the picture names.
std::vector<AchievementsList> builtinAchievements() {
    struct Row {
        // Compared exactly with the id of a grant. An id changed here no longer matches the one in
        // a loaded game's list, and its cell would show as locked.
        const char* id;
        const char* picture;
        const char* name;
        const char* description;
    };
    // The rows stand in text order of the ids, not in number order: "1123" comes before "148", and
    // the worded ids follow the digits. A row put in the middle moves the later rows on to the
    // next platform id, so the new platform id must go in at the same index.
    static constexpr Row kRows[] = {
        {"008", "Achv008.jpg", "Aerosolized", "Be cut by the glass of the infection room."},
        {"012", "Achv012.jpg", "Unfinished Composition", "Find the unfinished score."},
        {"035", "Achv035.jpg", "Mask of Many Faces", "Meet the mask in its chamber."},
        {"049", "Achv049.jpg", "The Cure", "Be found by the plague doctor."},
        {"055", "Achv055.jpg", "Unknown", "Reach an ending."},
        {"079", "Achv079.jpg", "Old AI", "Talk to the old computer."},
        {"096", "Achv096.jpg", "Shy Guy", "Look at what must not be seen."},
        {"106", "Achv106.jpg", "The Old Man", "Meet the old creature."},
        {"1025", "Achv1025.jpg", "Encyclopedia of Diseases", "Read the book of diseases."},
        {"1048", "Achv1048.jpg", "Builder Bear", "Meet the little bear."},
        {"1123", "Achv1123.jpg", "Atrocity Skull", "Live through the skull's memory."},
        {"148", "Achv148.jpg", "Telekill", "Pick up the telekill ingot."},
        {"1499", "Achv1499.jpg", "Other Dimension", "Put on the mask that leads elsewhere."},
        {"205", "Achv205.jpg", "Shadow Lamps", "See the shadows of the lamps."},
        {"372", "Achv372.jpg", "Peripheral Jumper", "Catch the quick one in the corner of your eye."},
        {"420", "Achv420.jpg", "Best Drug Ever", "Smoke it."},
        {"427", "Achv427.jpg", "Lovecraftian Locket", "Open the locket."},
        {"500", "Achv500.jpg", "Panacea", "Take the pill."},
        {"513", "Achv513.jpg", "Cowbell", "Ring the bell."},
        {"714", "Achv714.jpg", "The Jaded Ring", "Wear the ring."},
        {"789", "Achv789.jpg", "Toilet Ghost", "Hear the ghost in the toilets."},
        {"860", "Achv860.jpg", "Blue Key", "Go through the forest door."},
        {"939", "Achv939.jpg", "With Many Voices", "Be heard by the hunters."},
        {"966", "Achv966.jpg", "Sleep Killer", "Meet what you can't see."},
        {"970", "Achv970.jpg", "The Recursive Room", "Go round the loop."},
        {"console", "AchvConsole.jpg", "Fair Play", "Reach an ending without the console."},
        {"omni", "AchvOmni.jpg", "Omni Card", "Find the card that opens every door."},
        {"pd", "AchvPD.jpg", "Escape the Pocket", "Find a way out of the pocket dimension."},
        {"snav", "AchvSNAV.jpg", "Navigator", "Find the ultimate navigator."},
        {"tesla", "AchvTesla.jpg", "Shocking", "Have the tesla gate stop the old creature."},
    };
    using Ids = content::AchievementServiceIds;
    // Matched to kRows by position alone: "008" at index 0 takes achievement01, "1499" at index 12
    // takes achievement13.
    static constexpr std::string_view kPlatformIds[] = {
        Ids::achievement01, Ids::achievement02, Ids::achievement03, Ids::achievement04, Ids::achievement05,
        Ids::achievement06, Ids::achievement07, Ids::achievement08, Ids::achievement09, Ids::achievement10,
        Ids::achievement11, Ids::achievement12, Ids::achievement13, Ids::achievement14, Ids::achievement15,
        Ids::achievement16, Ids::achievement17, Ids::achievement18, Ids::achievement19, Ids::achievement20,
        Ids::achievement21, Ids::achievement22, Ids::achievement23, Ids::achievement24, Ids::achievement25,
        Ids::achievement26, Ids::achievement27, Ids::achievement28, Ids::achievement29, Ids::achievement30,
    };
    // The loop below uses one counter for both arrays and would read past the end of kPlatformIds
    // if it were the shorter. This compares the counts only; two ids in the wrong order still
    // compile.
    static_assert(std::size(kRows) == std::size(kPlatformIds));
    std::vector<AchievementsList> list;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& r = kRows[i];
        // A string_view does not turn into a std::string by itself, hence the explicit conversion.
        list.push_back({r.id, r.picture, r.name, r.description, std::string(kPlatformIds[i]), nullptr});
    }
    return list;
}

}  // namespace frontend
