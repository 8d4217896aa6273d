/*
 * Looks for a mesh in memory first, then in the store when one is set, and builds it only when
 * neither has it. A mesh loaded or built is then kept in memory for the next request. The kept
 * meshes and the store are shared by every caller without a lock, so calls must not overlap
 * between threads.
 */
#include "platform/nav/NavMeshCache.h"

#include <algorithm>

namespace hopline::platform {
namespace {

// A handful of courses raced in turn stay built; a course mesh takes a few hundred kilobytes.
constexpr std::size_t kKeptMeshes = 8;

}  // namespace

std::vector<NavMeshCache::Entry>& NavMeshCache::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::optional<NavMeshStore>& NavMeshCache::Store() {
    static std::optional<NavMeshStore> store;
    return store;
}

void NavMeshCache::UseStore(const std::optional<std::filesystem::path>& folder) {
    if (folder)
        Store().emplace(*folder);
    else
        Store().reset();
}

Result<std::shared_ptr<NavMesh>> NavMeshCache::LoadOrBuild(const NavMeshGeometry& geometry,
                                                           const NavMeshSettings& settings) {
    std::optional<NavMeshStore>& store = Store();
    if (store)
        if (std::shared_ptr<NavMesh> stored = store->Load(geometry, settings)) return stored;
    Result<NavMeshData> data = NavMesh::BuildData(geometry, settings);
    if (!data) return Failure{data.Error()};
    // Save reports nothing back, so a failed write still leaves the caller with the mesh.
    if (store) store->Save(geometry, settings, *data);
    return NavMesh::FromData(*data, settings);
}

Result<std::shared_ptr<NavMesh>> NavMeshCache::Get(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    std::vector<Entry>& entries = Entries();
    const auto kept = std::find_if(entries.begin(), entries.end(),
                                   [&](const Entry& e) { return e.settings == settings && e.geometry == geometry; });
    if (kept != entries.end()) return kept->mesh;
    auto built = LoadOrBuild(geometry, settings);
    if (!built) return built;
    // The front entry was added longest ago. A hit does not move an entry, so a ninth distinct
    // mesh drops the first even if that was just used.
    if (entries.size() >= kKeptMeshes) entries.erase(entries.begin());
    entries.push_back({geometry, settings, *built});
    return built;
}

void NavMeshCache::Clear() { Entries().clear(); }

std::size_t NavMeshCache::Size() { return Entries().size(); }

}  // namespace hopline::platform
