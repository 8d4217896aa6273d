#include "platform/data/TextFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace hopline::platform {

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Failure{fmt::format("{}: is a directory", path.string())};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{fmt::format("{}: cannot open ({})", path.string(), std::strerror(errno))};
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return Failure{fmt::format("{}: read error", path.string())};
    return content.str();
}

}  // namespace hopline::platform
