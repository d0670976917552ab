/*
 * Builds sprites from textures and answers box and sub-mesh questions. Boxes are stored as centre
 * and half size, so the tests derive corners first and changes go back through fromMinMax.
 */
#include "engine/core/assets.hpp"

#include <algorithm>
#include <limits>

namespace engine {

// A null texture still gives a sprite, with an empty name and zero size.
SpritePtr makeSprite(const TexturePtr& texture, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = texture;
    if (texture) {
        s->name = texture->name;
        s->width = static_cast<float>(texture->width);
        s->height = static_cast<float>(texture->height);
    }
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

// The comparisons are inclusive, so boxes that only share a face count as intersecting.
bool Bounds::intersects(const Bounds& o) const {
    Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::contains(Vec3 p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::encapsulate(Vec3 p) {
    Vec3 lo = engine::min(min(), p), hi = engine::max(max(), p);
    *this = fromMinMax(lo, hi);
}

Bounds Bounds::transformed(const Mat4& m) const {
    Vec3 c = m.transformPoint(center);
    Vec3 e;
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep the half sizes positive whichever way the axes turn: a quarter turn
        // about z takes extents (1, 2, 3) to (2, 1, 3).
        float v = std::abs(m.at(row, 0)) * extents.x + std::abs(m.at(row, 1)) * extents.y + std::abs(m.at(row, 2)) * extents.z;
        (row == 0 ? e.x : row == 1 ? e.y : e.z) = v;
    }
    return {c, e};
}

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    Vec3 lo = positions[0], hi = positions[0];
    for (auto& p : positions) {
        lo = engine::min(lo, p);
        hi = engine::max(hi, p);
    }
    return Bounds::fromMinMax(lo, hi);
}

std::size_t Mesh::subMeshOfTriangle(std::size_t triangle) const {
    // Triangle 5 starts at index 15, so a sub-mesh with firstIndex 12 and indexCount 6 owns it.
    std::size_t index = triangle * 3;
    for (std::size_t i = 0; i < subMeshes.size(); ++i)
        if (index >= subMeshes[i].firstIndex && index < subMeshes[i].firstIndex + subMeshes[i].indexCount) return i;
    return 0;
}

}  // namespace engine
