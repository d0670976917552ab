/*
 * Builds the GL programs and buffers once, then turns each onRender call into a finished picture
 * in the window. Lights and shadows are prepared for the whole frame first. Each camera is then
 * reduced to a View, which clear and the draw calls read. Cameras with a target texture draw
 * straight into it, while the others share a pair of off-screen images that may be smaller than
 * the window and are stretched onto it at the end. Those images, the gathered lights and the
 * statistics live in Impl and carry over between the steps, so the order inside onRender matters.
 * The GL context must be current for set-up, drawing, reading back and destruction alike.
 */
#include "engine/render/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/light.hpp"
#include "engine/render/scene_renderer_internal.hpp"
#include "engine/render/shader_sources.hpp"
#include "engine/render/visibility.hpp"
#include "engine/render/window.hpp"

namespace engine {

// ---------------------------------------------------------------- set-up

SceneRenderer::Impl::Impl(Window& w) : window(w) { ready = build(); }

// Stops at the first program that fails, leaving its reason in error, and the false result becomes
// ready, which makes onRender return before it draws.
bool SceneRenderer::Impl::build() {
    struct Source {
        GlProgram* program;
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const Source sources[] = {
        {&unlit, "unlit", shaders::kUnlitVertex, shaders::kUnlitFragment},
        {&sky, "sky", shaders::kFullScreenVertex, shaders::kSkyFragment},
        {&copy, "copy", shaders::kFullScreenVertex, shaders::kCopyFragment},
        {&curves, "curves", shaders::kFullScreenVertex, shaders::kCurvesFragment},
        {&vignette, "vignette", shaders::kFullScreenVertex, shaders::kVignetteFragment},
        {&blur, "blur", shaders::kFullScreenVertex, shaders::kBlurFragment},
        {&overlay, "overlay", shaders::kFullScreenVertex, shaders::kOverlayFragment},
        {&depth, "shadow", shaders::kShadowVertex, shaders::kShadowFragment},
    };
    for (const auto& s : sources) {
        std::string why;
        if (!s.program->build(s.vertex, s.fragment, &why)) {
            error = std::string("the ") + s.name + " program failed: " + why;
            logError("Renderer: " + error);
            return false;
        }
    }
    // Building the variant with the most lights and shadow maps now lets a broken lit shader fail
    // at start-up instead of in mid-frame. Other combinations are built when first asked for.
    // litVariant logs the compiler's reason itself, so error only gets a short text.
    if (!litVariant(shaders::kMaxLightsPerObject, shaders::kMaxShadowMaps)) {
        error = "the lit program failed";
        return false;
    }
    // The lit program's shadow sampler always has a depth texture to point at.
    ensureShadowAtlas(0, 0);

    gl.GenVertexArrays(1, &emptyVao);
    gl.GenVertexArrays(1, &billboardVao);
    gl.GenBuffers(1, &billboardVbo);
    gl.BindVertexArray(billboardVao);
    gl.BindBuffer(GL_ARRAY_BUFFER, billboardVbo);
    const GLsizei stride = sizeof(BillboardVertex);
    gl.EnableVertexAttribArray(0);
    // VertexAttribPointer records the buffer bound at the moment of the call, so billboardVbo has
    // to be bound first. The three attributes start at bytes 0, 12 and 20 of each vertex: three
    // floats, then two, then four. Location 1 is left disabled.
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(3);
    gl.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    gl.BindVertexArray(0);
    return true;
}

// GL ignores the name 0 when deleting, so this also works after a build that stopped before
// creating every object.
SceneRenderer::Impl::~Impl() {
    for (KeptImage& k : kept) {
        gl.DeleteFramebuffers(1, &k.framebuffer);
        gl.DeleteTextures(1, &k.colour);
    }
    for (CurvesTable& t : curveTables) gl.DeleteTextures(1, &t.texture);
    gl.DeleteTextures(1, &shadowAtlas.texture);
    gl.DeleteFramebuffers(1, &shadowAtlas.framebuffer);
    // A zero size releases the two images and their depth buffer and returns before allocating new
    // ones.
    ensureScreenImages(0, 0);
    gl.DeleteVertexArrays(1, &emptyVao);
    gl.DeleteVertexArrays(1, &billboardVao);
    gl.DeleteBuffers(1, &billboardVbo);
}

SceneRenderer::SceneRenderer(Window& window) : impl_(std::make_unique<Impl>(window)) {}
// Defaulted here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
SceneRenderer::~SceneRenderer() = default;
bool SceneRenderer::ready() const { return impl_->ready; }
const std::string& SceneRenderer::error() const { return impl_->error; }
const RenderStats& SceneRenderer::stats() const { return impl_->stats; }
void SceneRenderer::setPassHook(std::function<void(RenderPass)> hook) { impl_->passHook = std::move(hook); }

// ---------------------------------------------------------------- screen images

void SceneRenderer::Impl::ensureScreenImages(int width, int height) {
    // Called every frame, so an unchanged size must cost nothing. A non-zero depth name is the
    // sign that the images exist, here and in readPixels.
    if (screen.width == width && screen.height == height && screen.depth) return;
    if (screen.depth) {
        gl.DeleteFramebuffers(2, screen.framebuffer);
        gl.DeleteTextures(2, screen.colour);
        gl.DeleteRenderbuffers(1, &screen.depth);
    }
    // Resetting the whole struct clears the deleted names, so a later call cannot delete them
    // twice, and puts current back to its default.
    screen = {};
    if (width <= 0 || height <= 0) return;
    screen.width = width;
    screen.height = height;
    gl.GenRenderbuffers(1, &screen.depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER, screen.depth);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl.GenTextures(2, screen.colour);
    gl.GenFramebuffers(2, screen.framebuffer);
    for (int i = 0; i < 2; ++i) {
        gl.BindTexture(GL_TEXTURE_2D, screen.colour[i]);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 is allocated. GL's default minifying filter expects mipmaps and would leave
        // the texture incomplete, so a plain filter has to be set. Linear also smooths the picture
        // when it is stretched onto the window.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.BindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer[i]);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen.colour[i], 0);
        // Both framebuffers share one depth buffer, so the scene's depth stays available whichever
        // of the two colour images is being drawn into.
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screen.depth);
    }
    // Kept blur images have the old size; they start afresh.
    for (KeptImage& k : kept) k.primed = false;
}

// Returns a texture with a name but no size or pixels when no frame has been drawn yet. The size
// is that of the off-screen image, which differs from the window's when the render scale is not 1.
// The read framebuffer stays bound afterwards.
Texture SceneRenderer::readPixels() const {
    Texture out;
    out.name = "frame";
    const ScreenImages& s = impl_->screen;
    if (!s.depth) return out;
    out.width = s.width;
    out.height = s.height;
    const std::size_t row = static_cast<std::size_t>(s.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(s.height));
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer[s.current]);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    out.rgba.resize(bottomUp.size());
    // GL returns the bottom row first, so rows are copied in reverse: with a height of 3, output
    // row 0 comes from row 2 and output row 2 from row 0.
    for (int y = 0; y < s.height; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(s.height - 1 - y) * row], row);
    // The picture is opaque; what blending left in the alpha channel means nothing.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return out;
}

