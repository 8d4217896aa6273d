// Course files (data/courses/*.json) read into course definitions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietLog.h"
#include "course/CourseLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hopline::fuzz::QuietLog();
    (void)hopline::CourseLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    // Zero is returned whether the course parsed or was refused, so only a crash or an abort
    // counts as a failure.
    return 0;
}
