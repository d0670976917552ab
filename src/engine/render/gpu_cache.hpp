#pragma once
// The GPU's copies of meshes and textures, made on first use and refreshed
// when an asset's revision changes. Copies of assets nobody holds any more
// are freed by collectGarbage().
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/assets.hpp"
#include "engine/render/gl_api.hpp"

namespace engine {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint32_t indexCount = 0;
};

// A texture cameras draw into: its colour is the texture materials sample.
struct GpuRenderTarget {
    GLuint framebuffer = 0;
    GLuint depth = 0;
    int width = 0, height = 0;
};

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Null for a missing mesh or one whose data cannot be drawn (logged once).
    const GpuMesh* mesh(const MeshPtr& mesh);
    // A plain white texture for a missing or broken one.
    GLuint texture(const TexturePtr& texture);
    // The framebuffer drawing into a camera's target texture; null for a size
    // the GPU cannot hold.
    const GpuRenderTarget* renderTarget(const TexturePtr& texture);
    GLuint white() const { return white_; }

    void collectGarbage();

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        std::uint64_t revision = 0;
        bool usable = false;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        std::uint64_t revision = 0;
        GLuint id = 0;
        bool isTarget = false;
        GpuRenderTarget target;
    };

    bool upload(MeshEntry& entry, const Mesh& mesh);
    void upload(TextureEntry& entry, const Texture& texture);
    void release(MeshEntry& entry);
    void release(TextureEntry& entry);
    void warnOnce(const void* asset, const std::string& message);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    std::unordered_set<const void*> warned_;
    GLuint white_ = 0;
    GLint maxTextureSize_ = 4096;
};

}  // namespace engine
