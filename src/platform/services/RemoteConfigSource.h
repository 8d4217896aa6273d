#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/RemoteConfigService.h"

namespace hopline::platform {

// Where the game's remote configuration comes from and where its activated values are kept.
class RemoteConfigSource {
public:
    // The file in the data directory whose first line is the source's address.
    static constexpr const char* kSettingFile = "remote-config.txt";
    // The table of the preferences database that keeps the activated values.
    static constexpr const char* kCacheTable = "remote_config";

    // The address given on the command line (--remote-config), else the setting in the data directory, else none.
    static std::optional<std::string> Resolve(const std::optional<std::string>& commandLine,
                                              const std::optional<std::filesystem::path>& dataDirectory);
    // The service's settings for the game: that source, and the cache table in the current preferences store
    // (which must outlive the service). A cache that cannot be opened is warned about; the values then last a run.
    static RemoteConfigSettings GameSettings(const std::optional<std::string>& commandLine,
                                             const std::optional<std::filesystem::path>& dataDirectory);
};

}  // namespace hopline::platform
