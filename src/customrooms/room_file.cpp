/*
 * Decodes a room file in one forward pass: the magic, a version, the mesh records, then the object
 * records. One byte cursor is shared by every step, so the order of the reads is the file's
 * layout, and moving one misreads what follows. Counts are checked before memory is reserved, and
 * each refusal here goes through the cursor's fail, which must not return, since the code after it
 * relies on the check having held.
 */
#include "customrooms/room_file.hpp"

#include <bit>
#include <cmath>

#include "customrooms/object_names.hpp"
#include "engine/serial/byte_reader.hpp"
#include "engine/serial/utf8.hpp"
#include "engine/serial/shown_text.hpp"

namespace customrooms {

namespace {

using engine::serial::ByteReader;

class RoomReader {
public:
    explicit RoomReader(std::string_view bytes) : in_(bytes) {}

    RoomFile read() {
        RoomFile room;
        // The magic is a length-prefixed string like the others, so its length comes before the
        // two letters.
        if (text("the magic") != "RT") in_.fail("the file does not start with the magic \"RT\"");
        // The version is kept but not compared: the same layout is read whatever it says.
        room.version = in_.i32();
        const std::size_t meshes = count("mesh records", limits::kMaxRecords, kSmallestMesh);
        room.meshes.reserve(meshes);
        for (std::size_t i = 0; i < meshes; ++i) room.meshes.push_back(mesh(i));
        const std::size_t objects = count("object records", limits::kMaxRecords, kSmallestObject);
        room.objects.reserve(objects);
        for (std::size_t i = 0; i < objects; ++i) room.objects.push_back(object(i));
        return room;
    }

private:
    // The fewest bytes a record can take, so that a count is checked against what is left.
    static constexpr std::size_t kSmallestMesh = 1 + 5 * 4 + 1;
    // Three vectors of 12 bytes, a length byte each for two empty strings, and a four-byte
    // settings count make 42, so 420 bytes left allow at most 10 objects.
    static constexpr std::size_t kSmallestObject = 3 * 12 + 1 + 1 + 4;
    // A volume or wall scaled below this has no size a player could meet, and its inverse is not finite.
    static constexpr float kSmallestScale = 1e-4f;

    std::string text(std::string_view what) {
        const std::string_view bytes = in_.lengthPrefixed(limits::kMaxTextBytes);
        if (!engine::serial::isValidUtf8(bytes)) in_.fail(std::string(what) + " is not UTF-8 text");
        return std::string(bytes);
    }

    // A stored count of 2^31 or more reads as a negative number, which stands for no records.
    std::size_t count(std::string_view what, std::size_t cap, std::size_t bytesEach) {
        const std::int32_t stored = in_.i32();
        if (stored <= 0) return 0;
        const auto n = static_cast<std::size_t>(stored);
        if (n > cap) in_.fail(std::to_string(n) + " " + std::string(what) + " are more than the " + std::to_string(cap) + " allowed");
        // Dividing the bytes left, rather than multiplying the count, cannot overflow: with 100
        // bytes left and 12 a vertex, 8 pass and 9 fail.
        if (n > in_.remaining() / bytesEach)
            in_.fail(std::to_string(n) + " " + std::string(what) + " cannot fit in the bytes left");
        return n;
    }

    float number(std::string_view what) {
        const float value = std::bit_cast<float>(in_.u32());
        // The finite test is needed beside the range test, since NaN compares false with any
        // limit; exactly 100000 or -100000 passes.
        if (!std::isfinite(value) || std::fabs(value) > limits::kMaxCoordinate)
            in_.fail(std::string(what) + " is not a finite number within " + std::to_string(int(limits::kMaxCoordinate)));
        return value;
    }
    engine::Vec3 vec3(std::string_view what) {
        // Separate declarators run left to right, which keeps the file order; arguments of a
        // function call would have no fixed one.
        const float x = number(what), y = number(what), z = number(what);
        return {x, y, z};
    }
    engine::Vec2 vec2(std::string_view what) {
        const float u = number(what), v = number(what);
        return {u, v};
    }

