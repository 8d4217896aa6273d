/*
 * Hashes the whole file as read and passes a read failure on to the caller.
 */
#include "app/CourseHash.h"

#include <fmt/format.h>

#include "platform/data/ByteHash.h"
#include "platform/data/TextFile.h"

namespace hopline {

platform::Result<std::string> CourseHash(const std::filesystem::path& file) {
    platform::Result<std::string> bytes = platform::ReadTextFile(file);
    if (!bytes) return platform::Failure{bytes.Error()};
    // Zero-padded: 0x2a becomes 000000000000002a.
    return fmt::format("{:016x}", platform::ByteHash(*bytes));
}

}  // namespace hopline
