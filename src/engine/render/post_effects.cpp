// The image effects of screen cameras, applied to the screen images in a fixed order.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/scene_renderer_internal.hpp"

namespace engine {
namespace {

// Gives null both for a missing component and for one switched off, so callers can test and bind
// an effect in a single if.
template <class T>
T* activeEffect(Camera& camera) {
    T* e = camera.gameObject().getComponent<T>();
    return e && e->isActiveAndEnabled() ? e : nullptr;
}

}  // namespace

// Runs one step of the chain. The caller must already have made the program current and set its
// other uniforms and texture units, since only uSource on unit 0 is set here. With current at 0 it
// samples colour[0], draws into framebuffer[1] and leaves current at 1, so the next pass picks up
// this result without being told.
void SceneRenderer::Impl::fullScreenPass(GlProgram& program) {
    // Reads the current image, writes the other one, which becomes current.
    int from = screen.current, to = 1 - screen.current;
    // The target has to be the other image: sampling a texture while drawing into it gives
    // undefined results in OpenGL.
    gl.BindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer[to]);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, screen.colour[from]);
    program.set("uSource", 0);
    gl.BindVertexArray(emptyVao);
    gl.DrawArrays(GL_TRIANGLES, 0, 3);
    screen.current = to;
}

// Finds or makes the picture kept for one camera's motion blur and fits it to the screen size. The
// reference points into the kept list, so don't hold it across anything that adds or removes
// entries.
KeptImage& SceneRenderer::Impl::keptImageFor(Camera& camera) {
    auto it = std::find_if(kept.begin(), kept.end(), [&](const KeptImage& k) { return k.camera.get() == &camera; });
    if (it == kept.end()) {
        kept.push_back({Handle<Camera>(camera)});
        it = kept.end() - 1;
    }
    KeptImage& k = *it;
    // On a resize the texture and framebuffer names are reused and only the storage is replaced.
    // New storage has undefined contents, so primed is cleared and applyEffects must fill the
    // picture before sampling it.
    if (k.width != screen.width || k.height != screen.height) {
        if (!k.colour) {
            gl.GenTextures(1, &k.colour);
            gl.GenFramebuffers(1, &k.framebuffer);
        }
        gl.BindTexture(GL_TEXTURE_2D, k.colour);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, screen.width, screen.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with just level 0 present the texture
        // would count as incomplete.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.BindFramebuffer(GL_FRAMEBUFFER, k.framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, k.colour, 0);
        k.width = screen.width;
        k.height = screen.height;
        k.primed = false;
    }
    return k;
}

// Bakes the three curves into a 256 by 1 texture, once per effect and again when its revision
// changes. An edit to a curve that leaves the revision alone isn't picked up.
GLuint SceneRenderer::Impl::curvesTextureFor(ColorCurvesEffect& effect) {
    auto it = std::find_if(curveTables.begin(), curveTables.end(),
                           [&](const CurvesTable& t) { return t.effect.get() == &effect; });
    if (it == curveTables.end()) {
        curveTables.push_back({Handle<ColorCurvesEffect>(effect)});
        it = curveTables.end() - 1;
        gl.GenTextures(1, &it->texture);
    }
    if (it->revision != effect.revision()) {
        it->revision = effect.revision();
        std::uint8_t table[256 * 4];
        for (int i = 0; i < 256; ++i) {
            float x = static_cast<float>(i) / 255.0f;
            auto level = [&](const ColorCurve& c) {
                // The clamp keeps the cast within a byte and the added half rounds to nearest:
                // 0.25 gives 63.75 + 0.5 = 64.25, stored as 64.
                return static_cast<std::uint8_t>(clamp01(c.evaluate(x)) * 255.0f + 0.5f);
            };
            table[i * 4 + 0] = level(effect.red);
            table[i * 4 + 1] = level(effect.green);
            table[i * 4 + 2] = level(effect.blue);
            table[i * 4 + 3] = 255;
        }
        // This binds on whichever texture unit is active, which is why applyEffects selects unit 1
        // before asking for the table.
        gl.BindTexture(GL_TEXTURE_2D, it->texture);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, table);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // With linear filtering, a repeating texture would mix the darkest and brightest entries
        // at the two ends of the table.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return it->texture;
}

// Handles go empty when their camera or effect is destroyed. The GL names are deleted before the
// entry goes, as they would be lost with it; this needs the GL context to be current.
void SceneRenderer::Impl::dropStaleEffectState() {
    std::erase_if(kept, [](KeptImage& k) {
        if (k.camera) return false;
        gl.DeleteFramebuffers(1, &k.framebuffer);
        gl.DeleteTextures(1, &k.colour);
        return true;
    });
    std::erase_if(curveTables, [](CurvesTable& t) {
        if (t.effect) return false;
        gl.DeleteTextures(1, &t.texture);
        return true;
    });
}

