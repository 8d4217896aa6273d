#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshSettings.h"

namespace hopline::platform {

// A built mesh as a file: the exact geometry and settings it was built from (its key) and its data, behind a
// magic, a version and a checksum. Numbers are kept in the machine's own byte order: the file is a cache of one
// machine's builds, and a file from another kind of machine fails its version or its tile check and is built again.
class NavMeshFile {
public:
    static constexpr std::uint32_t Version = 1;

    // The geometry and settings, byte for byte, so that two keys are equal only when every value is.
    static std::string Key(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // A file name made of the key's hash.
    static std::string Name(std::string_view key);
    static std::string Encode(std::string_view key, const NavMeshData& data);

    struct Contents {
        std::string key;
        NavMeshData data;
    };
    // Says why the bytes are not a whole file of this version.
    static Result<Contents> Decode(std::string_view bytes);
};

}  // namespace hopline::platform
