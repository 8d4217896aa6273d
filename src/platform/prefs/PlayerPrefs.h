#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hopline::platform {

class PrefsStore;

// The game's door to the current preferences store. Until a store is chosen it uses one in memory of its own,
// so a read or write before start-up (or in a test) never fails. Main thread only.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);

    // Borrows store, which must outlive its use here; nullptr goes back to a fresh in-memory store.
    static void Use(PrefsStore* store);
    // Opens and owns a store on that database file (see PrefsStore for what happens to a broken one).
    static void Open(const std::filesystem::path& path);
    // Opens "prefs.db" in DataDirectory::Resolve(chosen), or a store in memory when there is no usable directory.
    static void OpenInDataDirectory(const std::optional<std::filesystem::path>& chosen = std::nullopt);
    // A fresh, empty store in memory: what each test starts from.
    static void OpenInMemory();
    static PrefsStore& Store();
};

}  // namespace hopline::platform