// Each full-screen step reads what the one before it wrote, so the order of the blocks decides the
// look. Brightness and overlays work even when cameraEffects is off.
void SceneRenderer::Impl::applyEffects(Camera& camera, const RenderSettings& settings) {
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_BLEND);
    gl.DepthMask(GL_FALSE);
    gl.Viewport(0, 0, screen.width, screen.height);
    const bool cameraEffects = settings.cameraEffects;

    if (auto* e = cameraEffects ? activeEffect<ColorCurvesEffect>(camera) : nullptr) {
        curves.use();
        gl.ActiveTexture(GL_TEXTURE1);
        gl.BindTexture(GL_TEXTURE_2D, curvesTextureFor(*e));
        curves.set("uCurves", 1);
        curves.set("uSaturation", e->saturation);
        fullScreenPass(curves);
    }
    // An intensity of 1 would only copy the image, so the pass is skipped; negative values are
    // drawn as 0.
    if (auto* e = activeEffect<BrightnessEffect>(camera); e && e->intensity != 1.0f) {
        copy.use();
        copy.set("uScale", std::max(e->intensity, 0.0f));
        fullScreenPass(copy);
    }
    if (auto* e = cameraEffects ? activeEffect<VignetteEffect>(camera) : nullptr) {
        vignette.use();
        vignette.set("uIntensity", e->intensity);
        vignette.set("uAberration", e->chromaticAberration);
        fullScreenPass(vignette);
    }
    auto* blurEffect = cameraEffects ? activeEffect<MotionBlurEffect>(camera) : nullptr;
    if (blurEffect) {
        KeptImage& k = keptImageFor(camera);
        // A trail follows a camera drawn in the frame before from near where it stands now; after a gap
        // or a cut (the start of play, a load, a teleport) an old picture would stand over the new one.
        const Vec3 eye = camera.transform().position(), facing = camera.transform().forward();
        // With a picture kept at frame 41, frame 42 carries the trail on and frame 43 starts
        // afresh. The dot product of two unit directions falls as the angle between them grows, so
        // a value below the cosine means too sharp a turn.
        if (k.keptAt + 1 != frames || distance(eye, k.eye) > MotionBlurEffect::kCutDistance ||
            dot(facing, k.facing) < MotionBlurEffect::kCutTurnCosine)
            k.primed = false;
        // Stored on each blurred frame, so the cut limits measure movement since the last one, not
        // since the trail began.
        k.keptAt = frames;
        k.eye = eye;
        k.facing = facing;
        if (!k.primed) {
            // The first blurred frame has nothing to trail: keep it as it is.
            gl.BindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer[screen.current]);
            gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, k.framebuffer);
            gl.BlitFramebuffer(0, 0, k.width, k.height, 0, 0, k.width, k.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            k.primed = true;
        }
        blur.use();
        gl.ActiveTexture(GL_TEXTURE1);
        gl.BindTexture(GL_TEXTURE_2D, k.colour);
        blur.set("uKept", 1);
        blur.set("uAmount", std::clamp(blurEffect->blurAmount, 0.0f, MotionBlurEffect::kMaxBlur));
        fullScreenPass(blur);
        // The pass has flipped current, so this copies the blurred result rather than its source.
        // The next frame's trail therefore builds on a picture that already holds earlier ones.
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer[screen.current]);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, k.framebuffer);
        gl.BlitFramebuffer(0, 0, k.width, k.height, 0, 0, k.width, k.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        for (KeptImage& k : kept)
            if (k.camera.get() == &camera) k.primed = false;  // blur switched back on starts afresh
    }
    gl.ActiveTexture(GL_TEXTURE0);

    // Overlays blend over the current image in place.
    gl.BindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer[screen.current]);
    bool blending = false;
    // The kept picture was copied before this point, so overlays never enter the blur's trail.
    for (ScreenOverlay* o : camera.gameObject().getComponents<ScreenOverlay>()) {
        if (!o->isActiveAndEnabled()) continue;
        // Both alphas scale the overlay: 0.5 and 0.5 give 0.25. One that comes to zero is skipped,
        // and the blend set-up waits for the first that shows.
        float alpha = clamp01(o->alpha) * clamp01(o->color.a);
        if (alpha <= 0) continue;
        if (!blending) {
            blending = true;
            gl.Enable(GL_BLEND);
            gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            overlay.use();
            gl.BindVertexArray(emptyVao);
        }
        overlay.set("uColor", Color{o->color.r, o->color.g, o->color.b, alpha});
        gl.DrawArrays(GL_TRIANGLES, 0, 3);
    }
    gl.Disable(GL_BLEND);
    // Depth writes must come back on, because the mask also stops depth clears.
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_CULL_FACE);
}

}  // namespace engine
