/*
 * Keeps typed values in a SQLite table through two prepared statements that live as long as the
 * object. Open checks the table's name and shape, creates it if missing, and only then prepares
 * the statements. Getters go through Read, which sorts what it finds into a Row kind, and turn an
 * unfit kind into the fallback; setters bind the value first and let Write bind the rest and step.
 * Because the statements are shared, each use must end with a reset before the next one binds.
 */
#include "platform/prefs/KeyValueTable.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "platform/scene/Log.h"

namespace hopline::platform {
namespace {

// Table names are pasted into the SQL, since SQLite cannot bind an identifier, so quotes and other
// punctuation are refused: "prefs" passes, "2nd" and "a-b" do not. The empty check must come first
// because name[0] is read next.
bool IsPlainName(std::string_view name) {
    auto plain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(), plain);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // A NULL column gives an empty view. Otherwise the view points into SQLite's own buffer, so
    // copy it before the statement is stepped, reset or finalized.
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

// Leaves a shared statement ready for its next use, whatever happened to this one.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // A statement that was stepped but not reset refuses new bindings with SQLITE_MISUSE.
        // Clearing then drops the SQLITE_STATIC pointers, which refer to a key that may be gone
        // once the caller returns.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Empty text when the table is missing; "ok" when it has our shape; otherwise what is wrong with it.
Result<std::string> InspectShape(sqlite3* db, std::string_view name) {
    sqlite3_stmt* info = nullptr;
    std::string sql = fmt::format("PRAGMA table_info(\"{}\")", name);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &info, nullptr) != SQLITE_OK) return Failure{sqlite3_errmsg(db)};
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    int rc;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        columns.emplace_back(ColumnText(info, 1));
        // Field 1 is the column's name and field 5 its place in the primary key, counted from 1,
        // with 0 for a column outside it.
        if (columns.back() == "key" && sqlite3_column_int(info, 5) == 1) keyIsPrimary = true;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return Failure{sqlite3_errmsg(db)};
    if (columns.empty()) return std::string();
    // Sorted so that the order in which the table declares its columns does not matter.
    std::sort(columns.begin(), columns.end());
    bool ours = keyIsPrimary && columns == std::vector<std::string>{"key", "type", "value"};
    return ours ? std::string("ok") : fmt::format("table '{}' has other columns than key, type and value", name);
}

}  // namespace

// Missing and Failed are kept apart so that an absent key stays silent while a read error is
// warned about. For Broken and Failed, text holds the reason instead of a value.
struct KeyValueTable::Row {
    enum class Kind { Missing, Int, Text, Broken, Failed };
    Kind kind = Kind::Missing;
    int number = 0;
    std::string text;
};

Result<std::unique_ptr<KeyValueTable>> KeyValueTable::Open(sqlite3* db, std::string_view name, std::string label) {
    if (!IsPlainName(name)) return Failure{fmt::format("'{}' is not a plain table name", name)};
    Result<std::string> shape = InspectShape(db, name);
    if (!shape) return Failure{shape.Error()};
    if (shape->empty()) {
        std::string create =
            fmt::format("CREATE TABLE \"{}\" (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)", name);
        if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return Failure{sqlite3_errmsg(db)};
    } else if (*shape != "ok") {
        return Failure{*shape};
    }
    std::string selectSql = fmt::format("SELECT type, value FROM \"{}\" WHERE key = ?1", name);
    // Type and value are replaced together, so setting 5 and then "x" under one key leaves a
    // single text row.
    std::string upsertSql = fmt::format(
        "INSERT INTO \"{}\" (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
        name);
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_prepare_v3(db, selectSql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, upsertSql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK) {
        // Copied before the finalize call, which may change the connection's message. If the first
        // prepare failed, select is still null and finalizing it does nothing.
        std::string error = sqlite3_errmsg(db);
        sqlite3_finalize(select);
        return Failure{error};
    }
    return std::unique_ptr<KeyValueTable>(new KeyValueTable(db, std::move(label), select, upsert));
}

KeyValueTable::KeyValueTable(sqlite3* db, std::string label, sqlite3_stmt* select, sqlite3_stmt* upsert)
    : _db(db), _label(std::move(label)), _select(select), _upsert(upsert) {}

