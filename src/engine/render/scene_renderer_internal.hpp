#pragma once
// Inside the scene renderer: the GPU state it keeps between frames and the
// per-camera view it draws with. Not for use outside src/engine/render.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/gpu_cache.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/room_portals.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/shader_sources.hpp"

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
    RoomSight rooms;
};

// A light picked for this frame, with what the lit program takes.
struct FrameLight {
    const Light* light;
    Vec3 position;
    Vec3 direction;
    float range;
    float strength;  // intensity times brightness of its colour, for ranking
    int shadow = -1;  // its tile in the shadow atlas this frame
};

// One lamp's tile of the shadow atlas.
struct ShadowSlot {
    const Light* light = nullptr;
    std::uint64_t key = 0;  // what the map was drawn from; 0 until it is drawn
    Mat4 matrix;            // from the world to the map's 0..1 cube
    bool soft = false;
};

// One depth texture holding every lamp's map side by side.
struct ShadowAtlas {
    GLuint texture = 0, framebuffer = 0;
    int tiles = 0, tileSize = 0;
    std::vector<ShadowSlot> slots;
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
    std::uint64_t keptAt = 0;  // the frame it was last written in
    Vec3 eye, facing;          // where the camera stood and looked then
};

struct CurvesTable {
    Handle<ColorCurvesEffect> effect;
    GLuint texture = 0;
    std::uint64_t revision = ~0ull;
};

// The lit program for one count of lights and of shadowed lights among them.
struct LitVariant {
    GlProgram program;
    GLint model = -1, normalMatrix = -1, color = -1, emission = -1;
    GLint lightPosition = -1, lightDirection = -1, lightColor = -1, shadowMatrix = -1, shadowTile = -1;
    std::uint64_t view = 0;  // the camera view whose uniforms it holds
};

struct SceneRenderer::Impl {
    Window& window;
    std::string error;
    bool ready = false;
    RenderStats stats;

    GpuCache cache;
    GlProgram unlit, sky, copy, curves, vignette, blur, overlay, depth;
    std::array<std::unique_ptr<LitVariant>, (shaders::kMaxLightsPerObject + 1) * (shaders::kMaxShadowMaps + 1)> litVariants;
    std::uint64_t viewSerial = 0;
    GLuint emptyVao = 0;
    GLuint billboardVao = 0, billboardVbo = 0;
    std::vector<BillboardVertex> billboard;
    ScreenImages screen;
    std::vector<KeptImage> kept;
    std::vector<CurvesTable> curveTables;
    std::vector<FrameLight> frameLights;
    ShadowAtlas shadowAtlas;
    std::uint64_t frames = 0;
    std::function<void(RenderPass)> passHook;

    void passDone(RenderPass pass) {
        if (passHook) passHook(pass);
    }

    explicit Impl(Window& w);
    ~Impl();
    bool build();
    // Built on first use; null (with the reason logged once) when it fails.
    LitVariant* litVariant(int lights, int shadowed);

    // frame
    void gatherLights(Visibility& visibility);
    // Gives the nearest lamps that cast shadows their maps, drawing those that changed.
    void updateShadows(Visibility& visibility, const RenderSettings& settings, Vec3 eye);
    void ensureShadowAtlas(int tiles, int size);
    // Binds the atlas for the lit programs.
    void useShadows();
    // A shadowed light's map matrix and tile, as the lit program takes them.
    void shadowUniforms(const FrameLight& light, float matrix[16], float tile[4]) const;
    View makeView(Camera& camera, int width, int height, const RenderSettings& settings, const RoomPortals* portals);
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
