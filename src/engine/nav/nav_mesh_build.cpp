// Building a tiled navigation mesh from triangles: every tile is voxelised into
// height layers on its own (in parallel), the layers go into the tile cache, and the
// cache turns them into Detour tiles.
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/nav/nav_mesh_data.hpp"

namespace engine {
namespace {

// MarkWalkable sets this flag and the query filter built at the end asks for it; the two must
// agree or queries find no polygons.
constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxLayersPerTile = 32;
constexpr int kMaxObstacles = 4096;
constexpr int kQueryNodes = 8192;
constexpr float kEdgeMaxError = 1.3f;

// Layers are small and kept in memory; they are stored as they are.
struct PlainStore : dtTileCacheCompressor {
    // Nothing shrinks, so the bound is the input size itself.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        // Checked before copying, since the caller owns the target buffer and sets its size.
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every walkable polygon gets the flag agents' queries ask for.
struct MarkWalkable : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // A polygon left with flag 0 can never pass the filter, which needs at least one
            // included flag.
            flags[i] = areas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkableFlag : 0;
            // All polygons share area 0, so the filter's area costs treat them alike.
            areas[i] = 0;
        }
    }
};

// An owning pointer without a destructor: the buffer comes from Detour's allocator and must be
// released with dtFree until the tile cache accepts it.
struct Layer {
    unsigned char* data = nullptr;
    int size = 0;
};

// Filled once before the worker threads start and only read by them.
struct Grid {
    rcConfig cfg{};
    float origin[3];
    float tileWorld = 0;
    int tilesX = 0, tilesZ = 0;
};

// Voxelises one tile's triangles into compressed height layers.
bool buildTile(const Grid& grid, const NavInput& input, const std::vector<int>& tris, int tx, int tz,
               dtTileCacheCompressor& compressor, std::vector<Layer>& out) {
    rcContext ctx(false);
    // A private copy, because the bounds below differ per tile while other threads read the shared
    // grid.
    rcConfig cfg = grid.cfg;
    // The tile is widened by its border on each side. With origin 0, tiles of 16 units, cells of
    // 0.25 and a border of 5 cells, tile 2 runs from 30.75 to 49.25 in x, which is 74 cells. The
    // height range stays that of the whole geometry.
    cfg.bmin[0] = grid.origin[0] + static_cast<float>(tx) * grid.tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[2] = grid.origin[2] + static_cast<float>(tz) * grid.tileWorld - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = grid.origin[0] + static_cast<float>(tx + 1) * grid.tileWorld + static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[2] = grid.origin[2] + static_cast<float>(tz + 1) * grid.tileWorld + static_cast<float>(cfg.borderSize) * cfg.cs;

    // Frees the Recast objects on every way out, including the early returns below.
    struct Owned {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
        ~Owned() {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(compact);
            rcFreeHeightfieldLayerSet(layers);
        }
    } o;
    if (!o.solid || !o.compact || !o.layers) return false;
    if (!rcCreateHeightfield(&ctx, *o.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    const int nverts = static_cast<int>(input.vertices.size() / 3);
    const int ntris = static_cast<int>(tris.size() / 3);
    // Zero is Recast's unwalkable area; marking changes only triangles that are flat enough, so
    // steep ones still enter the heightfield as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, input.vertices.data(), nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, input.vertices.data(), nverts, tris.data(), areas.data(), ntris, *o.solid,
                              cfg.walkableClimb))
        return false;
    // This filter can make spans walkable, while the next two take walkability away, so it runs
    // first and its results still have to pass the ledge and headroom tests.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *o.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *o.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.solid, *o.compact)) return false;
    // Shrinks the walkable area by the agent's radius, so the mesh describes where an agent's
    // centre may be, and queries need not consider its width.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *o.compact)) return false;
    // A layer holds one height per cell, so floors above one another, such as a bridge and the
    // road under it, end up in separate layers.
    if (!rcBuildHeightfieldLayers(&ctx, *o.compact, cfg.borderSize, cfg.walkableHeight, *o.layers)) return false;

    for (int i = 0; i < std::min(o.layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = o.layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour calls the second tile coordinate y; here it runs along the world's z axis.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The size fits a byte because build() refuses grids wider than 255 cells, border
        // included.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        Layer built;
        // Layers already added to the output stay there on failure; build() frees them when it
        // sees the failed tile.
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &built.data, &built.size)))
            return false;
        out.push_back(built);
    }
    return true;
}

// The smallest number of bits whose power of two is at least n: 1 gives 0, 5 gives 3 and 8 gives 3
// as well.
unsigned int bitsFor(unsigned int n) {
    unsigned int bits = 0;
    while ((1u << bits) < n) ++bits;
    return bits;
}

}  // namespace

