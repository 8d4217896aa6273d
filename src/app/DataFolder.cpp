#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace hopline {
namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// An installed game finds its data from its own place, wherever the prefix was.
std::filesystem::path InstalledData() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().parent_path() / "share" / "hopline";
}

}  // namespace

std::filesystem::path GameDataFolder() {
    if (const char* data = std::getenv("HOPLINE_DATA"); data && *data) return data;
    if (const std::filesystem::path installed = InstalledData(); !installed.empty() && IsFolder(installed))
        return installed;
    // The build knows its source tree, so a built game starts from any working directory.
    const std::filesystem::path built = HOPLINE_SOURCE_DATA;
    if (IsFolder(built)) return built;
    return "data";
}

}  // namespace hopline
