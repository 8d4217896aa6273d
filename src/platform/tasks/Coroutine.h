#pragma once
#include <cstdint>

namespace hopline::platform {

// The handle StartCoroutine returns; StopCoroutine takes it. A handle of a sequence that has ended is inert.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace hopline::platform
