#pragma once
// Writes custom room files byte by byte, as a player's room tool does, so that
// tests and fuzz seeds can make good files of every kind and spoil them.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace testkit {

class RoomFileWriter {
public:
    RoomFileWriter& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
        return *this;
    }
    RoomFileWriter& f32(float v) { return u32(std::bit_cast<std::uint32_t>(v)); }
    RoomFileWriter& str(std::string_view text) {
        auto n = static_cast<std::uint32_t>(text.size());
        do {
            const auto group = static_cast<unsigned char>(n & 0x7f);
            n >>= 7;
            bytes += static_cast<char>(n ? group | 0x80 : group);
        } while (n);
        bytes += text;
        return *this;
    }
    RoomFileWriter& strings(std::initializer_list<std::string_view> list) {
        u32(static_cast<std::uint32_t>(list.size()));
        for (std::string_view s : list) str(s);
        return *this;
    }
    RoomFileWriter& vec3(engine::Vec3 v) { return f32(v.x).f32(v.y).f32(v.z); }

    // The magic, a version and the mesh count.
    RoomFileWriter& header(std::uint32_t meshes, std::uint32_t version = 1) { return str("RT").u32(version).u32(meshes); }

    // One triangle lying on the floor, with normals and both texture-coordinate sets.
    RoomFileWriter& triangle(std::string_view texture) {
        u32(3).u32(3).u32(3).u32(3).u32(3).str(texture);
        vec3({0, 0, 0}).vec3({0, 0, 1}).vec3({1, 0, 0});
        for (int i = 0; i < 3; ++i) vec3({0, 1, 0});
        for (int set = 0; set < 2; ++set) f32(0).f32(0).f32(0).f32(1).f32(1).f32(0);
        return u32(0).u32(1).u32(2);
    }
    RoomFileWriter& plainMesh(std::string_view texture = "wall") { return str("M").triangle(texture); }
    RoomFileWriter& scriptedMesh(std::string_view id, std::initializer_list<std::string_view> settings, engine::Vec3 at,
                                 std::string_view texture = "wall") {
        return str("OBJ").str(id).strings(settings).vec3(at).triangle(texture);
    }
    RoomFileWriter& object(std::string_view type, std::string_view id, std::initializer_list<std::string_view> settings,
                           engine::Vec3 at = {}, engine::Vec3 euler = {}, engine::Vec3 scale = {1, 1, 1}) {
        return vec3(at).vec3(euler).vec3(scale).str(type).str(id).strings(settings);
    }

    std::string bytes;
};

// A room without meshes holding the given objects.
inline std::string roomOfObjects(const std::vector<std::string>& objectRecords) {
    RoomFileWriter w;
    w.header(0).u32(static_cast<std::uint32_t>(objectRecords.size()));
    for (const std::string& record : objectRecords) w.bytes += record;
    return w.bytes;
}

inline std::string objectRecord(std::string_view type, std::string_view id, std::initializer_list<std::string_view> settings,
                                engine::Vec3 at = {}, engine::Vec3 euler = {}, engine::Vec3 scale = {1, 1, 1}) {
    RoomFileWriter w;
    w.object(type, id, settings, at, euler, scale);
    return w.bytes;
}

}  // namespace testkit
