#pragma once
// A point of view: what it sees (field of view, clip planes, layers), how it
// clears, where it draws (the screen, or a texture such as a security
// monitor's), and the projections between the world and its picture.
#include <cstdint>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/frustum.hpp"

namespace engine {

class World;

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // Cameras draw in rising depth order; a later one draws over an earlier one.
    float depth = 0.0f;
    // Bit n set: objects on layer n are seen.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    // When set the camera draws into this texture instead of the screen; the
    // texture's width and height give the picture's size.
    TexturePtr targetTexture;
    // Whether what this camera sees counts as "drawn" for the renderers'
    // visibility flags. Every camera counts unless a scene says otherwise.
    bool countsForVisibility = true;

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* main(const World& world);

    // Size of the picture in pixels: the target texture's, or the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Frustum frustum() const;
    // Whether a world-space box meets the view volume, enabled or not.
    bool seesBounds(const Bounds& worldBounds) const;
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

    // x and y in pixels from the lower left of the picture; z the distance in
    // front of the camera along its view direction, negative for a point
    // behind it (whose x and y then come out mirrored).
    Vec3 worldToScreenPoint(Vec3 world) const;
    static bool isBehind(Vec3 screenPoint) { return screenPoint.z < 0; }
    // The ray from the near plane through a pixel (x, y from the lower left; z ignored).
    Ray screenPointToRay(Vec3 screenPoint) const;

    // Draws the camera once into its target in the coming drawing pass, even
    // while it is switched off (how monitors take a picture now and then).
    void render() { renderRequested_ = true; }
    bool renderRequested() const { return renderRequested_; }
    void clearRenderRequest() { renderRequested_ = false; }

    void awake() override;
    void onDestroy() override;

private:
    bool renderRequested_ = false;
};

}  // namespace engine
