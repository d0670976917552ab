// The lamps' shadow maps: the nearest few lamps that cast shadows each get a
// tile of one depth texture, drawn from the lamp again only when the lamp or
// something in its reach has moved.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"
#include "engine/render/scene_renderer_internal.hpp"
#include "engine/render/shader_sources.hpp"
#include "engine/render/visibility.hpp"

namespace engine {
namespace {

// Wide enough to take in the floor and the lower walls of a room under a ceiling lamp.
constexpr float kPointLightCone = 140.0f;
// Near plane of every lamp's map; anything closer to the lamp than this casts no shadow.
constexpr float kShadowNear = 0.05f;

// Xor then multiply, so the key depends on the order of the values as well as on the values.
void mix(std::uint64_t& key, std::uint64_t v) { key = (key ^ v) * 1099511628211ull; }
// Hashes the float's bit pattern, so the smallest change gives a different input to the key.
void mix(std::uint64_t& key, float v) { mix(key, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
void mix(std::uint64_t& key, Vec3 v) {
    mix(key, v.x);
    mix(key, v.y);
    mix(key, v.z);
}

// The view and projection a lamp's map is drawn with.
Mat4 lightViewProjection(const FrameLight& l) {
    // A spot looks along its beam. Any other lamp looks straight down, so its single map covers
    // only what is below it, and the shader counts points outside the map as lit.
    const bool spot = l.light->type == LightType::Spot;
    const Vec3 forward = spot ? l.direction : Vec3{0, -1, 0};
    // The up vector must not run along the view direction or the rotation is undefined; a lamp
    // looking straight down therefore takes the z axis.
    const Vec3 up = std::fabs(forward.y) > 0.99f ? Vec3{0, 0, 1} : Vec3::up();
    const Quat inverse = Quat::lookRotation(forward, up).inverse();
    Mat4 view = Mat4::trs(Vec3::zero(), inverse, Vec3::one());
    // The view undoes the lamp's rotation, so its translation is the position turned by that same
    // inverse and negated.
    const Vec3 t = inverse * l.position;
    view.at(0, 3) = -t.x;
    view.at(1, 3) = -t.y;
    view.at(2, 3) = -t.z;
    // The cone is the full angle and must stay well below 180 degrees, where the projection breaks
    // down. With 140 degrees, a lamp 3 units above the floor covers about 8.2 units to each side
    // (3 times the tangent of 70).
    const float cone = spot ? std::clamp(l.light->spotAngle, 1.0f, 170.0f) : kPointLightCone;
    // The far plane is kept at twice the near one or more, so a lamp with range 0 still gives a
    // valid projection.
    return Mat4::perspective(cone, 1.0f, kShadowNear, std::max(l.range, kShadowNear * 2)) * view;
}

// From clip space to the map's 0..1 cube.
Mat4 toUnitCube() {
    // Only the scale and the offset are written, so this relies on a new Mat4 being the identity.
    // Clip -1 becomes 0, 0 becomes 0.5 and 1 becomes 1, once divided by w.
    Mat4 m;
    for (int i = 0; i < 3; ++i) {
        m.at(i, i) = 0.5f;
        m.at(i, 3) = 0.5f;
    }
    return m;
}

// One see-through material keeps the whole renderer from casting. Empty material entries are
// ignored, and a renderer with no materials counts as opaque.
bool opaque(const Renderer& r) {
    return std::none_of(r.materials.begin(), r.materials.end(), [](const MaterialPtr& m) { return m && m->color.a < 0.999f; });
}

}  // namespace

// Makes the atlas on first use and allocates it anew when the tile count or size changes. After a
// change it leaves the atlas framebuffer bound.
void SceneRenderer::Impl::ensureShadowAtlas(int tiles, int size) {
    if (shadowAtlas.texture && shadowAtlas.tiles == tiles && shadowAtlas.tileSize == size) return;
    if (!shadowAtlas.texture) {
        gl.GenTextures(1, &shadowAtlas.texture);
        gl.GenFramebuffers(1, &shadowAtlas.framebuffer);
    }
    shadowAtlas.tiles = tiles;
    shadowAtlas.tileSize = size;
    // New storage holds no maps, so every slot is emptied; its key of 0 makes the next lamp given
    // it draw again.
    shadowAtlas.slots.assign(static_cast<std::size_t>(tiles), {});
    // The tiles lie in one row: 4 tiles of 1024 make a texture of 4096 by 1024.
    const int width = std::max(tiles * size, 1), height = std::max(size, 1);
    gl.BindTexture(GL_TEXTURE_2D, shadowAtlas.texture);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader's sampler2DShadow needs compare mode: a lookup returns whether the point is no
    // deeper than the stored depth, and linear filtering blends those answers.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl.BindFramebuffer(GL_FRAMEBUFFER, shadowAtlas.framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowAtlas.texture, 0);
    // There is no colour image, so drawing to and reading from one are turned off. This setting
    // belongs to the framebuffer and needs making only once.
    gl.DrawBuffer(GL_NONE);
    gl.ReadBuffer(GL_NONE);
}

// Chooses the lamps, gives them tiles, then draws the maps whose key has changed. It works on
// frameLights through pointers, so that list must be filled beforehand and not resized meanwhile.
// Drawing leaves the atlas framebuffer and a tile's viewport set, so the caller must set its own
// before drawing the scene.
void SceneRenderer::Impl::updateShadows(Visibility& visibility, const RenderSettings& settings, Vec3 eye) {
    for (FrameLight& l : frameLights) l.shadow = -1;
    const int budget = settings.shadows == ShadowKinds::Off ? 0 : settings.shadowMapBudget();
    if (budget <= 0 || settings.shadowDistance <= 0) {
        // Forgetting the lamps makes their maps be drawn afresh when shadows come back; the
        // texture itself is kept.
        for (ShadowSlot& s : shadowAtlas.slots) s = {};
        return;
    }
    ensureShadowAtlas(budget, settings.shadowMapSize());

    std::vector<FrameLight*> casting;
    for (FrameLight& l : frameLights)
        if (l.light->shadows != LightShadows::None && l.light->type != LightType::Directional &&
            distance(l.position, eye) <= settings.shadowDistance)
            casting.push_back(&l);
    const std::size_t kept = std::min(casting.size(), static_cast<std::size_t>(budget));
    // Only the nearest lamps that fit the budget need to be in order; the rest are cut off below.
    std::partial_sort(casting.begin(), casting.begin() + static_cast<std::ptrdiff_t>(kept), casting.end(),
                      [&](const FrameLight* a, const FrameLight* b) { return distance(a->position, eye) < distance(b->position, eye); });
    casting.resize(kept);

    // A lamp keeps its tile while it stays among the nearest, so its map stays good.
    std::vector<ShadowSlot>& slots = shadowAtlas.slots;
    // Tiles of lamps no longer chosen are freed before any are handed out. With two tiles held by
    // A and B, when C replaces A, B stays in tile 1 and C takes tile 0.
    for (ShadowSlot& s : slots)
        if (std::none_of(casting.begin(), casting.end(), [&](const FrameLight* l) { return l->light == s.light; })) s = {};
    for (FrameLight* l : casting) {
        auto own = std::find_if(slots.begin(), slots.end(), [&](const ShadowSlot& s) { return s.light == l->light; });
        if (own == slots.end()) {
            // A free tile is sure to exist: there are as many slots as the budget, no more lamps
            // than that, and the other lamps' slots were just emptied.
            own = std::find_if(slots.begin(), slots.end(), [](const ShadowSlot& s) { return !s.light; });
            own->light = l->light;
            own->key = 0;
        }
        l->shadow = static_cast<int>(own - slots.begin());
        own->soft = settings.shadows == ShadowKinds::All && l->light->shadows == LightShadows::Soft;
    }

    bool begun = false;
    std::vector<std::pair<const Renderer*, const GpuMesh*>> casters;
    for (FrameLight* l : casting) {
        ShadowSlot& slot = slots[static_cast<std::size_t>(l->shadow)];
        const Mat4 viewProjection = lightViewProjection(*l);
        const Frustum reach = Frustum::fromMatrix(viewProjection);
        // The key gathers the lamp's own values and then each caster in its reach, in list order.
        // A caster that enters, leaves, moves its box or gets a new mesh revision changes it.
        std::uint64_t key = 14695981039346656037ull;
        mix(key, l->position);
        mix(key, l->direction);
        mix(key, l->range);
        mix(key, l->light->spotAngle);
        mix(key, static_cast<std::uint64_t>(l->light->type));
        casters.clear();
        for (const Renderer* r : visibility.renderers()) {
            Bounds box;
            if (!r->isActiveAndEnabled() || !r->drawnMesh() || !r->worldBounds(box) || !reach.intersects(box) || !opaque(*r))
                continue;
            const GpuMesh* gpu = cache.mesh(*r->drawnMesh());
            // A mesh without GPU data is left out of the key too, so the map is drawn again once
            // the mesh can be.
            if (!gpu) continue;
            casters.emplace_back(r, gpu);
            mix(key, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(r)));
            mix(key, box.center);
            mix(key, box.extents);
            mix(key, (*r->drawnMesh())->revision);
        }
        slot.matrix = toUnitCube() * viewProjection;
        if (key == slot.key) continue;  // nothing in its reach has moved
        slot.key = key;
        // The shared state is set at the first map that needs drawing, so a frame in which nothing
        // moved makes no such calls.
        if (!begun) {
            begun = true;
            gl.BindFramebuffer(GL_FRAMEBUFFER, shadowAtlas.framebuffer);
            gl.Enable(GL_DEPTH_TEST);
            gl.DepthFunc(GL_LEQUAL);
            gl.DepthMask(GL_TRUE);
            // Both sides of a surface cast, so a wall modelled with one face still blocks a lamp
            // behind it.
            gl.Disable(GL_CULL_FACE);
            gl.Disable(GL_BLEND);
            gl.Enable(GL_SCISSOR_TEST);
            gl.Enable(GL_POLYGON_OFFSET_FILL);
            // Pushes the stored depth slightly away from the lamp, so that a lit surface does not
            // shadow itself in stripes.
            gl.PolygonOffset(2.0f, 4.0f);
            depth.use();
        }
        const int size = shadowAtlas.tileSize;
        gl.Viewport(l->shadow * size, 0, size, size);
        // A clear ignores the viewport; without the scissor it would wipe the neighbouring lamps'
        // maps, which may not be drawn again this frame.
        gl.Scissor(l->shadow * size, 0, size, size);
        gl.Clear(GL_DEPTH_BUFFER_BIT);
        depth.set("uViewProjection", viewProjection);
        for (const auto& [r, gpu] : casters) {
            depth.set("uModel", r->transform().localToWorld());
            gl.BindVertexArray(gpu->vao);
            gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(gpu->indexCount), GL_UNSIGNED_INT, nullptr);
        }
        ++stats.shadowMapsDrawn;
    }
    if (begun) {
        gl.Disable(GL_POLYGON_OFFSET_FILL);
        gl.Disable(GL_SCISSOR_TEST);
    }
}

void SceneRenderer::Impl::useShadows() {
    // The atlas goes on unit 2, and unit 0 is made active again so that later texture binds do not
    // replace it.
    gl.ActiveTexture(GL_TEXTURE2);
    gl.BindTexture(GL_TEXTURE_2D, shadowAtlas.texture);
    gl.ActiveTexture(GL_TEXTURE0);
}

// Only for a light whose shadow index is 0 or more, since it is used unchecked to find the slot.
// For tile 2 of 4 the offset is 0.5 and the scale 0.25, so the middle of that map is read at x =
// 0.625.
void SceneRenderer::Impl::shadowUniforms(const FrameLight& light, float matrix[16], float tile[4]) const {
    const ShadowSlot& s = shadowAtlas.slots[static_cast<std::size_t>(light.shadow)];
    std::copy(s.matrix.m, s.matrix.m + 16, matrix);
    const float scale = 1.0f / static_cast<float>(shadowAtlas.tiles);
    tile[0] = static_cast<float>(light.shadow) * scale;
    tile[1] = scale;
    tile[2] = s.soft ? 0.0f : 1.0f;
    tile[3] = 0.0f;
}

}  // namespace engine
