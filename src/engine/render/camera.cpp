/*
 * Builds the view and projection matrices from the transform and the public fields on each call,
 * with nothing cached. The frustum and worldToScreenPoint are derived from those matrices, while
 * screenPointToRay works straight from the field of view and aspect. View space looks along
 * positive z. awake and onDestroy keep the camera listed with the Visibility system, if the world
 * has one.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/visibility.hpp"

namespace engine {

Camera* Camera::main(const World& world) {
    auto isMain = [](Camera* c) { return c->isActiveAndEnabled() && c->compareTag("MainCamera"); };
    if (const auto* v = world.system<Visibility>()) {
        for (Camera* c : v->cameras())
            if (isMain(c)) return c;
        // When Visibility exists its list is final; the world is not searched as well.
        return nullptr;
    }
    for (Camera* c : world.findObjectsOfType<Camera>())
        if (isMain(c)) return c;
    return nullptr;
}

int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width;
    const Screen* s = world().system<Screen>();
    return s ? s->width() : Screen::kDefaultWidth;
}

int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height;
    const Screen* s = world().system<Screen>();
    return s ? s->height() : Screen::kDefaultHeight;
}

float Camera::aspect() const {
    int w = pixelWidth(), h = pixelHeight();
    // A picture without area counts as square, which avoids a division by zero.
    return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // The inverse of the camera's pose, scale left out.
    Quat inv = transform().rotation().inverse();
    Vec3 p = transform().position();
    Mat4 m = Mat4::trs(Vec3::zero(), inv, Vec3::one());
    // Undoing "rotate, then move by p" gives inv * x - inv * p. An unturned camera at z = -10 gets
    // +10 in the last column, so the world origin lies 10 in front of it.
    Vec3 t = inv * p;
    m.at(0, 3) = -t.x;
    m.at(1, 3) = -t.y;
    m.at(2, 3) = -t.z;
    return m;
}

Mat4 Camera::projectionMatrix() const {
    // Near 0 and far 0 become 0.0001 and 0.0011, since a perspective needs near above zero and far
    // beyond it.
    float nearClip = std::max(nearClipPlane, 1e-4f);
    float farClip = std::max(farClipPlane, nearClip + 1e-3f);
    return Mat4::perspective(fieldOfView, aspect(), nearClip, farClip);
}

Frustum Camera::frustum() const { return Frustum::fromMatrix(projectionMatrix() * worldToCameraMatrix()); }

bool Camera::seesBounds(const Bounds& worldBounds) const { return frustum().intersects(worldBounds); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 view = worldToCameraMatrix().transformPoint(world);
    Vec4 clip = projectionMatrix() * Vec4{view.x, view.y, view.z, 1.0f};
    float w = std::fabs(clip.w) < 1e-7f ? (clip.w < 0 ? -1e-7f : 1e-7f) : clip.w;
    float x = (clip.x / w * 0.5f + 0.5f) * static_cast<float>(pixelWidth());
    float y = (clip.y / w * 0.5f + 0.5f) * static_cast<float>(pixelHeight());
    return {x, y, view.z};
}

Ray Camera::screenPointToRay(Vec3 screenPoint) const {
    float w = static_cast<float>(std::max(pixelWidth(), 1));
    float h = static_cast<float>(std::max(pixelHeight(), 1));
    float halfHeight = std::tan(fieldOfView * kDegToRad * 0.5f);
    // Pixels become -1..1, then a point on the plane at distance 1. With a 90 degree field and an
    // 800 by 600 picture, pixel (800, 300) gives (1.333, 0, 1). Because z is 1, scaling by
    // nearClipPlane lands on the near plane.
    Vec3 local{(screenPoint.x / w * 2.0f - 1.0f) * halfHeight * aspect(), (screenPoint.y / h * 2.0f - 1.0f) * halfHeight, 1.0f};
    Quat r = transform().rotation();
    Vec3 direction = (r * local).normalized();
    // Starts where the line of sight crosses the near plane.
    return {transform().position() + r * (local * nearClipPlane), direction};
}

void Camera::awake() {
    if (auto* v = world().system<Visibility>()) v->cameraRoster().add(*this);
}

void Camera::onDestroy() {
    if (auto* v = world().system<Visibility>()) v->cameraRoster().remove(*this);
}

}  // namespace engine
