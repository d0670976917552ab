// libFuzzer target for the custom room file reader: every input either reads as a room whose
// records keep the reader's promises or is refused with FormatError. Run by scripts/fuzz rooms;
// ASan and UBSan report anything else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "customrooms/object_names.hpp"
#include "customrooms/room_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace customrooms;
    RoomFile room;
    try {
        room = readRoomFile(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FormatError&) {
        return 0;
    }
    for (const MeshRecord& mesh : room.meshes) {
        if (mesh.indices.size() % 3 != 0) std::abort();
        for (std::uint32_t index : mesh.indices)
            if (index >= mesh.vertices.size()) std::abort();
        for (const engine::Vec3& v : mesh.vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) std::abort();
    }
    for (const ObjectRecord& object : room.objects)
        if (!objectName(object)) std::abort();
    return 0;
}