void NavInput::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
    // Corners are not shared between triangles, so starting from empty input the second triangle
    // gets indices 3, 4 and 5.
    int base = static_cast<int>(vertices.size() / 3);
    for (Vec3 v : {a, b, c}) vertices.insert(vertices.end(), {v.x, v.y, v.z});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

std::unique_ptr<NavMeshData> NavMeshData::build(const NavMeshBuildSettings& s, const NavInput& input, std::string& error) {
    // The comparisons are negated so that NaN, which fails every comparison, is refused too.
    if (!(s.cellSize >= 0.01f) || !(s.cellHeight >= 0.01f) || !(s.agentRadius >= 0) || !(s.agentHeight > 0) ||
        !(s.agentClimb >= 0) || s.tileSize < 8 || s.tileSize > 200) {
        error = "unusable navigation settings";
        return nullptr;
    }
    if (input.triangles.empty()) {
        error = "no geometry to build from";
        return nullptr;
    }

    Grid grid;
    rcConfig& cfg = grid.cfg;
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding goes against the agent, so the mesh does not promise room it lacks: with cells 0.3
    // high and 0.2 wide, height 2 becomes 7 cells, climb 0.75 becomes 2 and radius 0.5 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = kEdgeMaxError;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // Erosion at a tile's edge must see walls at least a radius beyond it, or neighbouring tiles
    // would disagree along their seam. A radius of 2 cells gives a border of 5, and a tile of 64
    // then makes a grid 74 wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    if (cfg.width > 255 || cfg.walkableHeight > 255 || cfg.walkableHeight < 3) {
        error = "unusable navigation settings";
        return nullptr;
    }
    const int nverts = static_cast<int>(input.vertices.size() / 3);
    rcCalcBounds(input.vertices.data(), nverts, cfg.bmin, cfg.bmax);
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(cfg.bmin[i]) || !std::isfinite(cfg.bmax[i])) {
            error = "geometry out of range";
            return nullptr;
        }
    dtVcopy(grid.origin, cfg.bmin);
    grid.tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    // Kept as doubles until the limit of 65536 tiles has been checked; converting a huge span to
    // int first, or multiplying ints, could overflow.
    const double spanX = std::ceil((cfg.bmax[0] - cfg.bmin[0]) / grid.tileWorld);
    const double spanZ = std::ceil((cfg.bmax[2] - cfg.bmin[2]) / grid.tileWorld);
    if (spanX * spanZ > 1 << 16 || (cfg.bmax[1] - cfg.bmin[1]) / cfg.ch > 60000) {
        error = "geometry spans too wide an area";
        return nullptr;
    }
    // Geometry lying in one vertical plane has no extent along an axis but still needs one tile
    // there.
    grid.tilesX = std::max(1, static_cast<int>(spanX));
    grid.tilesZ = std::max(1, static_cast<int>(spanZ));

    // Each tile voxelises only the triangles that reach into it or its border.
    std::vector<std::vector<int>> tileTris(static_cast<std::size_t>(grid.tilesX * grid.tilesZ));
    // Widening by the border lists a triangle in neighbouring tiles as well: with tiles of 16
    // units and a border of 1.25, one from x = 14 to 15.5 reaches 16.75 and so goes to tiles 0 and
    // 1.
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    for (std::size_t t = 0; t + 2 < input.triangles.size(); t += 3) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &input.vertices[static_cast<std::size_t>(input.triangles[t + k]) * 3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        auto cell = [&](float value, float origin, int count) {
            // Clamped because the border reaches past the grid's outer edges, where there are no
            // tiles.
            return std::clamp(static_cast<int>(std::floor((value - origin) / grid.tileWorld)), 0, count - 1);
        };
        int x0 = cell(lo[0] - border, grid.origin[0], grid.tilesX), x1 = cell(hi[0] + border, grid.origin[0], grid.tilesX);
        int z0 = cell(lo[1] - border, grid.origin[2], grid.tilesZ), z1 = cell(hi[1] + border, grid.origin[2], grid.tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                // Row by row along x; the worker and the final tile loop recover x and z by
                // remainder and division with the same tilesX.
                auto& list = tileTris[static_cast<std::size_t>(z * grid.tilesX + x)];
                list.insert(list.end(), input.triangles.begin() + static_cast<std::ptrdiff_t>(t),
                            input.triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
            }
    }

    auto data = std::unique_ptr<NavMeshData>(new NavMeshData());
    data->settings_ = s;
    data->bounds_ = Bounds::fromMinMax({cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]}, {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]});
    // The tile cache keeps bare pointers to these three, so the data object owns them for as long
    // as the cache lives.
    data->alloc_ = std::make_unique<dtTileCacheAlloc>();
    data->compressor_ = std::make_unique<PlainStore>();
    data->process_ = std::make_unique<MarkWalkable>();

    // Tiles are independent, so they are voxelised side by side; the result does not depend on the order.
    std::vector<std::vector<Layer>> layers(tileTris.size());
    // Chars rather than bools: vector<bool> packs its elements into shared bytes, and threads
    // writing neighbouring results would race.
    std::vector<char> ok(tileTris.size(), 1);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        PlainStore store;
        // The atomic counter hands each index to exactly one thread, which then writes only that
        // tile's result and layers, so no lock is needed.
        for (std::size_t i = next++; i < tileTris.size(); i = next++)
            if (!tileTris[i].empty())
                ok[i] = buildTile(grid, input, tileTris[i], static_cast<int>(i) % grid.tilesX,
                                  static_cast<int>(i) / grid.tilesX, store, layers[i]);
    };
    // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound.
    unsigned int threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    threads = std::min<unsigned int>(threads, static_cast<unsigned int>(tileTris.size()));
    std::vector<std::thread> pool;
    for (unsigned int i = 1; i < threads; ++i) pool.emplace_back(work);
    // The calling thread works too, which is why the pool holds one thread fewer than the count.
    work();
    // The results may be read only after every worker has finished.
    for (auto& t : pool) t.join();

    // Needed on each failure between voxelising and handing the layers to the cache, as nothing
    // else owns their buffers until then.
    auto discard = [&] {
        for (auto& list : layers)
            for (Layer& l : list) dtFree(l.data);
    };
    std::size_t layerCount = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!ok[i]) {
            discard();
            error = "voxelising a tile failed";
            return nullptr;
        }
        layerCount += layers[i].size();
    }
    if (layerCount == 0) {
        error = "nothing walkable";
        return nullptr;
    }

    // Each layer takes a tile slot of its own, so slots are counted by layers and not by grid
    // cells.
    const unsigned int tileBits = bitsFor(static_cast<unsigned int>(layerCount));
    if (tileBits > 14) {
        discard();
        error = "too many tiles";
        return nullptr;
    }
    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, grid.origin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = cfg.tileSize;
    tcp.height = cfg.tileSize;
    // The cache takes these in world units, unlike the Recast settings above, which count cells.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = kEdgeMaxError;
    tcp.maxTiles = 1 << tileBits;
    tcp.maxObstacles = kMaxObstacles;
    data->cache_ = dtAllocTileCache();
    dtNavMeshParams nmp{};
    dtVcopy(nmp.orig, grid.origin);
    nmp.tileWidth = grid.tileWorld;
    nmp.tileHeight = grid.tileWorld;
    nmp.maxTiles = 1 << tileBits;
    // Tile and polygon numbers share 22 bits of Detour's 32-bit reference; the remaining 10 tell
    // old tiles from new ones. With 300 layers, 9 bits go to tiles and 13 to polygons, up to 8192
    // per tile.
    nmp.maxPolys = 1 << std::min(22u - tileBits, 16u);
    data->mesh_ = dtAllocNavMesh();
    data->query_ = dtAllocNavMeshQuery();
    if (!data->cache_ || !data->mesh_ || !data->query_ ||
        dtStatusFailed(data->cache_->init(&tcp, data->alloc_.get(), data->compressor_.get(), data->process_.get())) ||
        dtStatusFailed(data->mesh_->init(&nmp))) {
        discard();
        error = "navigation mesh could not be set up";
        return nullptr;
    }
    for (auto& list : layers)
        for (Layer& l : list) {
            // The cache takes over the buffer only when the call succeeds; after a failure it is
            // still ours to free.
            if (dtStatusFailed(data->cache_->addTile(l.data, l.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) dtFree(l.data);
            l.data = nullptr;
        }
    // Runs after all layers are in the cache, since this call builds whatever layers it holds at
    // that grid position.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (!layers[i].empty())
            data->cache_->buildNavMeshTilesAt(static_cast<int>(i) % grid.tilesX, static_cast<int>(i) / grid.tilesX,
                                              data->mesh_);
    if (dtStatusFailed(data->query_->init(data->mesh_, kQueryNodes))) {
        error = "navigation query could not be set up";
        return nullptr;
    }
    data->filter_.setIncludeFlags(kWalkableFlag);
    data->filter_.setExcludeFlags(0);
    return data;
}

}  // namespace engine
