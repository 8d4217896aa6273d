#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/data/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hopline::platform {

// One table of typed values by key (32-bit integers and texts) on a SQLite connection that it borrows, so the
// preferences and other stores (the remote-config cache) can share one database. A key holds one kind of value at
// a time. Nothing here throws or stops the game: a read that finds the other kind or a broken row gives the
// caller's default, and a failed write is dropped; each is warned about once per key.
class KeyValueTable {
public:
    // Creates the table when missing; fails when a table of that name has another shape.
    // label names the table and its database in warnings.
    static Result<std::unique_ptr<KeyValueTable>> Open(sqlite3* db, std::string_view name, std::string label);
    ~KeyValueTable();
    KeyValueTable(const KeyValueTable&) = delete;
    KeyValueTable& operator=(const KeyValueTable&) = delete;

    int GetInt(std::string_view key, int fallback);
    void SetInt(std::string_view key, int value);
    std::string GetText(std::string_view key, std::string_view fallback);
    void SetText(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);

private:
    struct Row;
    using WarnedKeys = std::set<std::string, std::less<>>;

    KeyValueTable(sqlite3* db, std::string label, sqlite3_stmt* select, sqlite3_stmt* upsert);
    Row Read(std::string_view key);
    // bound is the result of binding the value, which the caller does for its kind.
    void Write(std::string_view key, const char* type, int bound);
    void WarnUnusable(std::string_view key, const Row& row, const char* wanted);
    void WarnOnce(WarnedKeys& warned, std::string_view key, const std::string& line);

    sqlite3* _db;
    std::string _label;
    sqlite3_stmt* _select;
    sqlite3_stmt* _upsert;
    WarnedKeys _readWarned;
    WarnedKeys _writeWarned;
};

}  // namespace hopline::platform
