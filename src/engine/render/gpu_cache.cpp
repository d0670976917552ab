/*
 * Uploads meshes and textures on first request and hands out the GPU copies until the asset
 * changes. Entries are keyed by the asset's address; a weak pointer tells whether that address
 * still belongs to the same asset, and a revision number whether its content changed. texture and
 * renderTarget share one table, so a picture drawn by a camera is sampled through the same GL
 * name. Everything from construction to destruction needs the context current and the GL functions
 * loaded.
 */
#include "engine/render/gpu_cache.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/platform/log.hpp"

namespace engine {
namespace {

template <class T>
bool sameAsset(const std::weak_ptr<T>& held, const std::shared_ptr<T>& asset) {
    // Compares ownership, not addresses, since a new asset can be given a freed one's address. A
    // fresh entry's empty weak pointer counts as expired and so never matches.
    return !held.expired() && !held.owner_before(asset) && !asset.owner_before(held);
}

// Smooth normals from the triangles, for meshes that come without them.
std::vector<Vec3> normalsFromTriangles(const Mesh& m) {
    std::vector<Vec3> n(m.positions.size());
    // Leftover indices that make no full triangle are skipped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // Left at full length, which is twice the triangle's area, so large triangles weigh more
        // in a shared vertex's normal.
        Vec3 face = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vec3& v : n) v = v.normalized();
    return n;
}

}  // namespace

GpuCache::GpuCache() {
    // Read before any upload, because upload and renderTarget check sizes against it.
    gl.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps, and without them this single-level texture
    // would be incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes_) release(e);
    for (auto& [key, e] : textures_) release(e);
    gl.DeleteTextures(1, &white_);
}

void GpuCache::warnOnce(const void* asset, const std::string& message) {
    // Keyed by asset, not by message: a bad asset requested every frame logs one line, and a
    // different complaint about it later stays silent.
    if (warned_.insert(asset).second) logWarning(message);
}

// ---------------------------------------------------------------- meshes

const GpuMesh* GpuCache::mesh(const MeshPtr& mesh) {
    if (!mesh) return nullptr;
    MeshEntry& e = meshes_[mesh.get()];
    if (!sameAsset(e.source, mesh)) {
        // Either a new entry or a reused address. Whatever the former asset left on the GPU goes
        // first; a mere revision change keeps the GL names and refills them.
        release(e);
        e.source = mesh;
        e.usable = upload(e, *mesh);
    } else if (e.revision != mesh->revision) {
        e.usable = upload(e, *mesh);
    }
    // Stored even when the upload was refused, so a bad mesh is not tried again until its revision
    // changes.
    e.revision = mesh->revision;
    return e.usable ? &e.gpu : nullptr;
}

