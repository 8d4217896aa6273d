/*
 * Works out the address the remote configuration is fetched from and bundles it with a cache table
 * into the service's settings. A missing address or cache does not stop the game: the settings
 * come back without it, and the service copes with either gap. The timeout keeps its default.
 */
#include "platform/services/RemoteConfigSource.h"

#include <system_error>

#include "platform/data/TextFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Log.h"

namespace hopline::platform {
namespace {

std::string FirstLineTrimmed(const std::string& text) {
    // Without a line break the search gives npos and substr takes the whole text. "\t abc
    // \r\nnote" is cut to "\t abc ", then first = 2 and last = 4 give the three characters "abc".
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    const char* blanks = " \t";
    std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::optional<std::string> RemoteConfigSource::Resolve(const std::optional<std::string>& commandLine,
                                                       const std::optional<std::filesystem::path>& dataDirectory) {
    // An empty argument counts as not given, and a filled one is used as it stands, untrimmed.
    if (commandLine && !commandLine->empty()) return commandLine;
    if (!dataDirectory) return std::nullopt;
    std::filesystem::path setting = *dataDirectory / kSettingFile;
    std::error_code ec;
    // A missing file is an ordinary case and stays silent, while one that exists but cannot be
    // read is warned about.
    if (!std::filesystem::exists(setting, ec)) return std::nullopt;
    Result<std::string> text = ReadTextFile(setting);
    if (!text) {
        Log::Warning("Remote config source setting is unreadable: {}", text.Error());
        return std::nullopt;
    }
    std::string address = FirstLineTrimmed(*text);
    if (address.empty()) return std::nullopt;
    return address;
}

RemoteConfigSettings RemoteConfigSource::GameSettings(const std::optional<std::string>& commandLine,
                                                      const std::optional<std::filesystem::path>& dataDirectory) {
    RemoteConfigSettings settings;
    settings.source = Resolve(commandLine, dataDirectory);
    Result<std::unique_ptr<KeyValueTable>> cache = PlayerPrefs::Store().OpenTable(kCacheTable);
    if (cache)
        settings.cache = std::move(*cache);
    else
        Log::Warning("Remote config values will not be kept between runs: {}", cache.Error());
    return settings;
}

}  // namespace hopline::platform
