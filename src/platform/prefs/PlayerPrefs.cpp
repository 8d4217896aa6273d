/*
 * Forwards static preference calls to one process-wide store. Each access goes through Store(),
 * which opens an in-memory store if none is set; the Open methods replace the store through Own,
 * while Use installs one the caller keeps.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <memory>

#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PrefsStore.h"

namespace hopline::platform {
namespace {

// store is the one in use; owned is empty when that store is borrowed.
struct Current {
    std::unique_ptr<PrefsStore> owned;
    PrefsStore* store = nullptr;
};

Current& State() {
    static Current current;
    return current;
}

void Own(std::unique_ptr<PrefsStore> store) {
    Current& current = State();
    // The pointer is taken before the move empties the argument. The replaced store is closed by
    // the next assignment, after the new one has opened.
    current.store = store.get();
    current.owned = std::move(store);
}

}  // namespace

PrefsStore& PlayerPrefs::Store() {
    if (!State().store) OpenInMemory();
    return *State().store;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::Use(PrefsStore* store) {
    Current& current = State();
    // Destroys an owned store, so references from Store() end here.
    current.owned = nullptr;
    current.store = store;
}

void PlayerPrefs::Open(const std::filesystem::path& path) { Own(std::make_unique<PrefsStore>(path)); }

void PlayerPrefs::OpenInDataDirectory(const std::optional<std::filesystem::path>& chosen) {
    Result<std::filesystem::path> directory = DataDirectory::Resolve(chosen);
    if (directory) {
        Open(*directory / "prefs.db");
    } else {
        OpenInMemory();
    }
}

void PlayerPrefs::OpenInMemory() { Own(std::make_unique<PrefsStore>(":memory:")); }

}  // namespace hopline::platform
