#include "platform/prefs/DataDirectory.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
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

// $variable/hopline, else ~/underHome/hopline; a relative value of the variable is invalid and is to be ignored.
Result<fs::path> XdgFolder(const char* variable, const fs::path& underHome) {
    std::optional<fs::path> xdg = EnvironmentPath(variable);
    if (xdg && xdg->is_absolute()) return *xdg / "hopline";
    std::optional<fs::path> home = EnvironmentPath("HOME");
    if (home) return *home / underHome / "hopline";
    return Failure{fmt::format("neither {} nor HOME is set", variable)};
}

Result<fs::path> Create(const fs::path& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) return Failure{fmt::format("cannot create {}: {}", directory.string(), ec.message())};
    if (!fs::is_directory(directory, ec)) return Failure{fmt::format("{} is not a directory", directory.string())};
    return directory;
}

// The preferences and the remote-config cache both ask for the folder; the player hears of a bad one once.
void WarnOnce(const std::string& error) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    std::lock_guard lock(mutex);
    if (!warned.insert(error).second) return;
    Log::Warning("Data directory: {}; progress will not be saved this run", error);
}

}  // namespace

Result<fs::path> DataDirectory::Resolve(const std::optional<fs::path>& chosen) {
    Result<fs::path> directory = chosen ? Result<fs::path>(*chosen) : XdgFolder("XDG_DATA_HOME", ".local/share");
    if (directory) directory = Create(*directory);
    if (!directory) WarnOnce(directory.Error());
    return directory;
}

Result<fs::path> DataDirectory::StateFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace hopline::platform