// ---------------------------------------------------------------- the frame

void SceneRenderer::Impl::gatherLights(Visibility& visibility) {
    frameLights.clear();
    for (Light* l : visibility.lights().items()) {
        if (!l->isActiveAndEnabled() || l->intensity <= 0) continue;
        // The strongest channel stands for the colour, so a black light is dropped like one with
        // no intensity. A colour of (0.5, 0.2, 0.1) at intensity 2 is stored with a strength of
        // 1.0.
        float brightness = std::max({l->color.r, l->color.g, l->color.b});
        if (brightness <= 0) continue;
        frameLights.push_back({l, l->transform().position(), l->transform().forward(), std::max(l->range, 0.0f),
                               l->intensity * brightness});
    }
}

View SceneRenderer::Impl::makeView(Camera& camera, int width, int height, const RenderSettings& settings,
                                   const RoomPortals* portals) {
    View v;
    v.camera = &camera;
    v.width = width;
    v.height = height;
    // The product applies right to left: world to camera first, then projection. The frustum, the
    // room search and the sky's inverse all derive from this one matrix, so they agree on what the
    // camera sees.
    v.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    v.frustum = Frustum::fromMatrix(v.viewProjection);
    v.eye = camera.transform().position();
    if (portals) v.rooms = portals->look(v.viewProjection, v.eye);
    Quat r = camera.transform().rotation();
    v.right = r * Vec3::right();
    v.up = r * Vec3::up();
    // A fog effect on the camera's own object turns fog on for that camera even when the settings
    // have it off. Cameras drawing into a texture follow the settings alone.
    bool cameraFog = false;
    if (!camera.targetTexture)
        if (auto* f = camera.gameObject().getComponent<GlobalFogEffect>(); f && f->isActiveAndEnabled()) cameraFog = true;
    v.fog = settings.fog || cameraFog;
    return v;
}