KeyValueTable::~KeyValueTable() {
    // Only the statements are released; the connection is borrowed and stays open.
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
}

int KeyValueTable::GetInt(std::string_view key, int fallback) {
    Row row = Read(key);
    if (row.kind == Row::Kind::Int) return row.number;
    WarnUnusable(key, row, "an integer");
    return fallback;
}

std::string KeyValueTable::GetText(std::string_view key, std::string_view fallback) {
    Row row = Read(key);
    if (row.kind == Row::Kind::Text) return std::move(row.text);
    WarnUnusable(key, row, "a text");
    return std::string(fallback);
}

bool KeyValueTable::HasKey(std::string_view key) {
    Row row = Read(key);
    // A broken row counts as present although the getters answer it with the fallback; a failed
    // read counts as absent, without a warning.
    return row.kind != Row::Kind::Missing && row.kind != Row::Kind::Failed;
}

void KeyValueTable::SetInt(std::string_view key, int value) { Write(key, "int", sqlite3_bind_int(_upsert, 3, value)); }

void KeyValueTable::SetText(std::string_view key, std::string_view value) {
    // SQLITE_TRANSIENT: the text is copied, so the caller's buffer may go away before the step.
    Write(key, "text", sqlite3_bind_text64(_upsert, 3, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

KeyValueTable::Row KeyValueTable::Read(std::string_view key) {
    ResetOnExit reset{_select};
    Row row;
    sqlite3_bind_text64(_select, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    int rc = sqlite3_step(_select);
    if (rc == SQLITE_DONE) return row;
    if (rc != SQLITE_ROW) {
        row.kind = Row::Kind::Failed;
        row.text = sqlite3_errmsg(_db);
        return row;
    }
    std::string_view type = ColumnText(_select, 0);
    // The storage type is asked for before the value is read as a number, because that read may
    // convert a text and leave the type undefined.
    int storage = sqlite3_column_type(_select, 1);
    sqlite3_int64 number = sqlite3_column_int64(_select, 1);
    // The range is checked in 64 bits before narrowing: a stored 3000000000 becomes Broken rather
    // than a wrapped int.
    if (type == "int" && storage == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
        row.kind = Row::Kind::Int;
        row.number = static_cast<int>(number);
    } else if (type == "text" && storage == SQLITE_TEXT) {
        row.kind = Row::Kind::Text;
        row.text = ColumnText(_select, 1);
    } else {
        row.kind = Row::Kind::Broken;
        row.text = fmt::format("type '{}' with a value that does not fit it", type);
    }
    return row;
}

// The value is already bound to slot 3 on entry. The first failing bind skips the remaining steps,
// and the reset still runs on every return, so nothing bound here leaks into the next write.
void KeyValueTable::Write(std::string_view key, const char* type, int bound) {
    ResetOnExit reset{_upsert};
    int rc = bound;
    if (rc == SQLITE_OK) rc = sqlite3_bind_text64(_upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(_upsert, 2, type, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(_upsert);
    if (rc == SQLITE_DONE) return;
    WarnOnce(
        _writeWarned, key,
        fmt::format("{}: cannot write key '{}' ({}); the new value is not kept", _label, key, sqlite3_errmsg(_db)));
}

void KeyValueTable::WarnUnusable(std::string_view key, const Row& row, const char* wanted) {
    std::string problem;
    switch (row.kind) {
        case Row::Kind::Missing:
            return;
        case Row::Kind::Int:
            problem = fmt::format("holds an integer, not {}", wanted);
            break;
        case Row::Kind::Text:
            problem = fmt::format("holds a text, not {}", wanted);
            break;
        case Row::Kind::Broken:
            problem = fmt::format("holds a broken row ({})", row.text);
            break;
        case Row::Kind::Failed:
            problem = fmt::format("cannot be read ({})", row.text);
            break;
    }
    WarnOnce(_readWarned, key, fmt::format("{}: key '{}' {}; using the default", _label, key, problem));
}

void KeyValueTable::WarnOnce(WarnedKeys& warned, std::string_view key, const std::string& line) {
    // Reads and writes have separate sets, so one key can be reported once for each. Within a set
    // the first problem silences later, different ones for that key.
    if (!warned.emplace(key).second) return;
    Log::Warning(line);
}

}  // namespace hopline::platform
