#include "platform/prefs/DataDirectory.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#include "platform/scene/Log.h"

namespace hopline::platform {
namespace fs = std::filesystem;
namespace {

// An unset or empty variable counts as absent.
std::optional<fs::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return fs::path(value);
}

Result<fs::path> DefaultDirectory() {
    // A relative XDG_DATA_HOME is invalid and is to be ignored.
    std::optional<fs::path> xdg = EnvironmentPath("XDG_DATA_HOME");
    if (xdg && xdg->is_absolute()) return *xdg / "hopline";
    std::optional<fs::path> home = EnvironmentPath("HOME");
    if (home) return *home / ".local" / "share" / "hopline";
    return Failure{"neither XDG_DATA_HOME nor HOME is set"};
}

Result<fs::path> Create(const fs::path& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) return Failure{fmt::format("cannot create {}: {}", directory.string(), ec.message())};
    if (!fs::is_directory(directory, ec)) return Failure{fmt::format("{} is not a directory", directory.string())};
    return directory;
}

}  // namespace

Result<fs::path> DataDirectory::Resolve(const std::optional<fs::path>& chosen) {
    Result<fs::path> directory = chosen ? Result<fs::path>(*chosen) : DefaultDirectory();
    if (directory) directory = Create(*directory);
    if (!directory) Log::Warning("Data directory: {}", directory.Error());
    return directory;
}

}  // namespace hopline::platform
