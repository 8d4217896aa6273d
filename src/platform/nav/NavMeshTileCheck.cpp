/*
 * Checks that a byte array is a complete Detour tile whose counts and indices agree with each
 * other, and returns a description of the first fault found, or nothing. It goes from the header's
 * size to its magic and version, then to the counts against the total length, and last to the
 * indices inside the arrays. This order must stay: the later steps read at offsets worked out from
 * the counts without testing bounds again.
 */
#include "platform/nav/NavMeshTileCheck.h"

#include <DetourNavMesh.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace hopline::platform {
namespace {

// Where each of the tile's arrays starts, laid out as Detour lays them: each padded to four bytes.
struct Layout {
    // Byte offsets from the start of the tile. Vertices, links and detail vertices have none, as
    // they are not read here and only add to the sum.
    std::int64_t polys = 0, detailMeshes = 0, detailTris = 0, bvNodes = 0, offMeshCons = 0, end = 0;
};

// In 64 bits, so that no count overflows the sum.
Layout LayOut(const dtMeshHeader& h) {
    const std::pair<std::int64_t, int> parts[] = {{sizeof(dtMeshHeader), 1},
                                                  {3 * sizeof(float), h.vertCount},
                                                  {sizeof(dtPoly), h.polyCount},
                                                  {sizeof(dtLink), h.maxLinkCount},
                                                  {sizeof(dtPolyDetail), h.detailMeshCount},
                                                  {3 * sizeof(float), h.detailVertCount},
                                                  {4, h.detailTriCount},
                                                  {sizeof(dtBVNode), h.bvNodeCount},
                                                  {sizeof(dtOffMeshConnection), h.offMeshConCount}};
    // starts[i] is where parts[i] begins, so 2 is the polygons and 9 is one past the last array.
    // Adding 3 and clearing the low two bits rounds up: 10 bytes take 12.
    std::int64_t starts[std::size(parts) + 1] = {};
    for (std::size_t i = 0; i < std::size(parts); ++i)
        starts[i + 1] = starts[i] + ((parts[i].first * parts[i].second + 3) & ~std::int64_t{3});
    return {starts[2], starts[4], starts[6], starts[7], starts[8], starts[9]};
}

template <class T>
T At(const std::vector<unsigned char>& tile, std::int64_t start, int index) {
    T value;
    // Copied out because a byte buffer promises no alignment for T. The index is not checked, so
    // callers must keep it below the array's count.
    std::memcpy(&value, tile.data() + start + std::int64_t{sizeof(T)} * index, sizeof(T));
    return value;
}

// A ground polygon's corners and neighbours, and its detail triangles' corners, lie inside the tile.
bool GroundPolygonFits(const std::vector<unsigned char>& tile, const dtMeshHeader& h, const Layout& at, int i) {
    const auto poly = At<dtPoly>(tile, at.polys, i);
    // The corner count is tested first because the loop below indexes arrays that hold
    // DT_VERTS_PER_POLYGON entries.
    if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
        return false;
    for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.verts[j] >= h.vertCount) return false;
        // Neighbours are stored as index plus one, with 0 for none, so in a tile of 10 polygons 10
        // is valid and 11 is not. An entry with DT_EXT_LINK marks a tile border and holds no
        // polygon index.
        if (!(poly.neis[j] & DT_EXT_LINK) && poly.neis[j] > h.polyCount) return false;
    }
    const auto detail = At<dtPolyDetail>(tile, at.detailMeshes, i);
    if (std::int64_t{detail.vertBase} + detail.vertCount > h.detailVertCount ||
        std::int64_t{detail.triBase} + detail.triCount > h.detailTriCount)
        return false;
    // Each detail triangle is four bytes, three corners and a flag byte that is skipped. Corners
    // count through the polygon's own vertices and then its detail ones: 4 and 2 allow 0 to 5.
    for (int t = 0; t < detail.triCount; ++t)
        for (int c = 0; c < 3; ++c)
            if (At<unsigned char>(tile, at.detailTris, 4 * (detail.triBase + t) + c) >=
                poly.vertCount + detail.vertCount)
                return false;
    return true;
}

// The polygons from offMeshBase on are the links, each with its connection; the others are ground.
std::optional<std::string> IndexFault(const std::vector<unsigned char>& tile, const dtMeshHeader& h, const Layout& at) {
    // With 100 polygons and 8 links the base must be 92. Each ground polygon also needs a detail
    // mesh, since GroundPolygonFits reads one for it.
    if (h.offMeshBase < 0 || h.offMeshBase + std::int64_t{h.offMeshConCount} != h.polyCount ||
        h.detailMeshCount < h.offMeshBase)
        return "the Detour tile's polygon and link counts disagree";
    for (int i = 0; i < h.offMeshBase; ++i)
        if (!GroundPolygonFits(tile, h, at, i)) return fmt::format("the Detour tile's polygon {} is broken", i);
    for (int i = 0; i < h.offMeshConCount; ++i) {
        // Link i belongs to polygon offMeshBase + i, and its connection must name that same
        // polygon: with base 92, link 3 is polygon 95.
        const auto poly = At<dtPoly>(tile, at.polys, h.offMeshBase + i);
        const auto link = At<dtOffMeshConnection>(tile, at.offMeshCons, i);
        if (poly.getType() != DT_POLYTYPE_OFFMESH_CONNECTION || poly.vertCount != 2 || poly.verts[0] >= h.vertCount ||
            poly.verts[1] >= h.vertCount || link.poly != h.offMeshBase + i)
            return fmt::format("the Detour tile's link {} is broken", i);
    }
    for (int i = 0; i < h.bvNodeCount; ++i)
        if (At<dtBVNode>(tile, at.bvNodes, i).i >= h.polyCount)
            return fmt::format("the Detour tile's search tree node {} is broken", i);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> NavMeshTileCheck::Fault(const std::vector<unsigned char>& tile) {
    dtMeshHeader h{};
    if (tile.size() < sizeof h) return "the Detour tile is shorter than its header";
    std::memcpy(&h, tile.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
        return fmt::format("the Detour tile has magic {:#x} and version {}", h.magic, h.version);
    const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // Negative counts are ruled out first, because one could cancel out another that is too large
    // and still give the right total.
    if (std::any_of(std::begin(counts), std::end(counts), [](int n) { return n < 0; }) ||
        LayOut(h).end != static_cast<std::int64_t>(tile.size()))
        return fmt::format("the Detour tile's counts do not fit its {} bytes", tile.size());
    return IndexFault(tile, h, LayOut(h));
}

}  // namespace hopline::platform
