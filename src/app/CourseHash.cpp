#include "app/CourseHash.h"

#include <fmt/format.h>

#include <cstdint>

#include "platform/data/TextFile.h"

namespace hopline {

platform::Result<std::string> CourseHash(const std::filesystem::path& file) {
    platform::Result<std::string> bytes = platform::ReadTextFile(file);
    if (!bytes) return platform::Failure{bytes.Error()};
    // FNV-1a: the same bytes give the same hash on every machine.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : *bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace hopline
