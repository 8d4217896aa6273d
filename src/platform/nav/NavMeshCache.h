#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/Result.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshStore.h"

namespace hopline::platform {

// The meshes built so far, by the geometry and settings they were built from: every race on a course builds the
// same mesh, so it is built once and shared (paths are worked out at once, one at a time, so a mesh can serve any
// number of probes). The last few distinct meshes are kept. With a store folder set, a mesh not kept in memory
// is looked for on disk before it is built, and a built one is stored there.
class NavMeshCache {
public:
    // The mesh of this geometry and these settings, built now if no kept or stored mesh has exactly the same ones.
    // A build that fails is not kept, so it is tried again (and warned about again) next time.
    static Result<std::shared_ptr<NavMesh>> Get(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // The game sets its folder at start-up; without one nothing is stored.
    static void UseStore(const std::optional<std::filesystem::path>& folder);
    // Forgets the kept meshes, not the stored ones.
    static void Clear();
    static std::size_t Size();

private:
    struct Entry {
        NavMeshGeometry geometry;
        NavMeshSettings settings;
        std::shared_ptr<NavMesh> mesh;
    };
    static std::vector<Entry>& Entries();
    static std::optional<NavMeshStore>& Store();
    static Result<std::shared_ptr<NavMesh>> LoadOrBuild(const NavMeshGeometry& geometry,
                                                        const NavMeshSettings& settings);
};

}  // namespace hopline::platform
