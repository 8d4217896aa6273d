#pragma once
#include <filesystem>
#include <memory>

#include "platform/nav/NavMesh.h"

namespace hopline::platform {

// Built meshes kept as files in one folder (NavMeshFile), so a course's mesh is built once per machine rather
// than once per run. A file that is missing, stale or broken only costs a build: a broken one is warned about,
// and either is replaced by the mesh built in its place.
class NavMeshStore {
public:
    explicit NavMeshStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return _folder; }
    // The stored mesh of exactly this geometry and these settings; null when there is none to use.
    std::shared_ptr<NavMesh> Load(const NavMeshGeometry& geometry, const NavMeshSettings& settings) const;
    // Replaces the file of this geometry and these settings whole, through a temporary file, so a crash or a
    // second game at the same time never leaves half a file. A folder that cannot be written is warned about once.
    void Save(const NavMeshGeometry& geometry, const NavMeshSettings& settings, const NavMeshData& data);

private:
    std::filesystem::path _folder;
    bool _warnedUnwritable = false;
};

}  // namespace hopline::platform
