// The scene passes of one camera: lit meshes, sprites, particles and glows.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/scene_renderer_internal.hpp"
#include "engine/render/shader_sources.hpp"
#include "engine/render/visibility.hpp"

namespace engine {
namespace {

constexpr int kMaxLights = shaders::kMaxLightsPerObject;

// One sub-mesh waiting to be drawn. Entries of the same object share its distances and lights. The
// lights are held as an index, not a pointer, because the list of picks may move as it grows.
struct MeshDraw {
    const Renderer* renderer;
    const GpuMesh* mesh;
    const Material* material;
    std::uint32_t first, count;
    float distance;  // from the eye to the box's centre
    float nearest;   // from the eye to the box
    int lightSet;    // index of the object's first light in the frame's light picks
    int lightCount;
    int shadowed;    // of its lights, the first this many cast shadows
};

struct SpriteDraw {
    const SpriteRenderer* renderer;
    float distance;
};

// Static, so its address stays the same and drawList can compare it like any other material.
const Material& defaultMaterial() {
    static const Material m{"Default", Color::white(), nullptr, Color::clear()};
    return m;
}

// Clamping finds the nearest point of the box: for a box from 0 to 2 on each axis and the point
// (5, 1, 1) that is (2, 1, 1), at distance 3. A point inside gives 0.
float distanceToBox(const Bounds& box, Vec3 p) {
    Vec3 lo = box.min(), hi = box.max();
    Vec3 nearest{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    return distance(nearest, p);
}

// Upper-left 3x3 of the inverse transpose, column-major, for normals under scaling.
std::array<float, 9> normalMatrix(const Mat4& model) {
    // Writing the inverse row by row into a column-major array does the transposing. A model
    // stretched by 2 along x gets 0.5 there, which keeps normals at right angles to the surface.
    Mat4 inv = model.inverse();
    return {inv.at(0, 0), inv.at(0, 1), inv.at(0, 2), inv.at(1, 0), inv.at(1, 1),
            inv.at(1, 2), inv.at(2, 0), inv.at(2, 1), inv.at(2, 2)};
}

// What the lit program takes of a light, in one form for every type: a
// directional light is a point far back along its beam with no end to its
// reach, and a point light a spot whose cone takes in every direction.
void lightUniforms(const FrameLight& l, float position[4], float direction[4], float colour[4]) {
    constexpr float kFarAway = 1e6f;
    const Light& light = *l.light;
    const bool spot = light.type == LightType::Spot, directional = light.type == LightType::Directional;
    const Vec3 at = directional ? l.direction * -kFarAway : l.position;
    // No cosine is below -1, so these values put every direction inside the cone for lights that
    // aren't spots.
    float outer = -3.0f, edgeEnd = -2.0f;
    if (spot) {
        // spotAngle is the full angle. For 60 degrees, outer is cos 30 = 0.866 and edgeEnd 0.866 +
        // 0.134 * 0.25 = 0.8995. The clamp keeps the half angle above 0 and below 90 degrees.
        outer = std::cos(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * kDegToRad);
        edgeEnd = outer + (1.0f - outer) * 0.25f;
    }
    // A range of 10 gives 0.01. Zero stands for no end to the reach, and also avoids dividing by a
    // zero range.
    const float inverseRangeSquared = directional || l.range <= 0 ? 0.0f : 1.0f / (l.range * l.range);
    // The fourth component of each vector carries a number of its own: the cone's soft edge, its
    // outer edge and the inverse squared range.
    const float p[4] = {at.x, at.y, at.z, edgeEnd};
    const float d[4] = {l.direction.x, l.direction.y, l.direction.z, outer};
    const float c[4] = {light.color.r * light.intensity, light.color.g * light.intensity, light.color.b * light.intensity,
                        inverseRangeSquared};
    std::copy(p, p + 4, position);
    std::copy(d, d + 4, direction);
    std::copy(c, c + 4, colour);
}

// Corners must run round the quad in order, because the two triangles share the diagonal from
// corner 0 to corner 2.
void pushQuad(std::vector<BillboardVertex>& out, const Vec3 corner[4], const Vec2 uv[4], Color c) {
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        out.push_back({corner[i].x, corner[i].y, corner[i].z, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
}

}  // namespace

// Camera-facing quads share one set-up: unlit, blended, seen from both sides, not writing depth.
void SceneRenderer::Impl::beginBillboards(const View& view, const RenderSettings& settings) {
    // Corners are already in world space when they are queued, hence the identity model matrix.
    // Callers must turn depth writes and culling back on afterwards; blending stays on.
    unlit.use();
    unlit.set("uModel", Mat4::identity());
    unlit.set("uViewProjection", view.viewProjection);
    unlit.set("uUvRect", Color{0, 0, 1, 1});
    unlit.set("uColor", Color::white());
    unlit.set("uEye", view.eye);
    unlit.set("uMainTex", 0);
    setFog(unlit, view, settings);
    gl.Enable(GL_BLEND);
    gl.Disable(GL_CULL_FACE);
    gl.DepthMask(GL_FALSE);
}

// Draws the queued quads as one batch and empties the queue. It sets only what differs between
// batches, so beginBillboards must have run first. An empty queue returns before touching any
// state.
void SceneRenderer::Impl::flushBillboards(GLuint texture, bool softDot, bool additive) {
    if (billboard.empty()) return;
    unlit.set("uSoftDot", softDot ? 1 : 0);
    unlit.set("uAdditive", additive ? 1 : 0);
    // Additive quads only add light, so their order among themselves doesn't matter; the others
    // cover what is behind them by their alpha.
    gl.BlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.BindVertexArray(billboardVao);
    gl.BindBuffer(GL_ARRAY_BUFFER, billboardVbo);
    // Specifying the buffer anew for each batch lets the driver hand out fresh storage instead of
    // waiting for the previous draw to finish with it.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboard.size() * sizeof(BillboardVertex)), billboard.data(),
                  GL_STREAM_DRAW);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(billboard.size()));
    ++stats.drawCalls;
    billboard.clear();
}

// Gathers what the view can see, picks each object's lights, sorts, then draws opaque meshes,
// blended meshes and sprites in that order. Blended surfaces and sprites must follow the opaque
// ones, as they mix with the colours already there and are tested against their depth.
void SceneRenderer::Impl::drawMeshesAndSprites(const View& view, Visibility& visibility, const RenderSettings& settings) {
    // Lights that can reach into this view.
    std::vector<const FrameLight*> nearView;
    // A lamp's reach is tested as a cube around its sphere, which may keep a lamp that just misses
    // the view but drops none that touches it.
    for (const FrameLight& l : frameLights)
        if (l.light->type == LightType::Directional || view.frustum.intersects({l.position, Vec3::one() * l.range}))
            nearView.push_back(&l);

    std::vector<MeshDraw> opaque, blended;
    std::vector<SpriteDraw> sprites;
    std::vector<const FrameLight*> picks;  // every object's lights, back to back
    std::vector<const FrameLight*> candidates;

    for (const Renderer* r : visibility.renderers()) {
        if (!r->isActiveAndEnabled() || !view.camera->seesLayer(r->gameObject().layer())) continue;
        Bounds box;
        if (!r->worldBounds(box)) continue;
        if (!view.frustum.intersects(box)) {
            ++stats.objectsCulled;
            continue;
        }
        // Comes after the frustum test, so objectsHidden counts only what was inside the view but
        // behind the rooms' walls or doors.
        if (!view.rooms.sees(*r, box)) {
            ++stats.objectsHidden;
            continue;
        }
        float dist = distance(box.center, view.eye);
        // Sprites are unlit, so they leave before any lights are picked.
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r)) {
            sprites.push_back({sprite, dist});
            ++stats.objectsDrawn;
            continue;
        }
        const MeshPtr* meshPtr = r->drawnMesh();
        const GpuMesh* gpu = meshPtr ? cache.mesh(*meshPtr) : nullptr;
        if (!gpu) continue;
        ++stats.objectsDrawn;