LitVariant* SceneRenderer::Impl::litVariant(int lights, int shadowed) {
    // Each light count owns a run of kMaxShadowMaps + 1 slots, one for each shadow count from 0
    // up. If kMaxShadowMaps were 4, two lights with one shadowed would use slot 2 * 5 + 1 = 11.
    // Arguments above the two maxima would land in another pair's slot or past the end.
    std::unique_ptr<LitVariant>& slot = litVariants[static_cast<std::size_t>(lights * (shaders::kMaxShadowMaps + 1) + shadowed)];
    // A variant that failed keeps its slot with an unlinked program, so later calls get null at
    // once instead of compiling and logging again every time. Callers must handle null.
    if (slot) return slot->program.linked() ? slot.get() : nullptr;
    slot = std::make_unique<LitVariant>();
    LitVariant& v = *slot;
    std::string why;
    if (!v.program.build(shaders::kLitVertex, shaders::litFragment(lights, shadowed).c_str(), &why)) {
        logError("Renderer: the lit program for " + std::to_string(lights) + " lights failed: " + why);
        return nullptr;
    }
    GlProgram& p = v.program;
    v.model = p.uniform("uModel");
    v.normalMatrix = p.uniform("uNormalMatrix");
    v.color = p.uniform("uColor");
    v.emission = p.uniform("uEmission");
    v.lightPosition = p.uniform("uLightPosition");
    v.lightDirection = p.uniform("uLightDirection");
    v.lightColor = p.uniform("uLightColor");
    v.shadowMatrix = p.uniform("uShadowMatrix");
    v.shadowTile = p.uniform("uShadowTile");
    return slot.get();
}

void SceneRenderer::Impl::setFog(GlProgram& program, const View& view, const RenderSettings& s) {
    // clamp(a + b d, 0, 1) * 2^-(c d + e d^2) for each mode; (1, 0, 0, 0) shows everything.
    constexpr float kLog2e = 1.4426950409f;
    Color fog{1, 0, 0, 0};
    if (view.fog) {
        switch (s.fogMode) {
            case FogMode::Linear: {
                const float span = s.fogEndDistance - s.fogStartDistance;
                const float slope = span > 1e-6f ? 1.0f / span : 1e6f;  // no span: a step at the end
                // This is (end - d) / span written as a + b d. With a start of 10 and an end of 60
                // it gives a = 1.2 and b = -0.02: 1 at distance 10, 0.5 at 35 and 0 at 60.
                fog = {s.fogEndDistance * slope, -slope, 0, 0};
                break;
            }
            case FogMode::Exponential: fog = {1, 0, s.fogDensity * kLog2e, 0}; break;
            case FogMode::ExponentialSquared: fog = {1, 0, 0, s.fogDensity * s.fogDensity * kLog2e}; break;
        }
    }
    program.set("uFog", fog);
    program.setRgb("uFogColor", s.fogColor);
}