bool GpuCache::upload(MeshEntry& e, const Mesh& m) {
    const std::size_t count = m.positions.size();
    if (count == 0 || m.indices.empty()) return false;
    // Must come before normalsFromTriangles, which indexes the positions unchecked; drawing would
    // also read past the vertex buffer.
    if (std::any_of(m.indices.begin(), m.indices.end(), [&](std::uint32_t i) { return i >= count; })) {
        warnOnce(&m, "Mesh '" + m.name + "' has indices past its vertices; it is not drawn");
        return false;
    }
    std::vector<Vec3> computed;
    const std::vector<Vec3>* normals = &m.normals;
    // Normals count only when there is one per vertex; otherwise all of them are computed afresh.
    if (m.normals.size() != count) {
        computed = normalsFromTriangles(m);
        normals = &computed;
    }
    std::vector<float> vertices;
    vertices.reserve(count * 8);
    for (std::size_t i = 0; i < count; ++i) {
        // Likewise a UV list of the wrong length is ignored as a whole.
        Vec2 uv = i < m.uvs.size() && m.uvs.size() == count ? m.uvs[i] : Vec2{};
        const Vec3& p = m.positions[i];
        const Vec3& n = (*normals)[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    if (!e.gpu.vao) {
        gl.GenVertexArrays(1, &e.gpu.vao);
        gl.GenBuffers(1, &e.gpu.vbo);
        gl.GenBuffers(1, &e.gpu.ibo);
    }
    // Bound first because the vertex array records the index buffer and attribute pointers set
    // below.
    gl.BindVertexArray(e.gpu.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                  m.indices.data(), GL_STATIC_DRAW);
    // Each vertex takes 32 bytes: position at byte 0, normal at 12, UV at 24. The attribute
    // numbers 0, 1 and 2 must match the shaders' inputs.
    const GLsizei stride = 8 * sizeof(float);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // Unbound so that a later index buffer binding does not change this mesh.
    gl.BindVertexArray(0);
    e.gpu.indexCount = static_cast<std::uint32_t>(m.indices.size());
    return true;
}

void GpuCache::release(MeshEntry& e) {
    // The three names are created together, so the vertex array speaks for all of them.
    if (!e.gpu.vao) return;
    gl.DeleteVertexArrays(1, &e.gpu.vao);
    gl.DeleteBuffers(1, &e.gpu.vbo);
    gl.DeleteBuffers(1, &e.gpu.ibo);
    e.gpu = {};
}

// ---------------------------------------------------------------- textures

GLuint GpuCache::texture(const TexturePtr& texture) {
    if (!texture) return white_;
    TextureEntry& e = textures_[texture.get()];
    if (!sameAsset(e.source, texture)) {
        release(e);
        e.source = texture;
        upload(e, *texture);
    } else if (!e.isTarget && e.revision != texture->revision) {
        // Skipped for render targets, whose picture lives on the GPU and would be overwritten.
        upload(e, *texture);
    }
    e.revision = texture->revision;
    // Callers get a bindable name even when the upload was refused.
    return e.id ? e.id : white_;
}

void GpuCache::upload(TextureEntry& e, const Texture& t) {
    if (t.width <= 0 || t.height <= 0 || t.width > maxTextureSize_ || t.height > maxTextureSize_) {
        warnOnce(&t, "Texture '" + t.name + "' has a size the GPU cannot hold; it shows white");
        return;
    }
    const std::size_t row = static_cast<std::size_t>(t.width) * 4;
    // Exactly four bytes per pixel, so a 64 by 32 texture needs 8192; the row copies below rely on
    // it.
    const bool whole = t.rgba.size() == row * static_cast<std::size_t>(t.height);
    if (!whole && !t.rgba.empty()) warnOnce(&t, "Texture '" + t.name + "' holds fewer pixels than its size; it shows black");
    // GL's rows run bottom up; ours top down.
    std::vector<std::uint8_t> flipped;
    if (whole) {
        flipped.resize(t.rgba.size());
        // With a height of 4, row 0 goes to row 3 and row 1 to row 2.
        for (int y = 0; y < t.height; ++y)
            std::memcpy(&flipped[static_cast<std::size_t>(t.height - 1 - y) * row], &t.rgba[static_cast<std::size_t>(y) * row], row);
    }
    if (!e.id) gl.GenTextures(1, &e.id);
    gl.BindTexture(GL_TEXTURE_2D, e.id);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  whole ? flipped.data() : nullptr);
    // Repeated on each upload, since TexImage2D replaces only level 0 and the smaller levels would
    // keep the old picture.
    gl.GenerateMipmap(GL_TEXTURE_2D);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

const GpuRenderTarget* GpuCache::renderTarget(const TexturePtr& texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0 || texture->width > maxTextureSize_ ||
        texture->height > maxTextureSize_)
        return nullptr;
    TextureEntry& e = textures_[texture.get()];
    bool resized = e.isTarget && (e.target.width != texture->width || e.target.height != texture->height);
    // A texture first used as a target loses its uploaded pixels here, and a resized one its
    // picture.
    if (!sameAsset(e.source, texture) || !e.isTarget || resized) {
        release(e);
        e.source = texture;
        e.revision = texture->revision;
        e.isTarget = true;
        e.target.width = texture->width;
        e.target.height = texture->height;
        gl.GenTextures(1, &e.id);
        gl.BindTexture(GL_TEXTURE_2D, e.id);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Targets have no mipmaps, so the filter must not ask for them.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.GenRenderbuffers(1, &e.target.depth);
        gl.BindRenderbuffer(GL_RENDERBUFFER, e.target.depth);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->width, texture->height);
        gl.GenFramebuffers(1, &e.target.framebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, e.target.framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.id, 0);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.target.depth);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            warnOnce(texture.get(), "Texture '" + texture->name + "' cannot be drawn into");
            // Also clears isTarget, so the next request tries again, though without a second
            // warning.
            release(e);
            return nullptr;
        }
    }
    // The framebuffer is left bound only when just created, so callers must bind it themselves.
    return &e.target;
}

void GpuCache::release(TextureEntry& e) {
    if (e.id) gl.DeleteTextures(1, &e.id);
    if (e.target.framebuffer) gl.DeleteFramebuffers(1, &e.target.framebuffer);
    if (e.target.depth) gl.DeleteRenderbuffers(1, &e.target.depth);
    e.id = 0;
    e.target = {};
    e.isTarget = false;
}

// Frees the GPU copies of assets that no longer exist. Forgetting the address in warned_ lets a
// new asset placed there warn in its turn.
void GpuCache::collectGarbage() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            warned_.erase(it->first);
            // erase returns the next entry, so only kept entries advance the iterator.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            release(it->second);
            warned_.erase(it->first);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
