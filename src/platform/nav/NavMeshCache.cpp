#include "platform/nav/NavMeshCache.h"

#include <algorithm>
#include <cstring>

namespace hopline::platform {
namespace {

// A handful of courses raced in turn stay built; a course mesh takes a few hundred kilobytes.
constexpr std::size_t kKeptMeshes = 8;

// FNV-1a over the bytes of the geometry and the settings, to pass over the kept meshes of other geometry quickly.
class ContentHash {
public:
    template <class T>
    void Add(const std::vector<T>& values) {
        Bytes(values.data(), values.size() * sizeof(T));
    }
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) _hash = (_hash ^ bytes[i]) * 1099511628211ull;
    }
    std::uint64_t value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

std::uint64_t HashOf(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    ContentHash hash;
    hash.Add(geometry.vertices());
    hash.Add(geometry.triangles());
    for (const NavMeshLink& link : geometry.links()) {
        const float values[] = {link.start.x, link.start.y, link.start.z, link.end.x,
                                link.end.y,   link.end.z,   link.radius,  link.bidirectional ? 1.0f : 0.0f};
        hash.Bytes(values, sizeof(values));
    }
    hash.Bytes(&settings, sizeof(settings));
    return hash.value();
}

}  // namespace

std::vector<NavMeshCache::Entry>& NavMeshCache::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

Result<std::shared_ptr<NavMesh>> NavMeshCache::Get(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    std::vector<Entry>& entries = Entries();
    const std::uint64_t hash = HashOf(geometry, settings);
    const auto kept = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.hash == hash && e.settings == settings && e.geometry == geometry;
    });
    if (kept != entries.end()) return kept->mesh;
    auto built = NavMesh::Build(geometry, settings);
    if (!built) return built;
    if (entries.size() >= kKeptMeshes) entries.erase(entries.begin());
    entries.push_back({hash, geometry, settings, *built});
    return built;
}

void NavMeshCache::Clear() { Entries().clear(); }

std::size_t NavMeshCache::Size() { return Entries().size(); }

}  // namespace hopline::platform
