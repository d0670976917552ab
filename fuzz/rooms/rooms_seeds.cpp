// Writes good room files of every kind the reader knows into the folder given, as the starting
// corpus of the rooms target: from one byte the fuzzer seldom finds the magic, let alone a mesh.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "testkit/customrooms/room_file_writer.hpp"

// Exits with 2 for a wrong argument count, 1 as soon as a seed can't be written, and 0 once they
// all are.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rooms_seeds FOLDER\n");
        return 2;
    }
    using testkit::objectRecord;
    using testkit::RoomFileWriter;
    std::vector<std::pair<std::string, std::string>> rooms;
    // The counts have to match what follows: header takes the number of meshes and the u32 after
    // them the number of objects. Here both are 0; the next seed has header(2), two meshes and
    // u32(0).
    rooms.emplace_back("empty", RoomFileWriter().header(0).u32(0).bytes);
    RoomFileWriter meshes;
    meshes.header(2).plainMesh("floor").scriptedMesh("crate", {"label", "true"}, {1, 2, 3}).u32(0);
    rooms.emplace_back("meshes", meshes.bytes);
    rooms.emplace_back("objects", testkit::roomOfObjects({
        objectRecord("Trigger", "door", {"entry", "open", "", "close"}, {4, 0, 5}, {0, 90, 0}),
        objectRecord("KILLTRIGGER", "pit", {"pit"}),
        objectRecord("BLINKTOOL", "open", {"flash", "1500"}),
        objectRecord("TIMERTOOL", "clock", {"tick", "3"}),
        objectRecord("DOORGENERATOR", "gate", {"gate", "2"}),
        objectRecord("TRANSPARENTWALL", "glass", {}),
        objectRecord("TRANSPARENTWALL", "sign", {"Keep out"}, {}, {}, {2, 1, 0.5f}),
    }));
    RoomFileWriter both;
    both.header(1, 3).scriptedMesh("lever", {"pull", "false"}, {0, 1, 0}, "metal").u32(2);
    both.object("Trigger", "alarm", {"alarm", "on"}).object("DOORGENERATOR", "door", {"door", "1"}, {8, 0, 0});
    rooms.emplace_back("both", both.bytes);

    const std::filesystem::path folder = argv[1];
    for (const auto& [name, bytes] : rooms) {
        // The pair's name becomes part of the file name, as in writer-meshes.rt. Binary mode keeps
        // the bytes as built, where a text stream could change line ends on some platforms.
        std::ofstream out(folder / ("writer-" + name + ".rt"), std::ios::binary);
        out << bytes;
        // A failed open also ends here, since the stream stays failed through the insertion.
        if (!out) {
            std::fprintf(stderr, "rooms_seeds: could not write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
