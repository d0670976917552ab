/*
 * Builds the records that the codec tests write, read and compare, picked by name through make.
 * Values come from an index or are spelled out, with no clock or random source, so a name gives
 * the same record on each call. The golden files are compared with these records, so a changed
 * value here puts those files out of step. makeSave and makeTemplate give regular records, while
 * makeEdge gathers extreme numbers, strings and lists.
 */
#include "save_fixtures.hpp"

#include <array>
#include <bit>
#include <climits>
#include <stdexcept>

#include "engine/serial/concat.hpp"

namespace save::fixtures {

using engine::serial::concat;
namespace {

float bits(std::uint32_t value) { return std::bit_cast<float>(value); }

constexpr std::array<const char*, 7> kTemplateIds = {"room2",       "room2 tesla", "room3", "Door",
                                                     "ItemBattery", "zev173",      "Player"};

// Expects i from 0 up. Object 3 is "Door" with RoomID "R3", activated as 3 is a multiple of 3,
// entered as it is odd, at (7.5, 0.5, -3.75), and turned 90 degrees about y by the equal rotY and
// rotW. Object 7 starts the seven ids again with "room2". Object 0 has posZ -0.0, since 0 times a
// negative float takes the sign.
SaveableLevelObject levelObject(int i) {
    const bool odd = i % 2 == 1;
    const auto f = static_cast<float>(i);
    return {.id = kTemplateIds[static_cast<std::size_t>(i) % kTemplateIds.size()],
            .RoomID = concat("R", std::to_string(i)),
            .EventActivated = i % 3 == 0,
            .roomEntered = odd,
            .EventState = i % 5,
            .posX = f * 2.5f,
            .posY = static_cast<float>(i % 4) * 0.5f - 1.0f,
            .posZ = f * -1.25f,
            .rotX = 0.0f,
            .rotY = odd ? 0.70710677f : 0.0f,
            .rotZ = 0.0f,
            .rotW = odd ? 0.70710677f : 1.0f};
}

// The kind of slot goes by j % 3: no str, "Battery" or "clipboard". Slot 5 is a clipboard holding
// "doc173", a null and "docL5", with battery 87.5.
SaveableCellData slot(int j) {
    SaveableCellData cell{.id = j, .s1 = j % 4, .it = j * 3, .battery = 100.0f - static_cast<float>(j) * 2.5f};
    if (j % 3 == 1) cell.str = "Battery";
    if (j % 3 == 2) {
        cell.str = "clipboard";
        cell.clipboardItems = std::vector<NullableString>{"doc173", std::nullopt, concat("docL", std::to_string(j))};
    }
    // Has to follow both branches that may set str; any earlier it would be false for every slot.
    cell.used = cell.str.has_value();
    // Independent of the kind, so a cup turns up in slot 4 with "Battery" and in slot 9, which has
    // no str and is not used.
    if (j % 5 == 4) {
        cell.cupUsed = true;
        cell.cupName = "Coffee";
    }
    return cell;
}

NTF_save soldier(int s) {
    return {.activated = s % 2 == 0, .zev173Detected = s % 3 == 0, .zev173OnMe = s == 1, .zev173Captured = s == 1};
}

}  // namespace

// The initializers must stay in the declaration order of LevelSaveable, as C++ demands of
// designated ones. Members left out, such as MapEditor_RoomData, keep their defaults. The three
// lists filled by the loops start present but empty, so a count of 0 gives an empty list, not a
// null one.
LevelSaveable makeSave(int objects, int slots, int soldiers) {
    LevelSaveable r{
        .SaveVersion = 3,
        .SaveTime = "21/03/2024 18:05:09",
        .difficulty = 2,
        .achievements = std::vector<NullableString>{"079", "1048"},
        .Ach_console_used = true,
        .ots_list = std::vector<SaveableLevelObject>{},
        .AWEnabled = true,
        .OWEnabled = false,
        .RDC_rotation = -45.5f,
        .zev008_closed = true,
        .zev008_teleported1 = false,
        .zev008_teleported2 = true,
        .zev008_infection = 12.25f,
        .zev035_walk = true,
        .zev035_walk2 = false,
        .zev035_gasTimes = 2,
        .zev049_first = true,
        .zev049_generator = false,
        .zev049_elevators = true,
        .zev049_spawned = false,
        .ZEV1025states = std::vector<float>{0.0f, 1.5f, 2.75f, 100.0f},
        .timer427 = 33.5f,
        .using427 = true,
        .wearing714 = false,
        .wearingVest = 2,
        .ZEV173_canmove = true,
        .ZEV173_captured = true,
        .ZEV106_timing = false,
        .ZEV106_gotoplayer = true,
        .ZEV106_captured = false,
        .ZEV_106_timer = 400,
        .ZEV106_towalk = 7.5f,
        .room106_magnet = 60.0f,
        .room106_sound = -60.0f,
        .room106_cantrun = true,
        .zev096_angered = false,
        .zev096_run = true,
        .zev173ntf = 1,
        .ntf = std::vector<NTF_save>{},
        .Injuries = 1.75f,
        .Bloodloss = 20.5f,
        .blurAmount = 0.25f,
        .runSpeed = 8.0f,
        .walkSpeed = 4.0f,
        .maxStamina = 10,
        .addRotAngle = 3.5f,
        .addAngle = -1.25f,
        .superman = false,
        .items = std::vector<SaveableCellData>{},
        .s1 = 5,
        .s2 = 7,
        .olds1 = 3,
        .ntfZone = 2,
        .ntf_spawned = true,
        .ntf_announc = std::vector<bool>{true, false, true, true, false},
        .mapSeed = 123456789,
        .refinedItems = 4,
        .roomsCount = 180,
        .roomsFounded = 42,
        .lczlockdown = true,
        .zev895video = false,
    };
    for (int i = 0; i < objects; ++i) r.ots_list->push_back(levelObject(i));
    for (int j = 0; j < slots; ++j) r.items->push_back(slot(j));
    for (int s = 0; s < soldiers; ++s) r.ntf->push_back(soldier(s));
    return r;
}

// Entry i of MapEditor_RoomData is made together with object i, so both lists have five entries.
// Entry 4 is at posx 82 and posz -20.5, as 4 % 3 is 1.
LevelSaveable makeTemplate() {
    LevelSaveable r;
    r.ots_list.emplace();
    r.MapEditor_RoomData.emplace();
    for (int i = 0; i < 5; ++i) {
        r.ots_list->push_back(levelObject(i));
        r.MapEditor_RoomData->push_back(
            {.posx = static_cast<float>(i) * 20.5f, .posz = static_cast<float>(i % 3) * -20.5f});
    }
    return r;
}

LevelSaveable makeEdge() {
    const std::string shared = "room2";
    // Over 127 bytes, so the length prefix in the stream takes two bytes: 300 is 2 * 128 + 44.
    const std::string longId(300, 'x');
    // Has characters of two, three and four UTF-8 bytes; the last one is a surrogate pair in
    // .NET's strings.
    const std::string unicode = "\u00dcn\u00efc\u00f6d\u00e9 \u2615 \u65e5\u672c \U0001f3ae";
    // The NaN has payload bits set and tiny is the smallest subnormal, so a codec that tidies such
    // values is caught.
    const float nan = bits(0x7fc00123), negZero = bits(0x80000000), tiny = bits(0x00000001);
    const float inf = bits(0x7f800000), negInf = bits(0xff800000), max = bits(0x7f7fffff), negMax = bits(0xff7fffff);

    const SaveableLevelObject o0{.id = shared,
                                 .EventActivated = true,
                                 .EventState = INT_MIN,
                                 .posX = negZero,
                                 .posY = inf,
                                 .posZ = negInf,
                                 .rotX = nan,
                                 .rotY = tiny,
                                 .rotZ = max,
                                 .rotW = negMax};
    const SaveableLevelObject o1{.id = shared, .RoomID = "", .roomEntered = true, .EventState = INT_MAX, .rotW = 1.0f};
    const SaveableLevelObject o2{.id = longId, .RoomID = unicode, .EventState = -1, .posX = 1024.125f};
    const SaveableLevelObject o3{.id = "", .RoomID = ""};
    // Null runs of one, two and three, with "a" repeated, so single nulls, runs and repeated
    // strings all occur.
    const std::vector<NullableString> clipboard{std::nullopt, "a",          std::nullopt, std::nullopt, "b",
                                                std::nullopt, std::nullopt, std::nullopt, "a"};
    // 300 nulls in a row are more than a one-byte run count can hold, which calls for the form
    // with a four-byte count.
    std::vector<NullableString> longClipboard(301);
    longClipboard[300] = "end";

    // o0 goes in twice, as two equal values. Empty lists stand beside ntf_announc, which is null.
    LevelSaveable r{
        .SaveVersion = INT_MAX,
        .SaveTime = "",
        .difficulty = INT_MIN,
        .achievements = std::vector<NullableString>{},
        .Ach_console_used = true,
        .ots_list = std::vector<SaveableLevelObject>{o0, o1, o0, o2, o3},
        .MapEditor_RoomData = std::vector<ME_RoomData>{{.posx = 0.5f, .posz = -0.5f}, {.posx = -20.5f, .posz = 1e9f}},
        .AWEnabled = true,
        .OWEnabled = true,
        .RDC_rotation = negZero,
        .zev008_closed = false,
        .zev008_teleported1 = true,
        .zev008_teleported2 = false,
        .zev008_infection = inf,
        .zev035_walk = false,
        .zev035_walk2 = true,
        .zev035_gasTimes = INT_MIN,
        .zev049_first = false,
        .zev049_generator = true,
        .zev049_elevators = false,
        .zev049_spawned = true,
        .ZEV1025states = std::vector<float>{},
        .timer427 = negInf,
        .using427 = false,
        .wearing714 = true,
        .wearingVest = 0,
        .ZEV173_canmove = false,
        .ZEV173_captured = true,
        .ZEV106_timing = true,
        .ZEV106_gotoplayer = false,
        .ZEV106_captured = true,
        .ZEV_106_timer = -1,
        .ZEV106_towalk = tiny,
        .room106_magnet = max,
        .room106_sound = negMax,
        .room106_cantrun = false,
        .zev096_angered = true,
        .zev096_run = false,
        .zev173ntf = INT_MAX,
        .ntf = std::vector<NTF_save>{{.activated = true, .zev173OnMe = true},
                                     {.playerDetected = true},
                                     {.zev173Detected = true, .zev173Captured = true}},
        .Injuries = nan,
        .Bloodloss = 100.0f,
        .blurAmount = 1.0f,
        .runSpeed = 8.75f,
        .walkSpeed = 3.125f,
        .maxStamina = -20,
        .addRotAngle = -720.5f,
        .addAngle = 360.25f,
        .superman = true,
        .items = std::vector<SaveableCellData>{},
        .s1 = 11,
        .s2 = -1,
        .olds1 = 0,
        .ntfZone = 3,
        .ntf_spawned = false,
        .ntf_announc = std::nullopt,
        .mapSeed = INT_MIN,
        .refinedItems = INT_MAX,
        .roomsCount = 0,
        .roomsFounded = -5,
        .lczlockdown = false,
        .zev895video = true,
    };
    auto& items = *r.items;
    items.push_back({.id = 0});
    items.push_back({.id = 1,
                     .str = "clipboard",
                     .s1 = -1,
                     .it = INT_MAX,
                     .used = true,
                     .clipboardItems = clipboard,
                     .battery = inf});
    items.push_back({.id = 2, .str = "clipboard", .used = true, .clipboardItems = clipboard});
    // The clipboard is present but empty, unlike that of slot 0, which is left unset.
    items.push_back({.id = 3,
                     .str = "Battery",
                     .used = true,
                     .cupUsed = true,
                     .cupName = "Coffee",
                     .clipboardItems = std::vector<NullableString>{}});
    items.push_back({.id = 4, .str = shared, .used = true, .clipboardItems = longClipboard, .battery = negZero});
    items.push_back({.id = 5, .str = "", .cupUsed = true, .cupName = unicode, .battery = nan});
    return r;
}

// The 12 objects of save go past the seven ids, and its 6 slots show each kind twice, with a cup
// in slot 4. An unknown name throws, so a misspelt one fails the test instead of yielding an empty
// record.
LevelSaveable make(std::string_view name) {
    if (name == "save") return makeSave(12, 6, 3);
    if (name == "level") return makeSave(300, 40, 10);
    if (name == "template") return makeTemplate();
    if (name == "edge") return makeEdge();
    throw std::invalid_argument(concat("unknown fixture ", name));
}

// Each entry needs a peer- and an echo- file with its extension, as the golden tests read both.
const std::vector<GoldenFixture>& goldenFixtures() {
    static const std::vector<GoldenFixture> all = {{"save", ".sav"}, {"template", ".MT"}, {"edge", ".sav"}};
    return all;
}

}  // namespace save::fixtures
