#pragma once
// Asset data shared by every face. They hold pixels, samples and vertices only;
// the desktop face's renderer and audio device keep their own GPU and device
// copies, refreshed when `revision` changes. Assets are shared by reference, so
// a change (a mod's texture on a shared material) shows everywhere at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
    std::uint64_t revision = 0;      // bumped whenever the pixels change
};
using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture in pixels, with a pivot in the rectangle's own 0..1 units.
struct Sprite {
    std::string name;
    TexturePtr texture;
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};
using SpritePtr = std::shared_ptr<Sprite>;

// Makes a sprite covering the whole texture.
SpritePtr makeSprite(const TexturePtr& texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

struct AudioClip {
    std::string name;
    int channels = 1;
    int frequency = 44100;
    std::vector<float> samples;  // interleaved, -1..1
    std::uint64_t revision = 0;
    float length() const {
        return channels > 0 && frequency > 0
                   ? static_cast<float>(samples.size() / static_cast<std::size_t>(channels)) / static_cast<float>(frequency)
                   : 0.0f;
    }
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

// Axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    bool intersects(const Bounds& o) const;
    bool contains(Vec3 p) const;
    void encapsulate(Vec3 p);
    // The box around this one after a full transform.
    Bounds transformed(const Mat4& m) const;
};

// Triangles with sub-meshes: each sub-mesh is a range of the index list and has a material slot of its own.
struct Mesh {
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty means one covering every index
    std::uint64_t revision = 0;

    Bounds bounds() const;
    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh subMesh(std::size_t i) const {
        return subMeshes.empty() ? SubMesh{0, static_cast<std::uint32_t>(indices.size())} : subMeshes[i];
    }
    // The sub-mesh a triangle (index / 3 into indices) belongs to.
    std::size_t subMeshOfTriangle(std::size_t triangle) const;
};
using MeshPtr = std::shared_ptr<Mesh>;

// A surface: colour and a main texture (the "_MainTex" property), shared by every renderer that uses it.
struct Material {
    std::string name;
    Color color = Color::white();
    TexturePtr mainTexture;
    Color emission = Color::clear();
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