        // The strongest lights that reach the object's box.
        candidates.clear();
        for (const FrameLight* l : nearView)
            if (l->light->type == LightType::Directional || distanceToBox(box, l->position) < l->range)
                candidates.push_back(l);
        // A lamp of strength 10 at distance 3 from the box scores 10 / (1 + 9) = 1; the added 1
        // avoids dividing by zero when the lamp is inside it. The large factor puts directional
        // lights ahead of ordinary lamps.
        auto score = [&](const FrameLight* l) {
            if (l->light->type == LightType::Directional) return l->strength * 1e6f;
            float d = distanceToBox(box, l->position);
            return l->strength / (1.0f + d * d);
        };
        const int lights = std::min(kMaxLights, settings.lightsPerObject());
        // Only the strongest few need to be in order, so a partial sort will do; a list within the
        // limit keeps the order it was found in.
        if (static_cast<int>(candidates.size()) > lights) {
            std::partial_sort(candidates.begin(), candidates.begin() + lights, candidates.end(),
                              [&](const FrameLight* a, const FrameLight* b) { return score(a) > score(b); });
            candidates.resize(static_cast<std::size_t>(lights));
        }
        // Lamps with shadow maps first: the lit program shadows the first few.
        const auto unshadowedFrom = std::stable_partition(candidates.begin(), candidates.end(),
                                                          [](const FrameLight* l) { return l->shadow >= 0; });
        const int shadowed = std::min(static_cast<int>(unshadowedFrom - candidates.begin()), shaders::kMaxShadowMaps);
        // If picks already holds 7 lights and this object adds 3, its lightSet is 7 and it reads
        // entries 7 to 9.
        int lightSet = static_cast<int>(picks.size());
        picks.insert(picks.end(), candidates.begin(), candidates.end());
        const float nearest = distanceToBox(box, view.eye);

