#pragma once
// Inside the scene renderer: the GPU state it keeps between frames and the
// per-camera view it draws with. Not for use outside src/engine/render.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/gpu_cache.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/scene_renderer.hpp"

namespace engine {

class Light;
class Renderer;
class Visibility;
class ColorCurvesEffect;

// What one camera sees this frame.
struct View {
    Camera* camera = nullptr;
    Mat4 viewProjection;
    Frustum frustum;
    Vec3 eye;
    Vec3 right, up;
    int width = 0, height = 0;
    bool fog = false;
};

// A light picked for this frame, with what the lit program takes.
struct FrameLight {
    const Light* light;
    Vec3 position;
    Vec3 direction;
    float range;
    float strength;  // intensity times brightness of its colour, for ranking
};

// Vertex of camera-facing quads and sprites: position, uv, colour.
struct BillboardVertex {
    float x, y, z, u, v, r, g, b, a;
};

// Two colour images sharing one depth buffer: each full-screen effect reads
// one and writes the other.
struct ScreenImages {
    GLuint framebuffer[2] = {0, 0};
    GLuint colour[2] = {0, 0};
    GLuint depth = 0;
    int width = 0, height = 0;
    int current = 0;
};

// The picture a camera's motion blur keeps between frames.
struct KeptImage {
    Handle<Camera> camera;
    GLuint framebuffer = 0, colour = 0;
    int width = 0, height = 0;
    bool primed = false;
};

struct CurvesTable {
    Handle<ColorCurvesEffect> effect;
    GLuint texture = 0;
    std::uint64_t revision = ~0ull;
};

struct LitLocations {
    GLint model, normalMatrix, viewProjection, mainTex, color, emission, ambient, eye;
    GLint lightCount, lightPosition, lightDirection, lightColor;
};

struct SceneRenderer::Impl {
    Window& window;
    std::string error;
    bool ready = false;
    RenderStats stats;

    GpuCache cache;
    GlProgram lit, unlit, sky, copy, curves, vignette, blur, overlay;
    LitLocations litAt{};
    GLuint emptyVao = 0;
    GLuint billboardVao = 0, billboardVbo = 0;
    std::vector<BillboardVertex> billboard;
    ScreenImages screen;
    std::vector<KeptImage> kept;
    std::vector<CurvesTable> curveTables;
    std::vector<FrameLight> frameLights;
    std::uint64_t frames = 0;

    explicit Impl(Window& w);
    ~Impl();
    bool build();

    // frame
    void gatherLights(Visibility& visibility);
    View makeView(Camera& camera, int width, int height, const RenderSettings& settings);
    void drawCamera(const View& view, Visibility& visibility, const RenderSettings& settings);
    void clear(const View& view, const RenderSettings& settings);
    void setFog(GlProgram& program, const View& view, const RenderSettings& settings);

    // passes
    void drawMeshesAndSprites(const View& view, Visibility& visibility, const RenderSettings& settings);
    void drawParticles(const View& view, Visibility& visibility, const RenderSettings& settings);
    void drawFlares(const View& view, Visibility& visibility, const RenderSettings& settings);
    void beginBillboards(const View& view, const RenderSettings& settings);
    void flushBillboards(GLuint texture, bool softDot, bool additive);

    // screen images and effects
    void ensureScreenImages(int width, int height);
    void applyEffects(Camera& camera, const RenderSettings& settings);
    void fullScreenPass(GlProgram& program);
    KeptImage& keptImageFor(Camera& camera);
    GLuint curvesTextureFor(ColorCurvesEffect& effect);
    void dropStaleEffectState();
};

}  // namespace engine
