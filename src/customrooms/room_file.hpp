#pragma once
// A custom room file read into plain records, nothing built yet. Room files
// are outside input: the reader checks every count against the bytes left and
// against fixed caps before it allocates, and refuses anything it could not
// build into a sound room.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/serial/format_error.hpp"

namespace customrooms {

using engine::serial::FormatError;

// One mesh of the room: a plain wall or floor, or ("OBJ") a scripted mesh
// with a script id, settings and a position of its own.
struct MeshRecord {
    bool scripted = false;
    std::string objectId;
    std::vector<std::string> settings;
    engine::Vec3 position;
    std::string textureName;
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec3> normals;  // none, or one per vertex
    std::vector<engine::Vec2> uv;       // none, or one per vertex
    std::vector<engine::Vec2> uv2;      // none, or one per vertex
    std::vector<std::uint32_t> indices;  // whole triangles, each index below the vertex count
};

// One scripted object of the room: a trigger, a tool, a wall or a door point.
struct ObjectRecord {
    engine::Vec3 position;
    engine::Vec3 rotation;  // Euler degrees
    engine::Vec3 scale;
    std::string type;
    std::string objectId;
    std::vector<std::string> settings;
};

struct RoomFile {
    std::int32_t version = 0;
    std::vector<MeshRecord> meshes;
    std::vector<ObjectRecord> objects;
};

// What one file may hold. A hand-made room stays far below all of them.
namespace limits {
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxRecords = 4096;        // meshes, and objects, of one file
inline constexpr std::size_t kMaxVertices = 1u << 20;   // of one mesh
inline constexpr std::size_t kMaxIndices = 3u << 20;    // of one mesh
inline constexpr std::size_t kMaxHullVertices = 4096;   // of a scripted mesh, whose collider is its hull
inline constexpr std::size_t kMaxSettings = 256;        // of one record
inline constexpr std::size_t kMaxTextBytes = 4096;      // of one string
inline constexpr float kMaxCoordinate = 100000.0f;      // any position, vertex or scale
}  // namespace limits

// The records of one file. Throws FormatError, saying what and where, for a
// file that is not a well-formed room: a wrong magic, a truncated record, a
// string that is not UTF-8, a count over the caps or over the bytes left, a
// value that is not finite or is out of range, inconsistent mesh arrays, or
// an object the game cannot build (too few settings for its name, or a type
// no room object has). Bytes after the last object record are ignored.
RoomFile readRoomFile(std::string_view bytes);

}  // namespace customrooms
