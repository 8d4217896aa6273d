/*
 * Builds a walkable mesh from triangles with Recast and answers nearest-point and path queries on
 * it with Detour. BuildData runs the geometry through height field, regions, contours and polygons
 * into the bytes of one Detour tile, and does the tile step twice when there are links, because
 * their ends must first be snapped to a mesh without them. FromData turns such bytes into a live
 * mesh and query, and Build chains the two. Failures travel up as Result values. Path queries
 * write to buffers and search state shared within one NavMesh, so calls on the same object must
 * not overlap.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "platform/nav/NavMeshTileCheck.h"
#include "platform/scene/Log.h"

namespace hopline::platform {

namespace {

// Detour's default filter passes a polygon only if it has at least one flag set, so polygons and
// links alike carry this one.
constexpr unsigned short kWalkFlag = 1;
// Flat regions smaller than this many cells are dropped as noise; a small ledge is larger.
constexpr int kMinRegionCells = 4;
// Regions below this many cells are merged into a neighbour where possible, which gives fewer and
// larger polygons.
constexpr int kMergeRegionCells = 400;
// Detour's own limit per polygon; it refuses to create a tile from a mesh with more.
constexpr int kMaxVertsPerPolygon = 6;
// A search that runs out of these nodes ends early with a partial path.
constexpr int kQueryNodes = 4096;
// Recast keeps the mesh's vertices as 16-bit cell coordinates and asserts past them; half that range is safe.
constexpr double kMaxGridSide = 32768;
// Recast's spans keep their heights in 13 bits, so a taller grid would be cut off or overflow.
constexpr double kMaxGridHeight = 8191;
// At eight bytes a column the height field stays near 32 MB; the starter courses need about 60 000 cells.
constexpr double kMaxGridCells = 4.0 * 1024 * 1024;

// The free function is part of the type, so these pointers store no deleter of their own.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

struct DetourMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;
using DetourQuery = std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter>;

struct PolyMeshes {
    PolyMesh mesh;
    PolyMeshDetail detail;
};

// Refuses a grid past the bounds before Recast allocates it, in doubles so a far or huge box cannot overflow.
std::optional<std::string> GridTooLarge(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    const glm::dvec3 span = glm::dvec3(geometry.BoundsMax()) - glm::dvec3(geometry.BoundsMin());
    const double width = std::ceil(span.x / s.cellSize);
    const double depth = std::ceil(span.z / s.cellSize);
    // The agent's height is added because MakeConfig raises the top of the box by as much.
    const double height = std::ceil((span.y + s.agentHeight) / s.cellHeight);
    // Written as "all within bounds" so that a NaN, say from a zero cell size and a flat box,
    // fails the test and is refused. The area limit bites well before two full sides: at 32768
    // cells wide only 128 rows fit, as 32768 x 128 = 4194304.
    if (width <= kMaxGridSide && depth <= kMaxGridSide && width * depth <= kMaxGridCells && height <= kMaxGridHeight)
        return std::nullopt;
    return fmt::format(
        "the geometry spans {:.0f} x {:.0f} x {:.0f} navigation cells; at most {:.0f} a side, {:.0f} in all and {:.0f} "
        "high",
        width, depth, height, kMaxGridSide, kMaxGridCells, kMaxGridHeight);
}

// Turns world units into the whole cells Recast counts in. Clearances round up and the climb
// rounds down, so rounding never grants the agent more than its settings: with cells 0.5 high, a
// height of 1.75 needs 4 cells, and a climb of 0.75 allows 1.
rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Anything shorter than one cell truncates to 0, which tells Recast not to split long edges.
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    // In cells: how far a simplified outline may stray from the raw one.
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = kMinRegionCells;
    cfg.mergeRegionArea = kMergeRegionCells;
    cfg.maxVertsPerPoly = kMaxVertsPerPolygon;
    // Unlike the counts above, the two detail settings are in world units: a height sample every
    // six cells, and an error of at most one cell height.
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    const glm::vec3 lo = geometry.BoundsMin();
    const glm::vec3 hi = geometry.BoundsMax();
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] = lo[i];
        cfg.bmax[i] = hi[i];
    }
    // Headroom above the highest top, so the clearance over it is known.
    cfg.bmax[1] += s.agentHeight;
    // The height computed here is the grid's depth along z, not its vertical extent. Recast rounds
    // to the nearest cell where GridTooLarge rounds up.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

Result<Heightfield> Rasterize(rcContext& ctx, const NavMeshGeometry& geometry, const rcConfig& cfg) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Failure{"cannot allocate the height field"};
    const auto& verts = geometry.vertices();
    const auto& tris = geometry.triangles();
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = geometry.TriangleCount();
    // Triangles start as unwalkable and only those within the slope limit are raised. Steep ones
    // are still rasterized, so they block the way as walls.
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return Failure{"cannot rasterize the geometry"};
    // The order matters: this filter makes low obstacles walkable again when they can be stepped
    // onto, which would undo the ledge filter if it ran later. The last one clears spans with too
    // little room above them.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    return solid;
}

// Works on the open space above the solid spans. Erosion comes first, so that regions cover only
// where the agent's centre may stand, and the regions are grown from the distance field, which
// must therefore exist before them.
Result<CompactHeightfield> Compact(rcContext& ctx, rcHeightfield& solid, const rcConfig& cfg) {
    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, *chf))
        return Failure{"cannot build the compact height field"};
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Failure{"cannot erode the walkable area"};
    if (!rcBuildDistanceField(&ctx, *chf)) return Failure{"cannot build the distance field"};
    // The zero is the border size: the mesh is a single tile with no neighbours to overlap.
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Failure{"cannot build the regions"};
    return chf;
}

Result<PolyMeshes> BuildPolyMeshes(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    // Passing false turns off Recast's logging and timers, so the return values alone report a
    // failure.
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(geometry, settings);
    auto solid = Rasterize(ctx, geometry, cfg);
    if (!solid) return Failure{solid.Error()};
    auto chf = Compact(ctx, **solid, cfg);
    if (!chf) return Failure{chf.Error()};
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, **chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return Failure{"cannot build the contours"};
    PolyMeshes out{PolyMesh(rcAllocPolyMesh()), PolyMeshDetail(rcAllocPolyMeshDetail())};
    if (!out.mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.mesh))
        return Failure{"cannot build the polygon mesh"};
    // Recast counts an empty mesh as success, and Detour would later refuse it without saying why.
    if (out.mesh->npolys == 0) return Failure{"the geometry has no walkable surface"};
    if (!out.detail ||
        !rcBuildPolyMeshDetail(&ctx, *out.mesh, **chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *out.detail))
        return Failure{"cannot build the detail mesh"};
    return out;
}

// The links as Detour stores them: flat arrays, one entry per link that reaches the mesh at both ends.
struct LinkArrays {
    // Six floats per link, start then end; the other arrays hold one entry per link, and so one of
    // them gives the count.
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> dirs;
    std::vector<unsigned int> ids;
    int Count() const { return static_cast<int>(radii.size()); }
};

// Packs the polygons, their detail heights and the links into one block of bytes. Called with
// empty LinkArrays it makes a tile without links; the array pointers may then be null, but a count
// of 0 keeps Detour from reading them.
Result<std::vector<unsigned char>> CreateTileData(const PolyMeshes& pm, const NavMeshSettings& s,
                                                  const LinkArrays& links) {
    const rcPolyMesh& mesh = *pm.mesh;
    std::vector<unsigned short> flags(mesh.npolys, kWalkFlag);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = flags.data();
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = pm.detail->meshes;
    params.detailVerts = pm.detail->verts;
    params.detailVertsCount = pm.detail->nverts;
    params.detailTris = pm.detail->tris;
    params.detailTriCount = pm.detail->ntris;
    params.offMeshConVerts = links.verts.data();
    params.offMeshConRad = links.radii.data();
    params.offMeshConFlags = links.flags.data();
    params.offMeshConAreas = links.areas.data();
    params.offMeshConDir = links.dirs.data();
    params.offMeshConUserID = links.ids.data();
    params.offMeshConCount = links.Count();
    // World units here, not the cell counts of rcConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    std::copy(mesh.bmin, mesh.bmin + 3, params.bmin);
    std::copy(mesh.bmax, mesh.bmax + 3, params.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    // The tree lets box searches such as findNearestPoly skip most polygons instead of testing
    // them one by one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Failure{"cannot create the Detour mesh data"};
    // Detour allocated the block, so it is copied out and given back with Detour's own free.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

// Detour links its tile in place, so it is given a copy of its own to keep and free.
Result<DetourMesh> InitDetourMesh(const std::vector<unsigned char>& tile) {
    // Detour lays out its arrays from counts stored in the tile itself, so the bytes are checked
    // before it reads them.
    if (std::optional<std::string> fault = NavMeshTileCheck::Fault(tile)) return Failure{*fault};
    const int size = static_cast<int>(tile.size());
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    if (!data) return Failure{"cannot allocate the Detour mesh"};
    std::memcpy(data, tile.data(), tile.size());
    DetourMesh nav(dtAllocNavMesh());
    // With this flag the mesh owns the data once init succeeds. After a failure it has not taken
    // it, so the block is freed by hand below.
    if (!nav || dtStatusFailed(nav->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Failure{"cannot initialise the Detour mesh"};
    }
    return nav;
}

// Gives null when either the allocation or the init fails. The query keeps a pointer to the mesh,
// which must outlive it.
DetourQuery MakeQuery(const dtNavMesh& nav) {
    DetourQuery query(dtAllocNavMeshQuery());
    if (query && dtStatusFailed(query->init(&nav, kQueryNodes))) query.reset();
    return query;
}

// Detour's references are 32 or 64 bits wide depending on how it was built, and NavPoint must hold
// either without loss.
static_assert(sizeof(dtPolyRef) <= sizeof(NavPoint::polygon));

// Every polygon is walked at the same cost; the filter is made once, as setting up its area costs is not free.
const dtQueryFilter& WalkFilter() {
    static const dtQueryFilter filter;
    return filter;
}

std::optional<NavPoint> NearestOn(const dtNavMeshQuery& query, const glm::vec3& p, const glm::vec3& half) {
    dtPolyRef found = 0;
    NavPoint nearest;
    const float extents[3] = {half.x, half.y, half.z};
    // Detour reports success even when the box holds no polygon and then leaves the reference at
    // 0, so both are tested.
    if (dtStatusFailed(query.findNearestPoly(&p.x, extents, &WalkFilter(), &found, &nearest.position.x)) || found == 0)
        return std::nullopt;
    nearest.polygon = found;
    return nearest;
}

// Each link end is moved onto the mesh it was placed by, so an author may put it at the racer's height or at
// a trimmed platform edge; a link that reaches no mesh at one end is dropped with a warning.
LinkArrays SnapLinks(const dtNavMeshQuery& query, const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    LinkArrays out;
    const auto& links = geometry.links();
    for (std::size_t i = 0; i < links.size(); ++i) {
        const NavMeshLink& link = links[i];
        // A radius below one cell is widened to a cell: with 0.1 and cells of 0.25 the reach is
        // 0.25. It is also stored as the link's radius in the tile.
        const float reach = std::max(link.radius, s.cellSize);
        // The box reaches further up, down and along z than along x when the agent's size or the
        // minimum box depth calls for it.
        const glm::vec3 half(reach, s.agentHeight + s.agentMaxClimb, std::max(reach, s.minBoxDepth * 0.5f));
        const auto a = NearestOn(query, link.start, half);
        const auto b = NearestOn(query, link.end, half);
        // Skipping before anything is pushed keeps the arrays in step. If both ends miss, the
        // warning names the start only.
        if (!a || !b) {
            Log::Warning("navigation link {} does not reach the mesh at its {}", i, a ? "end" : "start");
            continue;
        }
        const glm::vec3& from = a->position;
        const glm::vec3& to = b->position;
        out.verts.insert(out.verts.end(), {from.x, from.y, from.z, to.x, to.y, to.z});
        out.radii.push_back(reach);
        out.flags.push_back(kWalkFlag);
        // The same area as the walked polygons, so a link costs no more per unit of length than
        // walking.
        out.areas.push_back(RC_WALKABLE_AREA);
        out.dirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The id is the link's index in the geometry, not in these arrays: if link 1 of 0, 1 and 2
        // is dropped, the ids are 0 and 2.
        out.ids.push_back(static_cast<unsigned int>(i));
    }
    return out;
}

}  // namespace

struct NavMesh::Parts {
    // Declared before the query that points at it, so it is destroyed after it.
    DetourMesh mesh;
    DetourQuery query;
    // The buffers of one path query, kept between queries: Detour fills only what it uses.
    std::vector<dtPolyRef> polys;
    std::vector<float> corners;
};

NavMesh::NavMesh(std::unique_ptr<Parts> parts, const NavMeshSettings& settings, int polygons, int links)
    : _parts(std::move(parts)), _settings(settings), _polygonCount(polygons), _connectedLinks(links) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
NavMesh::~NavMesh() = default;

Result<std::shared_ptr<NavMesh>> NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    Result<NavMeshData> data = BuildData(geometry, settings);
    if (!data) return Failure{data.Error()};
    return FromData(*data, settings);
}

Result<NavMeshData> NavMesh::BuildData(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    if (geometry.Empty()) return Failure{"the navigation geometry is empty"};
    if (std::optional<std::string> tooLarge = GridTooLarge(geometry, settings)) return Failure{*tooLarge};
    auto pm = BuildPolyMeshes(geometry, settings);
    if (!pm) return Failure{pm.Error()};
    // A first mesh without links tells where each link end meets the walked surface.
    auto bareTile = CreateTileData(*pm, settings, LinkArrays{});
    if (!bareTile) return Failure{bareTile.Error()};
    auto bare = InitDetourMesh(*bareTile);
    if (!bare) return Failure{bare.Error()};
    DetourQuery bareQuery = MakeQuery(**bare);
    if (!bareQuery) return Failure{"cannot create a navigation query"};
    const LinkArrays links = SnapLinks(*bareQuery, geometry, settings);
    // Moving the bare tile out is fine here, as the mesh built from it works on its own copy. The
    // polygon count leaves out the extra polygon Detour adds for each link.
    NavMeshData data{std::move(*bareTile), pm->mesh->npolys, links.Count()};
    // Without links the bare tile is already the result.
    if (links.Count() == 0) return data;
    auto linked = CreateTileData(*pm, settings, links);
    if (!linked) return Failure{linked.Error()};
    data.tile = std::move(*linked);
    return data;
}

Result<std::shared_ptr<NavMesh>> NavMesh::FromData(const NavMeshData& data, const NavMeshSettings& settings) {
    auto mesh = InitDetourMesh(data.tile);
    if (!mesh) return Failure{mesh.Error()};
    auto parts = std::make_unique<Parts>();
    parts->mesh = std::move(*mesh);
    parts->query = MakeQuery(*parts->mesh);
    if (!parts->query) return Failure{"cannot create a navigation query"};
    parts->polys.resize(settings.maxPathPolygons);
    // Three floats per corner. FindPath passes Detour the same corner limit, so it cannot write
    // past the end.
    parts->corners.resize(3 * settings.maxPathCorners);
    return std::shared_ptr<NavMesh>(new NavMesh(std::move(parts), settings, data.polygonCount, data.linkCount));
}

std::optional<NavPoint> NavMesh::Nearest(const glm::vec3& position, const glm::vec3& halfExtents) const {
    return NearestOn(*_parts->query, position, halfExtents);
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& position, const glm::vec3& halfExtents) const {
    const auto nearest = Nearest(position, halfExtents);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

// If either point has no polygon within its box, the result is an empty default path.
NavPath NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end, const glm::vec3& halfExtents) const {
    const auto from = Nearest(start, halfExtents);
    const auto to = Nearest(end, halfExtents);
    return from && to ? FindPath(*from, *to) : NavPath{};
}

// Finds a corridor of polygons first, then pulls a line taut through it to get the corners. The
// points must come from this mesh, as their polygon references mean nothing in another. An early
// return leaves the path without corners and with its default status.
NavPath NavMesh::FindPath(const NavPoint& start, const NavPoint& end) const {
    NavPath path;
    const auto startRef = static_cast<dtPolyRef>(start.polygon);
    const auto endRef = static_cast<dtPolyRef>(end.polygon);
    const glm::vec3& from = start.position;
    std::vector<dtPolyRef>& polys = _parts->polys;
    int polyCount = 0;
    dtNavMeshQuery& query = *_parts->query;
    const dtStatus found = query.findPath(startRef, endRef, &from.x, &end.position.x, &WalkFilter(), polys.data(),
                                          &polyCount, static_cast<int>(polys.size()));
    if (dtStatusFailed(found) || polyCount == 0) return path;
    glm::vec3 target = end.position;
    // Two ways to fall short: a search that cannot get to the end sets the partial flag, while a
    // corridor longer than the buffer is cut to its first polygons and shows only in the last one
    // not being the end.
    const bool reached = polys[polyCount - 1] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    // The line must finish inside the corridor, so a partial path aims for the point of its last
    // polygon closest to the wanted end.
    if (!reached) query.closestPointOnPoly(polys[polyCount - 1], &end.position.x, &target.x, nullptr);
    std::vector<float>& corners = _parts->corners;
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&from.x, &target.x, polys.data(), polyCount, corners.data(), nullptr,
                                              nullptr, &cornerCount, _settings.maxPathCorners)))
        return path;
    path.corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    path.status = reached ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

}  // namespace hopline::platform
