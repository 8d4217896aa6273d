#pragma once
#include <memory>

struct sqlite3;

namespace hopline::platform {

struct CloseSqlite {
    void operator()(sqlite3* db) const;
};

// An open SQLite database handle that is closed when it goes away.
using SqliteConnection = std::unique_ptr<sqlite3, CloseSqlite>;

}  // namespace hopline::platform