void SceneRenderer::Impl::clear(const View& view, const RenderSettings& settings) {
    const Camera& c = *view.camera;
    // glClear obeys the depth mask, so with writes still off the depth buffer would keep its old
    // contents.
    gl.DepthMask(GL_TRUE);
    switch (c.clearFlags) {
        case CameraClearFlags::SolidColor:
            gl.ClearColor(c.backgroundColor.r, c.backgroundColor.g, c.backgroundColor.b, 1.0f);
            gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Skybox: {
            // Colour is not cleared because the sky drawn next paints over it. The sky neither
            // tests nor writes depth, so everything drawn later lands in front of it.
            gl.Clear(GL_DEPTH_BUFFER_BIT);
            gl.Disable(GL_DEPTH_TEST);
            gl.Disable(GL_CULL_FACE);
            gl.Disable(GL_BLEND);
            gl.DepthMask(GL_FALSE);
            sky.use();
            sky.set("uInverseViewProjection", view.viewProjection.inverse());
            sky.setRgb("uTop", settings.skyTopColor);
            sky.setRgb("uHorizon", settings.skyHorizonColor);
            sky.setRgb("uBottom", settings.skyBottomColor);
            // The three vertices use no attributes, but a core profile still requires some vertex
            // array to be bound for a draw.
            gl.BindVertexArray(emptyVao);
            gl.DrawArrays(GL_TRIANGLES, 0, 3);
            gl.DepthMask(GL_TRUE);
            break;
        }
        case CameraClearFlags::DepthOnly:
            gl.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void SceneRenderer::Impl::drawCamera(const View& view, Visibility& visibility, const RenderSettings& settings) {
    gl.Viewport(0, 0, view.width, view.height);
    clear(view, settings);
    // Set after clear, because drawing the sky switches depth testing and culling off.
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    gl.FrontFace(GL_CW);  // the game's triangles wind clockwise seen from the front
    drawMeshesAndSprites(view, visibility, settings);
    drawParticles(view, visibility, settings);
    drawFlares(view, visibility, settings);
    gl.Disable(GL_BLEND);
    gl.DepthMask(GL_TRUE);
    ++stats.camerasDrawn;
    passDone(RenderPass::Transparent);
}

void SceneRenderer::onRender(World& world) {
    Impl& m = *impl_;
    // Reset before the early return, so a frame that draws nothing reports zeros and not the
    // previous frame's counts.
    m.stats = {};
    Visibility* visibility = world.system<Visibility>();
    if (!m.ready || !visibility) return;
    m.passDone(RenderPass::Begin);
    static const RenderSettings fallback;
    const RenderSettings* settings = world.system<RenderSettings>();
    if (!settings) settings = &fallback;
    const RoomPortals* portals = world.find<RoomPortals>();

    std::vector<Camera*> cameras;
    for (Camera* c : visibility->cameras())
        if (c->isActiveAndEnabled() || c->renderRequested()) cameras.push_back(c);
    // The stable sort keeps cameras of equal depth in the order visibility lists them, so which
    // one ends on top does not depend on the sorting algorithm.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    m.gatherLights(*visibility);
    // Shadows are chosen around the eye of the screen camera drawn last, the player's.
    Vec3 eye;
    for (Camera* c : cameras)
        if (!c->targetTexture) eye = c->transform().position();
    m.updateShadows(*visibility, *settings, eye);
    m.passDone(RenderPass::Shadows);

    // Texture cameras first, so screens showing their pictures see this frame's.
    for (Camera* c : cameras) {
        if (!c->targetTexture) continue;
        const GpuRenderTarget* target = m.cache.renderTarget(c->targetTexture);
        if (!target) continue;
        gl.BindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        // Texture cameras go through drawCamera only. They get no image effects, and the pass hook
        // sees no Effects stage for them.
        m.drawCamera(m.makeView(*c, target->width, target->height, *settings, portals), *visibility, *settings);
    }

    // The scene may be drawn smaller than the window and stretched onto it: most of a frame's cost is per pixel.
    const float scale = settings->renderScale();
    const int windowWidth = m.window.width(), windowHeight = m.window.height();
    // A 1920 by 1080 window at a scale of 0.75 gives 1440 by 810. The floor of 1 keeps a window of
    // zero size from asking for empty images.
    m.ensureScreenImages(std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale))),
                         std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale))));
    if (!m.screen.depth) return;
    gl.BindFramebuffer(GL_FRAMEBUFFER, m.screen.framebuffer[m.screen.current]);
    gl.Viewport(0, 0, m.screen.width, m.screen.height);
    gl.DepthMask(GL_TRUE);
    gl.ClearColor(0, 0, 0, 1);
    // Cameras that clear only depth, or nothing, would otherwise draw over what an earlier frame
    // left in this image.
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A camera that clears the whole picture hides every one drawn before it.
    std::size_t first = 0;
    // For screen cameras clearing with Skybox, DepthOnly, SolidColor and DepthOnly, first becomes
    // 2 and only the last two are drawn. The skipped ones also lose their effects and their share
    // of the statistics. If none clears the colour, first stays 0 and all are drawn over the
    // black.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (!cameras[i]->targetTexture && (cameras[i]->clearFlags == CameraClearFlags::Skybox ||
                                           cameras[i]->clearFlags == CameraClearFlags::SolidColor))
            first = i;
    for (std::size_t i = first; i < cameras.size(); ++i) {
        Camera* c = cameras[i];
        if (c->targetTexture) continue;
        // current is read again for each camera, so if applyEffects leaves the picture in the
        // other image, the next camera draws on top of that one.
        gl.BindFramebuffer(GL_FRAMEBUFFER, m.screen.framebuffer[m.screen.current]);
        const View view = m.makeView(*c, m.screen.width, m.screen.height, *settings, portals);
        m.stats.roomsSeen += view.rooms.roomsSeen();
        m.drawCamera(view, *visibility, *settings);
        m.applyEffects(*c, *settings);
        m.passDone(RenderPass::Effects);
    }

    // Onto the window with a drawn triangle: the software driver's blit costs several times as much.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Back to the window's full size, since the viewport still has the size of the smaller
    // off-screen image.
    gl.Viewport(0, 0, windowWidth, windowHeight);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_BLEND);
    gl.DepthMask(GL_FALSE);
    m.copy.use();
    m.copy.set("uScale", 1.0f);
    m.copy.set("uSource", 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, m.screen.colour[m.screen.current]);
    gl.BindVertexArray(m.emptyVao);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_DEPTH_TEST);
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    m.passDone(RenderPass::End);

    // Clean-up runs on every 120th completed frame, about every two seconds at 60 frames a second,
    // and after the picture has been drawn. Frames that returned early are not counted.
    if (++m.frames % 120 == 0) {
        m.cache.collectGarbage();
        m.dropStaleEffectState();
    }
}

}  // namespace engine
