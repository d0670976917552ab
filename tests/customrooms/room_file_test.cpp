/*
 * Checks the binary room format from raw bytes to records, and the names derived from records and
 * paths. Good files are built with a writer and compared field by field. Damaged ones must end in
 * a FormatError that states the right reason, since a refusal for another cause would hide a
 * missing check. Reading goes strictly front to back: magic, version, mesh count, meshes, object
 * count, objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "customrooms/object_names.hpp"
#include "customrooms/room_file.hpp"
#include "testkit/customrooms/room_file_writer.hpp"

namespace {

using customrooms::FormatError;
using customrooms::readRoomFile;
using testkit::RoomFileWriter;

TEST(RoomFile, TheSmallestRoomIsTheMagicAVersionAndTwoEmptyCounts) {
    // One length byte, two letters and three four-byte little-endian numbers make 15 bytes. The
    // length is passed explicitly because the string would otherwise end at the first zero byte.
    const std::string bytes("\x02RT\x01\0\0\0\0\0\0\0\0\0\0\0", 15);
    const customrooms::RoomFile room = readRoomFile(bytes);
    EXPECT_EQ(room.version, 1);
    EXPECT_TRUE(room.meshes.empty());
    EXPECT_TRUE(room.objects.empty());
}

TEST(RoomFile, MeshesAndObjectsReadInFileOrderWithEverythingTheyCarry) {
    RoomFileWriter w;
    // The header takes the mesh count first and then the version. All 32 bits set read back as -1,
    // so the version is signed. The closing u32(2) is the object count, which follows the last
    // mesh.
    w.header(2, 0xffffffffu).scriptedMesh("crate", {"label", "true"}, {1, 2, 3}).plainMesh("floor").u32(2);
    // The empty third setting must be kept, as the meaning of a setting depends on its position.
    w.object("Trigger", "door", {"entry", "open", "", "close"}, {4, 0, 5}, {0, 90, 0}, {2, 3, 4});
    w.object("BLINKTOOL", "open", {"flash", "1500"});
    // The reader stops after the announced objects, so extra bytes are no error.
    w.bytes += "trailing bytes are never read";
    const customrooms::RoomFile room = readRoomFile(w.bytes);

    EXPECT_EQ(room.version, -1);
    ASSERT_EQ(room.meshes.size(), 2u);
    const customrooms::MeshRecord& crate = room.meshes[0];
    EXPECT_TRUE(crate.scripted);
    EXPECT_EQ(crate.objectId, "crate");
    EXPECT_EQ(crate.settings, (std::vector<std::string>{"label", "true"}));
    EXPECT_EQ(crate.position.z, 3);
    EXPECT_EQ(crate.textureName, "wall");
    EXPECT_EQ(crate.vertices.size(), 3u);
    EXPECT_EQ(crate.normals.size(), 3u);
    EXPECT_EQ(crate.uv.size(), 3u);
    EXPECT_EQ(crate.uv2.size(), 3u);
    EXPECT_EQ(crate.indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_FALSE(room.meshes[1].scripted);
    EXPECT_EQ(room.meshes[1].textureName, "floor");

    ASSERT_EQ(room.objects.size(), 2u);
    EXPECT_EQ(room.objects[0].type, "Trigger");
    EXPECT_EQ(room.objects[0].objectId, "door");
    EXPECT_EQ(room.objects[0].settings.size(), 4u);
    EXPECT_EQ(room.objects[0].rotation.y, 90);
    EXPECT_EQ(room.objects[0].scale.z, 4);
    EXPECT_EQ(room.objects[1].settings[1], "1500");
}

// Counts are signed 32-bit numbers: 0x80000000 and 0xffffffff are negative and mean an empty list.
// The largest positive count, 0x7fffffff, is refused in the hostile cases below.
TEST(RoomFile, ACountOfTwoToTheThirtyFirstOrMoreStandsForNoRecords) {
    RoomFileWriter w;
    w.header(0x80000000u).u32(0xffffffffu);
    EXPECT_TRUE(readRoomFile(w.bytes).meshes.empty());
}

// Cuts the file at each length from zero to one byte short. The whole file is read first, because
// otherwise a mistake in the sample would make all the cuts pass. The last object record has to be
// complete for the file to be accepted.
TEST(RoomFile, EveryTruncationOfAGoodFileIsRefused) {
    RoomFileWriter w;
    w.header(1).scriptedMesh("crate", {"a", "true"}, {}).u32(1).object("KILLTRIGGER", "k", {"pit"});
    ASSERT_NO_THROW(readRoomFile(w.bytes));
    for (std::size_t length = 0; length < w.bytes.size(); ++length)
        EXPECT_THROW(readRoomFile(std::string_view(w.bytes).substr(0, length)), FormatError) << "cut at " << length;
}

// Writes one plain mesh with freely chosen counts, so that counts and contents can contradict each
// other. All the counts come before the texture name and the data. Vertices and normals take three
// floats per entry, texture coordinates two. The fourth count stays zero, and the closing zero is
// the object count.
std::string withMesh(std::uint32_t vertices, std::uint32_t normals, std::uint32_t uvs, std::uint32_t indices,
                     std::vector<std::uint32_t> indexValues, float vertexValue = 0) {
    RoomFileWriter w;
    w.header(1).str("M").u32(vertices).u32(normals).u32(uvs).u32(0).u32(indices).str("t");
    for (std::uint32_t i = 0; i < vertices * 3; ++i) w.f32(vertexValue);
    for (std::uint32_t i = 0; i < normals * 3; ++i) w.f32(0);
    for (std::uint32_t i = 0; i < uvs * 2; ++i) w.f32(0);
    for (std::uint32_t i : indexValues) w.u32(i);
    w.u32(0);
    return w.bytes;
}

TEST(RoomFile, HostileFilesAreRefusedWithTheirReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each case pairs its bytes with a fragment of the expected message. With three vertices the
    // valid indices are 0 to 2, so 3 is refused. 1e30 is a finite float but is refused with the
    // same words as NaN and infinity. Counts of 0x7fffffff and 4000 both lack their records yet
    // give different reasons, so two checks are covered.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"lower-case magic", RoomFileWriter().str("rt").u32(1).u32(0).u32(0).bytes, "magic"},
        {"no magic at all", std::string("\x05hello\0\0\0\0", 10), "magic"},
        {"a mesh count beyond the bytes", RoomFileWriter().header(0x7fffffff).bytes, "more than"},
        {"a mesh count that cannot fit", RoomFileWriter().header(4000).bytes, "cannot fit"},
        {"a vertex count beyond the bytes", RoomFileWriter().header(1).str("M").u32(1000000).u32(0).u32(0).u32(0).u32(0).str("t").bytes,
         "cannot fit"},
        {"normals for half the vertices", withMesh(2, 1, 0, 0, {}), "entries for its 2 vertices"},
        {"an index past the vertices", withMesh(3, 0, 0, 3, {0, 1, 3}), "past its vertices"},
        {"an index count that is no whole triangle", withMesh(3, 0, 0, 2, {0, 1}), "not whole triangles"},
        {"a vertex that is not a number", withMesh(3, 0, 0, 3, {0, 1, 2}, nan), "not a finite number"},
        {"a vertex out at infinity", withMesh(3, 0, 0, 3, {0, 1, 2}, inf), "not a finite number"},
        {"a huge vertex", withMesh(3, 0, 0, 3, {0, 1, 2}, 1e30f), "not a finite number"},
        {"a position that is not a number", testkit::roomOfObjects({testkit::objectRecord("Trigger", "a", {"x"}, {nan, 0, 0})}),
         "not a finite number"},
        {"a volume scaled to nothing",
         testkit::roomOfObjects({testkit::objectRecord("Trigger", "a", {"x"}, {}, {}, {1, 0, 1})}), "scaled to nothing"},
        {"a type no room object has", testkit::roomOfObjects({testkit::objectRecord("LAMP", "a", {"x"})}), "no room object"},
        {"a tool without its label", testkit::roomOfObjects({testkit::objectRecord("TIMERTOOL", "a", {})}), "too few settings"},
        {"a door generator without its kind",
         testkit::roomOfObjects({testkit::objectRecord("DOORGENERATOR", "a", {"x"})}), "too few settings"},
        {"a string that is not UTF-8", RoomFileWriter().header(0).u32(1).vec3({}).vec3({}).vec3({1, 1, 1}).str("Trigger").str("\xff\xfe").bytes,
         "not UTF-8"},
        {"a length prefix over five bytes", std::string("\xff\xff\xff\xff\xff\x01", 6), "five bytes"},
    };
    for (const Case& c : cases) {
        try {
            readRoomFile(c.bytes);
            // Reached only when the bytes were read without an exception. An exception of another
            // type is not caught below and fails the test too.
            ADD_FAILURE() << c.what << " was read";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(RoomFile, AScriptedMeshIsASolidBodyWithABoundedHull) {
    RoomFileWriter w;
    w.header(1).str("OBJ").str("rock").strings({"a", "true"}).vec3({}).u32(5000).u32(0).u32(0).u32(0).u32(0).str("t");
    // All 5000 vertices are really present, 60,000 bytes of them, so the refusal cannot come from
    // a file that is too short.
    for (int i = 0; i < 5000 * 3; ++i) w.f32(0);
    w.u32(0);
    EXPECT_THROW(readRoomFile(w.bytes), FormatError);
}

// Tools and triggers use their first setting, whereas a door generator uses the second: {"a", "3"}
// gives "DoorGenerator(3)". No value means the record cannot be named, either for an unknown type
// or for a missing setting. A transparent wall is the exception and has a name without settings.
TEST(RoomFileNames, ObjectsAreNamedByTheirTypeAndSettings) {
    struct Case {
        const char* type;
        std::vector<std::string> settings;
        std::optional<std::string> name;
    } cases[] = {
        {"BLINKTOOL", {"flash", "100"}, "Tool(flash)"},
        {"ANYTOOL", {"odd"}, "Tool(odd)"},
        {"blinktool", {"flash"}, std::nullopt},  // the tool test keeps the case
        {"KILLTRIGGER", {"pit"}, "Trigger(pit)"},
        {"Trigger", {"hall"}, "Trigger(hall)"},
        {"GASTRIGGER", {"cloud"}, "Trigger(cloud)"},
        {"DOORGENERATOR", {"a", "3"}, "DoorGenerator(3)"},
        {"TRANSPARENTWALL", {}, "TransparentWall"},
        {"TRANSPARENTWALL", {"glass"}, "TransparentWall(glass)"},
        {"Trigger", {}, std::nullopt},
        {"LAMP", {"x"}, std::nullopt},
    };
    for (const Case& c : cases) {
        customrooms::ObjectRecord record;
        record.type = c.type;
        record.settings = c.settings;
        EXPECT_EQ(customrooms::objectName(record), c.name) << c.type;
    }
}

// The removal covers ".rt" anywhere in the file name, not just at its end: "hall.rtx.rt" loses two
// pieces and leaves "hallx". Both slash styles separate folders.
TEST(RoomFileNames, TheRoomIsTheFileNameWithEveryRtRemoved) {
    EXPECT_EQ(customrooms::roomNameOfPath("/data/rooms/hall.rtx.rt"), "hallx");
    EXPECT_EQ(customrooms::roomNameOfPath("C:\\rooms\\room2.rt"), "room2");
    EXPECT_EQ(customrooms::roomNameOfPath("plain.rt"), "plain");
    // One pass, as a text replacement: what two removals join stays.
    EXPECT_EQ(customrooms::roomNameOfPath("/a/b..rtrt.rt"), "b.rt");
}

}  // namespace
