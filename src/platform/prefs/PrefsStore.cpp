#include "platform/prefs/PrefsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdlib>
#include <system_error>

#include "platform/scene/Log.h"

namespace hopline::platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kMemory = ":memory:";
constexpr const char* kTable = "prefs";
// WAL mode keeps the database's side files next to it; they belong to it wherever it goes.
constexpr const char* kSideFiles[] = {"", "-wal", "-shm"};

struct Opened {
    SqliteConnection db;
    std::unique_ptr<KeyValueTable> table;
};

std::string Label(const std::string& location) { return fmt::format("Preferences in {}", location); }

// The first column of the first row as text.
Result<std::string> QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return Failure{sqlite3_errmsg(db)};
    int rc = sqlite3_step(statement);
    std::string text;
    if (rc == SQLITE_ROW && sqlite3_column_text(statement, 0))
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Failure{sqlite3_errmsg(db)};
    return text;
}

// A database that already holds tables but not ours belongs to something else.
constexpr const char* kForeignSql =
    "SELECT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table') "
    "AND NOT EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs')";

// Judges an open database without changing it, then gives its preferences table (made when the database is new).
Result<std::unique_ptr<KeyValueTable>> CheckedTable(sqlite3* db, const std::string& location) {
    Result<std::string> check = QueryText(db, "PRAGMA quick_check");
    if (!check) return Failure{check.Error()};
    if (*check != "ok") return Failure{fmt::format("integrity check failed: {}", *check)};
    Result<std::string> foreign = QueryText(db, kForeignSql);
    if (!foreign) return Failure{foreign.Error()};
    if (*foreign == "1") return Failure{"it holds other tables and no preferences"};
    return KeyValueTable::Open(db, kTable, Label(location));
}

Result<Opened> TryOpen(const std::string& location) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection db(raw);  // a handle that failed to open must still be closed
    if (rc != SQLITE_OK) return Failure{raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    // Closing would otherwise fold the -wal file into the database and delete it, changing files that may be
    // judged unusable and kept.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Result<std::unique_ptr<KeyValueTable>> table = CheckedTable(raw, location);
    if (!table) return Failure{table.Error()};
    // Switched only now: the switch rewrites the file's header.
    if (location != kMemory) {
        Result<std::string> mode = QueryText(raw, "PRAGMA journal_mode = WAL");
        if (!mode) return Failure{mode.Error()};
        if (*mode != "wal") Log::Warning("{}: journal mode stays '{}'", Label(location), *mode);
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Opened{std::move(db), std::move(*table)};
}

// A name that cannot even be looked at counts as absent: nothing could be renamed onto or away from it either.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// The first "<path>.corrupt-N" whose name, and its side files' names, are all free: a rename would replace them.
fs::path NextAsidePath(const fs::path& path) {
    for (int n = 1;; ++n) {
        fs::path candidate = WithSuffix(path, fmt::format(".corrupt-{}", n));
        bool free = true;
        for (const char* side : kSideFiles) free = free && !Exists(WithSuffix(candidate, side));
        if (free) return candidate;
    }
}

Result<fs::path> MoveAside(const fs::path& path) {
    fs::path aside = NextAsidePath(path);
    for (const char* side : kSideFiles) {
        fs::path from = WithSuffix(path, side);
        if (!Exists(from)) continue;
        std::error_code ec;
        fs::rename(from, WithSuffix(aside, side), ec);
        if (ec) return Failure{fmt::format("renaming {} failed: {}", from.string(), ec.message())};
    }
    return aside;
}

}  // namespace

PrefsStore::PrefsStore(const fs::path& path) {
    if (path == kMemory) {
        OpenInMemory();
    } else {
        OpenFile(path);
    }
}

PrefsStore::~PrefsStore() = default;

bool PrefsStore::InMemory() const { return _location == kMemory; }

Result<std::unique_ptr<KeyValueTable>> PrefsStore::OpenTable(std::string_view name) {
    return KeyValueTable::Open(_db.get(), name, fmt::format("Table {} in {}", name, _location));
}

void PrefsStore::OpenFile(const fs::path& path) {
    std::string location = path.string();
    Result<Opened> opened = TryOpen(location);
    if (!opened && Exists(path)) {
        Result<fs::path> aside = MoveAside(path);
        if (!aside) {
            Log::Warning(
                "Preferences: database {} is unusable ({}) and cannot be moved aside ({}); "
                "progress is kept in memory only",
                location, opened.Error(), aside.Error());
            OpenInMemory();
            return;
        }
        Log::Warning("Preferences: database {} is unusable ({}); moved it to {} and started a fresh one", location,
                     opened.Error(), aside->string());
        opened = TryOpen(location);
    }
    if (!opened) {
        Log::Warning("Preferences: cannot create database {} ({}); progress is kept in memory only", location,
                     opened.Error());
        OpenInMemory();
        return;
    }
    Adopt(location, std::move(opened->db), std::move(opened->table));
}

void PrefsStore::OpenInMemory() {
    Result<Opened> opened = TryOpen(kMemory);
    if (!opened) {
        // Only an exhausted memory stops an in-memory database, and then nothing else can run either.
        Log::Error("Preferences: cannot open an in-memory database ({})", opened.Error());
        std::abort();
    }
    Adopt(kMemory, std::move(opened->db), std::move(opened->table));
}

void PrefsStore::Adopt(std::string location, SqliteConnection db, std::unique_ptr<KeyValueTable> table) {
    _location = std::move(location);
    _db = std::move(db);
    _table = std::move(table);
}

}  // namespace hopline::platform
