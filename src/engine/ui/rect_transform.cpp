/*
 * Turns anchors, pivot, size delta and anchored position into the transform's local position, and
 * maps rectangles to the screen and screen points back. Setters such as setPivot() first let
 * adoptMoves() take over moves made directly on the transform, then change their field, then have
 * place() write the new position. Size is worked out from the parent's at each call, and a canvas
 * without a parent rectangle takes the screen's. A parent's new size therefore shifts a child only
 * when the child is placed again, as refresh() does.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 xy(Vec3 v) { return {v.x, v.y}; }

}  // namespace

Vec2 screenSize(const World& world) {
    if (auto* screen = world.system<Screen>())
        return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
    return {static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

bool RectTransform::isScreenRoot() const { return !parentRect() && gameObject().getComponent<Canvas>(); }

Vec2 RectTransform::parentSize() const {
    if (auto* parent = parentRect()) return parent->size();
    return {0, 0};
}

// The result is in the parent's local space, whose origin is the parent's pivot. A 200 by 100
// parent with a centred pivot starts at (-100, -50), so both anchors at (0, 1) give (-100, 50).
// With the anchors apart, the child's pivot picks the point between them.
Vec2 RectTransform::anchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    Vec2 ps = parent->size();
    Vec2 parentMin = mul(parent->pivot(), ps) * -1.0f;
    Vec2 lo = parentMin + mul(anchorMin_, ps);
    Vec2 hi = parentMin + mul(anchorMax_, ps);
    return lo + mul(hi - lo, pivot_);
}

// A local position other than the last one written by place() was set from outside and becomes the
// new anchored position. This must run before anchors or pivot change, as it measures from the old
// reference.
void RectTransform::adoptMoves() const {
    if (!placedOnce_) return;
    Vec2 local = xy(transform().localPosition());
    if (local == placed_) return;
    anchored_ = local - anchorReference();
    placed_ = local;
}

void RectTransform::place() {
    adoptMoves();
    Vec3 local = transform().localPosition();
    // A screen root puts its pivot at the same share of the screen, so its lower-left corner lands
    // on (0, 0) when unscaled and unturned.
    Vec2 target = isScreenRoot() ? mul(screenSize(world()), pivot_) : anchorReference() + anchored_;
    transform().setLocalPosition({target.x, target.y, local.z});
    placed_ = target;
    placedOnce_ = true;
}

void RectTransform::refresh() { place(); }

void RectTransform::awake() {
    // A setter called earlier may have placed it already.
    if (!placedOnce_) place();
}

void RectTransform::setAnchorMin(Vec2 a) {
    adoptMoves();
    anchorMin_ = a;
    place();
}
void RectTransform::setAnchorMax(Vec2 a) {
    adoptMoves();
    anchorMax_ = a;
    place();
}
void RectTransform::setAnchors(Vec2 lo, Vec2 hi) {
    adoptMoves();
    anchorMin_ = lo;
    anchorMax_ = hi;
    place();
}
void RectTransform::setPivot(Vec2 p) {
    adoptMoves();
    pivot_ = p;
    place();
}
void RectTransform::setSizeDelta(Vec2 d) {
    adoptMoves();
    sizeDelta_ = d;
    place();
}

Vec2 RectTransform::anchoredPosition() const {
    adoptMoves();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    adoptMoves();
    anchored_ = p;
    place();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::setOffsetMin(Vec2 o) {
    Vec2 shift = o - offsetMin();
    sizeDelta_ = sizeDelta_ - shift;
    // Keeps the opposite edge still: with pivot 0.5 and width 100 at 0, moving the left offset
    // from -50 to -30 gives width 80 at 10, so the right edge stays at 50.
    anchored_ = anchored_ + mul(shift, Vec2{1, 1} - pivot_);
    place();
}

void RectTransform::setOffsetMax(Vec2 o) {
    Vec2 shift = o - offsetMax();
    sizeDelta_ = sizeDelta_ + shift;
    anchored_ = anchored_ + mul(shift, pivot_);
    place();
}

void RectTransform::setSize(Vec2 size) {
    adoptMoves();
    // The inverse of size(): a width of 150 with anchors 0 and 1 in a 200 wide parent stores -50.
    sizeDelta_ = size - mul(anchorMax_ - anchorMin_, parentSize());
    place();
}

void RectTransform::stretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
    place();
}

Vec2 RectTransform::size() const {
    if (isScreenRoot()) return screenSize(world());
    return mul(anchorMax_ - anchorMin_, parentSize()) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    Mat4 m = transform().localToWorld();
    return {m.transformPoint({r.xMin(), r.yMin(), 0}), m.transformPoint({r.xMin(), r.yMax(), 0}),
            m.transformPoint({r.xMax(), r.yMax(), 0}), m.transformPoint({r.xMax(), r.yMin(), 0})};
}

// World x and y are read as screen pixels. A turned rectangle gives the upright box around its
// corners.
Rect RectTransform::screenRect() const {
    auto corners = worldCorners();
    Vec2 lo = xy(corners[0]), hi = lo;
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

bool RectTransform::screenPointToLocal(Vec2 screenPoint, Vec2& local) const {
    // A screen canvas looks along +z: the point's line of sight meets the rectangle's plane.
    Vec3 origin = transform().position();
    Vec3 normal = transform().rotation() * Vec3::forward();
    // Seen edge-on, the plane has no single z for the point, and the division below would fail.
    if (std::fabs(normal.z) < 1e-6f) return false;
    float z = origin.z - ((screenPoint.x - origin.x) * normal.x + (screenPoint.y - origin.y) * normal.y) / normal.z;
    Vec3 p = transform().inverseTransformPoint({screenPoint.x, screenPoint.y, z});
    // The caller's local is written only on success.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    local = {p.x, p.y};
    return true;
}

// Tests in the rectangle's own space, so a turned one is hit by its true shape and not by the box
// of screenRect().
bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    return screenPointToLocal(screenPoint, local) && rect().contains(local);
}

}  // namespace engine::ui
