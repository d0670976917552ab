#include "builtin/rooms/room_geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "mapgen/cellgrid/placement_walk.hpp"

namespace builtin {
namespace {

constexpr float kUvUnits = 2.5f;  // one repeat of a picture per this many units

// Triangles of one sub-mesh, gathered before the mesh is assembled.
struct PartBuilder {
    engine::Mesh& mesh;
    std::array<std::vector<std::uint32_t>, kShellParts> indices;

    // A quad from `corner` along `u` and `v`, seen from the side `normal` faces
    // (u = normal x v), its picture placed by world units along u and v.
    void face(ShellPart part, engine::Vec3 corner, engine::Vec3 u, engine::Vec3 v, engine::Vec3 normal,
              engine::Vec2 uvAt) {
        auto base = static_cast<std::uint32_t>(mesh.positions.size());
        float lu = u.magnitude() / kUvUnits, lv = v.magnitude() / kUvUnits;
        const engine::Vec3 corners[4] = {corner, corner + v, corner + u + v, corner + u};
        const engine::Vec2 uvs[4] = {uvAt, uvAt + engine::Vec2{0, lv}, uvAt + engine::Vec2{lu, lv},
                                     uvAt + engine::Vec2{lu, 0}};
        for (int i = 0; i < 4; ++i) {
            mesh.positions.push_back(corners[i]);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back(uvs[i]);
        }
        indices[part].insert(indices[part].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    // A wall piece from y0 to y1, split at the band between its two materials.
    void wall(engine::Vec3 corner, engine::Vec3 u, float y0, float y1, engine::Vec3 normal, float along) {
        auto piece = [&](ShellPart part, float a, float b) {
            if (b - a < 1e-4f) return;
            face(part, corner + engine::Vec3{0, a, 0}, u, {0, b - a, 0}, normal, {along / kUvUnits, a / kUvUnits});
        };
        piece(kLowerWall, y0, std::min(y1, kWallBand));
        piece(kWall, std::max(y0, kWallBand), y1);
    }

    void assemble() {
        for (auto& part : indices) {
            mesh.subMeshes.push_back(
                {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(part.size())});
            mesh.indices.insert(mesh.indices.end(), part.begin(), part.end());
        }
    }
};

// Whether a tile on the cell's edge lies in the opening of that side.
bool inOpening(int indexAlongEdge) {
    float centre = FloorPlan::edgeOf(indexAlongEdge) + FloorPlan::kTile / 2;
    return std::fabs(centre) < kConnectorWidth / 2;
}

// Greedy rectangles over tiles that share a key, for the floor and each ceiling height.
template <class Key, class Emit>
void rectangles(Key key, Emit emit) {
    const int n = FloorPlan::kTiles;
    std::vector<bool> done(static_cast<std::size_t>(n * n), false);
    auto at = [&](int i, int k) { return static_cast<std::size_t>(k * n + i); };
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i) {
            float value = key(i, k);
            if (done[at(i, k)] || value <= 0) continue;
            int i1 = i;
            while (i1 + 1 < n && !done[at(i1 + 1, k)] && key(i1 + 1, k) == value) ++i1;
            int k1 = k;
            for (bool grow = true; grow && k1 + 1 < n;) {
                for (int x = i; x <= i1 && grow; ++x) grow = !done[at(x, k1 + 1)] && key(x, k1 + 1) == value;
                if (grow) ++k1;
            }
            for (int z = k; z <= k1; ++z)
                for (int x = i; x <= i1; ++x) done[at(x, z)] = true;
            emit(FloorPlan::edgeOf(i), FloorPlan::edgeOf(k), FloorPlan::edgeOf(i1 + 1), FloorPlan::edgeOf(k1 + 1),
                 value);
        }
}

}  // namespace

int FloorPlan::tileOf(float coordinate) { return static_cast<int>(std::lround((coordinate + kHalfCell) / kTile)); }

void FloorPlan::fill(float minX, float minZ, float maxX, float maxZ, float height, bool force) {
    int i0 = std::clamp(tileOf(minX), 0, kTiles), i1 = std::clamp(tileOf(maxX), 0, kTiles);
    int k0 = std::clamp(tileOf(minZ), 0, kTiles), k1 = std::clamp(tileOf(maxZ), 0, kTiles);
    for (int k = k0; k < k1; ++k)
        for (int i = i0; i < i1; ++i) {
            float& h = heights_[static_cast<std::size_t>(k * kTiles + i)];
            h = force ? height : std::max(h, height);
        }
}

float FloorPlan::height(int i, int k) const {
    if (i < 0 || k < 0 || i >= kTiles || k >= kTiles) return 0;
    return heights_[static_cast<std::size_t>(k * kTiles + i)];
}

engine::Bounds FloorPlan::bounds() const {
    engine::Vec3 lo{kHalfCell, 0, kHalfCell}, hi{-kHalfCell, 0, -kHalfCell};
    for (int k = 0; k < kTiles; ++k)
        for (int i = 0; i < kTiles; ++i) {
            float h = height(i, k);
            if (h <= 0) continue;
            lo = engine::min(lo, {edgeOf(i), 0, edgeOf(k)});
            hi = engine::max(hi, {edgeOf(i + 1), h, edgeOf(k + 1)});
        }
    if (lo.x > hi.x) return {};
    return engine::Bounds::fromMinMax(lo, hi);
}

FloorPlan planRoom(const RoomDescription& room, unsigned openings) {
    FloorPlan plan;
    for (const FloorArea& a : room.areas) plan.fill(a.minX, a.minZ, a.maxX, a.maxZ, a.height);
    const float w = kConnectorWidth / 2, h = kConnectorHeight;
    struct Corridor {
        mapgen::Side side;
        float minX, minZ, maxX, maxZ;              // from the middle to the edge
        float endMinX, endMinZ, endMaxX, endMaxZ;  // its last unit, held at the corridor's height
    };
    const Corridor corridors[] = {
        {mapgen::kLeft, -kHalfCell, -w, w, w, -kHalfCell, -w, -kHalfCell + 1, w},
        {mapgen::kRight, -w, -w, kHalfCell, w, kHalfCell - 1, -w, kHalfCell, w},
        {mapgen::kUp, -w, -w, w, kHalfCell, -w, kHalfCell - 1, w, kHalfCell},
        {mapgen::kDown, -w, -kHalfCell, w, w, -w, -kHalfCell, w, -kHalfCell + 1},
    };
    for (const Corridor& c : corridors)
        if (openings & c.side) plan.fill(c.minX, c.minZ, c.maxX, c.maxZ, h);
    for (const Corridor& c : corridors)
        if (openings & c.side) plan.fill(c.endMinX, c.endMinZ, c.endMaxX, c.endMaxZ, h, true);
    return plan;
}

engine::MeshPtr buildShell(const FloorPlan& plan, unsigned openings, std::string name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    PartBuilder b{*mesh, {}};
    const int n = FloorPlan::kTiles;

    rectangles([&](int i, int k) { return plan.height(i, k) > 0 ? 1.0f : 0.0f; },
               [&](float x0, float z0, float x1, float z1, float) {
                   b.face(kFloor, {x0, 0, z0}, {x1 - x0, 0, 0}, {0, 0, z1 - z0}, engine::Vec3::up(),
                          {x0 / kUvUnits, z0 / kUvUnits});
               });
    rectangles([&](int i, int k) { return plan.height(i, k); },
               [&](float x0, float z0, float x1, float z1, float y) {
                   b.face(kCeiling, {x0, y, z1}, {x1 - x0, 0, 0}, {0, 0, z0 - z1}, engine::Vec3::down(),
                          {x0 / kUvUnits, z1 / kUvUnits});
               });

    // The wall on one side of a tile, if any: from the neighbour's ceiling (0
    // for no floor) up to this tile's.
    struct Piece {
        float y0 = 0, y1 = 0;
        bool operator==(const Piece&) const = default;
        bool empty() const { return y1 <= y0; }
    };
    auto piece = [&](int i, int k, int di, int dk, mapgen::Side side, int alongEdge) -> Piece {
        float h = plan.height(i, k);
        if (h <= 0) return {};
        int ni = i + di, nk = k + dk;
        bool outside = ni < 0 || nk < 0 || ni >= n || nk >= n;
        if (outside && (openings & side) && inOpening(alongEdge)) return {};
        float hn = outside ? 0.0f : plan.height(ni, nk);
        return hn >= h ? Piece{} : Piece{hn, h};
    };
    // Walls on x lines (facing +x or -x) run along z; walls on z lines run along x.
    for (int line = 0; line < n; ++line)
        for (int dir : {-1, 1}) {
            for (int k = 0; k < n;) {  // tiles (line, k), neighbour on x
                Piece p = piece(line, k, dir, 0, dir < 0 ? mapgen::kLeft : mapgen::kRight, k);
                int k1 = k + 1;
                while (!p.empty() && k1 < n &&
                       piece(line, k1, dir, 0, dir < 0 ? mapgen::kLeft : mapgen::kRight, k1) == p)
                    ++k1;
                if (!p.empty()) {
                    float x = FloorPlan::edgeOf(dir < 0 ? line : line + 1);
                    float z0 = FloorPlan::edgeOf(k), z1 = FloorPlan::edgeOf(k1);
                    if (dir < 0) {  // on the tile's -x edge, facing +x
                        b.wall({x, 0, z0}, {0, 0, z1 - z0}, p.y0, p.y1, engine::Vec3::right(), z0);
                    } else {
                        b.wall({x, 0, z1}, {0, 0, z0 - z1}, p.y0, p.y1, engine::Vec3::left(), -z1);
                    }
                }
                k = k1;
            }
            for (int i = 0; i < n;) {  // tiles (i, line), neighbour on z
                Piece p = piece(i, line, 0, dir, dir < 0 ? mapgen::kDown : mapgen::kUp, i);
                int i1 = i + 1;
                while (!p.empty() && i1 < n && piece(i1, line, 0, dir, dir < 0 ? mapgen::kDown : mapgen::kUp, i1) == p)
                    ++i1;
                if (!p.empty()) {
                    float z = FloorPlan::edgeOf(dir < 0 ? line : line + 1);
                    float x0 = FloorPlan::edgeOf(i), x1 = FloorPlan::edgeOf(i1);
                    if (dir < 0) {  // on the tile's -z edge, facing +z
                        b.wall({x1, 0, z}, {x0 - x1, 0, 0}, p.y0, p.y1, engine::Vec3::forward(), -x1);
                    } else {
                        b.wall({x0, 0, z}, {x1 - x0, 0, 0}, p.y0, p.y1, engine::Vec3::back(), x0);
                    }
                }
                i = i1;
            }
        }
    b.assemble();
    return mesh;
}

}  // namespace builtin
