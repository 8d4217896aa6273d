// Stored navigation meshes (navmesh/*.navmesh in the player's data folder) read back into meshes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hopline::fuzz::QuietLog();
    using namespace hopline::platform;
    auto contents = NavMeshFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!contents) return 0;
    auto mesh = NavMesh::FromData(contents->data, NavMeshSettings{});
    if (mesh) (void)(*mesh)->FindPath({0, 1, 0}, {20, 1, 0}, {2, 4, 2});
    return 0;
}
