#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace hopline {

std::filesystem::path GameDataFolder() {
    if (const char* data = std::getenv("HOPLINE_DATA"); data && *data) return data;
    // The build knows its source tree, so the game starts from any working directory.
    const std::filesystem::path built = HOPLINE_SOURCE_DATA;
    std::error_code error;
    if (std::filesystem::is_directory(built, error)) return built;
    return "data";
}

}  // namespace hopline