        const Mesh& mesh = **meshPtr;
        for (std::size_t i = 0; i < mesh.subMeshCount(); ++i) {
            Mesh::SubMesh sub = mesh.subMesh(i);
            // Must come before the subtraction below, which is unsigned and would wrap round. A
            // sub-mesh from 90 with 30 indices in a buffer of 100 is cut to 10.
            if (sub.firstIndex >= gpu->indexCount) continue;
            std::uint32_t count = std::min(sub.indexCount, gpu->indexCount - sub.firstIndex);
            if (count == 0) continue;
            const Material* material = &defaultMaterial();
            if (!r->materials.empty()) {
                // The last material serves all remaining sub-meshes: with two materials, sub-mesh
                // 3 uses index 1. An empty slot falls back to the default.
                const MaterialPtr& m = r->materials[std::min(i, r->materials.size() - 1)];
                if (m) material = m.get();
            }
            MeshDraw d{r, gpu, material, sub.firstIndex, count, dist, nearest, lightSet, static_cast<int>(candidates.size()),
                       shadowed};
            (material->color.a < 0.999f ? blended : opaque).push_back(d);
        }
    }

    // Opaque near to far: what is hidden behind nearer surfaces is never shaded.
    std::sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        // Ties are common, since an object's sub-meshes share one distance and boxes around the
        // eye all give 0. Grouping those by material and mesh saves state changes.
        if (a.nearest != b.nearest) return a.nearest < b.nearest;
        return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
    });
    // Blending depends on order, so the farthest goes first; the distance to the box's centre
    // stands for the whole object.
    std::sort(blended.begin(), blended.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });

    // A new serial makes each program's per-view uniforms out of date, so drawList sets them again
    // the first time it uses that program in this view.
    ++viewSerial;
    useShadows();
    // The texture binds in drawList go to the active unit, and uMainTex reads unit 0.
    gl.ActiveTexture(GL_TEXTURE0);

    // What is bound now is remembered outside the lambda, so the blended list carries on from the
    // state the opaque list left.
    LitVariant* program = nullptr;
    const Material* boundMaterial = nullptr;
    const GpuMesh* boundMesh = nullptr;
    const Renderer* placed = nullptr;
    auto drawList = [&](const std::vector<MeshDraw>& list) {
        for (const MeshDraw& d : list) {
            LitVariant* wanted = litVariant(d.lightCount, d.shadowed);
            if (!wanted) continue;
            if (wanted != program) {
                program = wanted;
                program->program.use();
                // A program keeps its own uniforms: what the last one was given is given again.
                boundMaterial = nullptr;
                placed = nullptr;
                if (program->view != viewSerial) {
                    program->view = viewSerial;
                    GlProgram& p = program->program;
                    p.set("uViewProjection", view.viewProjection);
                    p.setRgb("uAmbient", settings.ambientLight);
                    p.set("uEye", view.eye);
                    p.set("uMainTex", 0);
                    p.set("uShadowMap", 2);
                    // With 2 tiles of 512 texels the first value is 1024. The lower limit of 1
                    // keeps both sizes above zero when the atlas is empty.
                    gl.Uniform2f(p.uniform("uShadowAtlasSize"), static_cast<float>(std::max(shadowAtlas.tiles * shadowAtlas.tileSize, 1)),
                                 static_cast<float>(std::max(shadowAtlas.tileSize, 1)));
                    setFog(p, view, settings);
                }
            }
            if (d.material != boundMaterial) {
                boundMaterial = d.material;
                const Color& c = d.material->color;
                gl.Uniform4f(program->color, c.r, c.g, c.b, c.a);
                gl.Uniform3f(program->emission, d.material->emission.r, d.material->emission.g, d.material->emission.b);
                gl.BindTexture(GL_TEXTURE_2D, cache.texture(d.material->mainTexture));
            }
            // The vertex array belongs to the context, not to a program, so a change of program
            // leaves boundMesh valid.
            if (d.mesh != boundMesh) {
                boundMesh = d.mesh;
                gl.BindVertexArray(d.mesh->vao);
            }
            // Matrices and lights belong to the object, so its sub-meshes drawn in a row share a
            // single upload.
            if (d.renderer != placed) {
                placed = d.renderer;
                Mat4 model = d.renderer->transform().localToWorld();
                auto n = normalMatrix(model);
                gl.UniformMatrix4fv(program->model, 1, GL_FALSE, model.m);
                gl.UniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, n.data());
                float pos[kMaxLights * 4], dir[kMaxLights * 4], col[kMaxLights * 4];
                float shadowMatrices[shaders::kMaxShadowMaps * 16], shadowTiles[shaders::kMaxShadowMaps * 4];
                for (int i = 0; i < d.lightCount; ++i) {
                    const FrameLight& l = *picks[static_cast<std::size_t>(d.lightSet + i)];
                    lightUniforms(l, pos + 4 * i, dir + 4 * i, col + 4 * i);
                    // The shadowed lights come first in the object's picks, so index i names both
                    // a light and its shadow's slot.
                    if (i < d.shadowed) shadowUniforms(l, shadowMatrices + 16 * i, shadowTiles + 4 * i);
                }
                if (d.lightCount > 0) {
                    gl.Uniform4fv(program->lightPosition, d.lightCount, pos);
                    gl.Uniform4fv(program->lightDirection, d.lightCount, dir);
                    gl.Uniform4fv(program->lightColor, d.lightCount, col);
                }
                if (d.shadowed > 0) {
                    gl.UniformMatrix4fv(program->shadowMatrix, d.shadowed, GL_FALSE, shadowMatrices);
                    gl.Uniform4fv(program->shadowTile, d.shadowed, shadowTiles);
                }
            }
            // With an index buffer bound, the last argument is a byte offset, not a pointer: first
            // index 36 becomes 144.
            gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.count), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(d.first) * sizeof(std::uint32_t)));
            ++stats.drawCalls;
        }
    };
    // Billboards of an earlier pass may have left blending on.
    gl.Disable(GL_BLEND);
    drawList(opaque);
    passDone(RenderPass::Opaque);
    if (!blended.empty()) {
        gl.Enable(GL_BLEND);
        gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by opaque ones, but writing depth would let one of
        // them cut out another drawn after it.
        gl.DepthMask(GL_FALSE);
        drawList(blended);
        gl.DepthMask(GL_TRUE);
    }

    if (sprites.empty()) return;
    std::sort(sprites.begin(), sprites.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
    beginBillboards(view, settings);
    GLuint batchTexture = 0;
    for (const SpriteDraw& s : sprites) {
        // The sprite can't be null here: it had a world box when it was collected, and localBounds
        // refuses a missing sprite.
        const Sprite& sp = *s.renderer->sprite;
        GLuint texture = cache.texture(sp.texture);
        // Only neighbours in the sorted order share a batch, because drawing order matters more
        // than saving draws. The first change finds an empty queue and draws nothing.
        if (texture != batchTexture) {
            flushBillboards(batchTexture, false, false);
            batchTexture = texture;
        }
        float tw = sp.texture && sp.texture->width > 0 ? static_cast<float>(sp.texture->width) : 1.0f;
        float th = sp.texture && sp.texture->height > 0 ? static_cast<float>(sp.texture->height) : 1.0f;
        // A sprite at x 64, 64 wide, in a texture 256 wide takes u from 0.25 to 0.5; without a
        // texture it takes the full range.
        float u0 = sp.texture ? sp.x / tw : 0.0f, u1 = sp.texture ? (sp.x + sp.width) / tw : 1.0f;
        float v0 = sp.texture ? sp.y / th : 0.0f, v1 = sp.texture ? (sp.y + sp.height) / th : 1.0f;
        // Swapping the coordinates mirrors the picture inside its rectangle without moving the
        // corners.
        if (s.renderer->flipX) std::swap(u0, u1);
        if (s.renderer->flipY) std::swap(v0, v1);
        Bounds local;
        s.renderer->localBounds(local);
        Vec3 lo = local.min(), hi = local.max();
        Mat4 model = s.renderer->transform().localToWorld();
        const Vec3 corners[4] = {model.transformPoint({lo.x, lo.y, 0}), model.transformPoint({lo.x, hi.y, 0}),
                                 model.transformPoint({hi.x, hi.y, 0}), model.transformPoint({hi.x, lo.y, 0})};
        const Vec2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        pushQuad(billboard, corners, uvs, s.renderer->color);
    }
    // The loop flushes only on a change of texture, so the last batch is still waiting here.
    flushBillboards(batchTexture, false, false);
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_CULL_FACE);
}