    std::vector<std::string> settings() {
        const std::size_t n = count("settings", limits::kMaxSettings, 1);
        std::vector<std::string> out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.push_back(text("a setting"));
        return out;
    }

    MeshRecord mesh(std::size_t index) {
        const std::string where = "mesh " + std::to_string(index);
        MeshRecord m;
        // Any kind other than exactly "OBJ" makes a plain mesh, which has no id, settings or
        // position in the file.
        m.scripted = text(where + "'s kind") == "OBJ";
        if (m.scripted) {
            m.objectId = text(where + "'s object id");
            m.settings = settings();
            m.position = vec3(where + "'s position");
        }
        // All five counts come before the texture name and the arrays.
        const std::size_t vertices = count("vertices", limits::kMaxVertices, 12);
        // Each count is checked alone against the same bytes left, so together they may still ask
        // for too much; that shows when the arrays run short.
        const std::size_t normals = count("normals", limits::kMaxVertices, 12);
        const std::size_t uv = count("texture coordinates", limits::kMaxVertices, 8);
        const std::size_t uv2 = count("second texture coordinates", limits::kMaxVertices, 8);
        const std::size_t indices = count("indices", limits::kMaxIndices, 4);
        for (std::size_t n : {normals, uv, uv2})
            if (n != 0 && n != vertices) in_.fail(where + " has " + std::to_string(n) + " entries for its " +
                                                   std::to_string(vertices) + " vertices");
        if (m.scripted && vertices > limits::kMaxHullVertices)
            in_.fail(where + " moves as a solid body, and its " + std::to_string(vertices) + " vertices are more than the " +
                     std::to_string(limits::kMaxHullVertices) + " such a body may have");
        if (indices % 3 != 0) in_.fail(where + " has " + std::to_string(indices) + " indices, not whole triangles");
        m.textureName = text(where + "'s texture name");
        read(m.vertices, vertices, [&] { return vec3(where + "'s vertex"); });
        read(m.normals, normals, [&] { return vec3(where + "'s normal"); });
        read(m.uv, uv, [&] { return vec2(where + "'s texture coordinate"); });
        read(m.uv2, uv2, [&] { return vec2(where + "'s texture coordinate"); });
        read(m.indices, indices, [&] {
            const std::uint32_t i = in_.u32();
            // With 4 vertices the indices 0 to 3 pass and 4 fails; a mesh without vertices can
            // have no index at all.
            if (i >= vertices) in_.fail(where + " has the index " + std::to_string(i) + " past its vertices");
            return i;
        });
        return m;
    }

    ObjectRecord object(std::size_t index) {
        const std::string where = "object " + std::to_string(index);
        ObjectRecord o;
        o.position = vec3(where + "'s position");
        o.rotation = vec3(where + "'s rotation");
        o.scale = vec3(where + "'s scale");
        // The size is compared without its sign, so a mirrored axis of -1 passes while 0.00005
        // fails.
        for (float axis : {o.scale.x, o.scale.y, o.scale.z})
            if (std::fabs(axis) < kSmallestScale) in_.fail(where + " is scaled to nothing");
        o.type = text(where + "'s type");
        o.objectId = text(where + "'s object id");
        o.settings = settings();
        // Later code leans on this: a door generator that passes has at least two settings, so its
        // kind can be read without a size test.
        if (!objectName(o))
            in_.fail(where + " of the type " + engine::serial::quoted(o.type) +
                     " is no room object, or has too few settings for its name");
        return o;
    }

    template <class T, class F>
    static void read(std::vector<T>& out, std::size_t n, F&& next) {
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.push_back(next());
    }

    ByteReader in_;
};

}  // namespace

RoomFile readRoomFile(std::string_view bytes) { return RoomReader(bytes).read(); }

}  // namespace customrooms
