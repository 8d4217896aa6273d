#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Result.h"
#include "platform/prefs/KeyValueTable.h"
#include "platform/prefs/SqliteConnection.h"

struct sqlite3;

namespace hopline::platform {

// The player's preferences: 32-bit integers and texts by key in one SQLite database file, each set written at
// once in its own transaction, so a value set before a crash is there on the next start.
// Opening never fails: a file that is not a usable preferences database is moved aside (never deleted) with a
// warning and a fresh store is started in its place; when even that is impossible the store lives in memory.
class PrefsStore {
public:
    // A file path, or ":memory:" for a store that is gone when it is closed.
    explicit PrefsStore(const std::filesystem::path& path);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int fallback) { return _table->GetInt(key, fallback); }
    void SetInt(std::string_view key, int value) { _table->SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view fallback = "") {
        return _table->GetText(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) { _table->SetText(key, value); }
    bool HasKey(std::string_view key) { return _table->HasKey(key); }

    // Another key/value table in the same database (the remote-config cache); it must not outlive this store.
    Result<std::unique_ptr<KeyValueTable>> OpenTable(std::string_view name);
    // The connection itself, for a store that needs more than key/value rows; owned by this store.
    sqlite3* Database() const { return _db.get(); }
    // The database file, or ":memory:" when the store lives in memory.
    const std::string& Location() const { return _location; }
    bool InMemory() const;

private:
    void OpenFile(const std::filesystem::path& path);
    void OpenInMemory();
    void Adopt(std::string location, SqliteConnection db, std::unique_ptr<KeyValueTable> table);

    std::string _location;
    SqliteConnection _db;  // declared before _table so the table's statements go first
    std::unique_ptr<KeyValueTable> _table;
};

}  // namespace hopline::platform