// Each emitter is flushed by itself, as texture and blending are chosen per emitter. The shared
// set-up waits for the first emitter with live particles, so a view without any leaves the GL
// state alone.
void SceneRenderer::Impl::drawParticles(const View& view, Visibility& visibility, const RenderSettings& settings) {
    bool begun = false;
    for (const ParticleEmitter* e : visibility.emitters().items()) {
        if (!e->isActiveAndEnabled() || e->particles().empty() || !view.camera->seesLayer(e->gameObject().layer()))
            continue;
        if (!begun) {
            begun = true;
            beginBillboards(view, settings);
        }
        for (const Particle& p : e->particles()) {
            float half = p.size * 0.5f;
            if (!view.frustum.intersects({p.position, Vec3::one() * half})) continue;
            // Built from the camera's own right and up, the quad always faces it.
            Vec3 r = view.right * half, u = view.up * half;
            const Vec3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u};
            const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Color c = p.color;
            // A particle 1.5 seconds into a life of 2 keeps a quarter of its alpha.
            c.a *= 1.0f - clamp01(p.age / p.lifetime);  // fades out over its life
            pushQuad(billboard, corners, uvs, c);
        }
        // Without a texture the particle is drawn from plain white as a soft dot.
        flushBillboards(e->texture ? cache.texture(e->texture) : cache.white(), !e->texture, e->additive);
    }
    if (begun) {
        gl.DepthMask(GL_TRUE);
        gl.Enable(GL_CULL_FACE);
    }
}

