#pragma once
#include <cstdint>
#include <string_view>

namespace hopline::platform {

// FNV-1a over a run of bytes: the same bytes give the same hash on every machine and in every run. It names and
// checks files; it is not meant to stand up to anyone forging them.
inline std::uint64_t ByteHash(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

}  // namespace hopline::platform