// Queues all flares before any set-up, which relies on earlier passes having flushed the queue.
// They share one texture and add their light, so a single unsorted batch is enough.
void SceneRenderer::Impl::drawFlares(const View& view, Visibility& visibility, const RenderSettings& settings) {
    for (const LensFlare* f : visibility.flares().items()) {
        if (!f->isActiveAndEnabled() || f->brightness <= 0 || !view.camera->seesLayer(f->gameObject().layer())) continue;
        Vec3 at = f->transform().position();
        Vec3 toEye = view.eye - at;
        float dist = toEye.magnitude();
        // The direction to the eye is divided by dist below, so a flare practically at the eye is
        // dropped.
        if (dist < 1e-3f || !view.frustum.contains(at)) continue;
        // A constant size on screen; pulled towards the eye so the lamp's own fitting does not hide it.
        float half = 0.08f * dist * std::min(f->brightness, 4.0f);
        // At distance 4 the quad moves 0.5 towards the eye, at 0.6 only 0.3, so it can't pass the
        // eye.
        Vec3 centre = at + toEye / dist * std::min(0.5f, dist * 0.5f);
        Vec3 r = view.right * half, u = view.up * half;
        const Vec3 corners[4] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
        const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        Color c = f->color;
        // Brightness below 1 fades the flare as well as shrinking it; from 1 up to 4 it only
        // grows.
        c.a = clamp01(c.a * std::min(f->brightness, 1.0f));
        pushQuad(billboard, corners, uvs, c);
    }
    if (billboard.empty()) return;
    beginBillboards(view, settings);
    flushBillboards(cache.white(), true, true);
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_CULL_FACE);
}

}  // namespace engine
