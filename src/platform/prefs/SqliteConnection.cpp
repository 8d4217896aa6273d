#include "platform/prefs/SqliteConnection.h"

#include <sqlite3.h>

namespace hopline::platform {

// close_v2 waits for statements still alive instead of failing, so the order of destruction cannot leak the handle.
void CloseSqlite::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

}  // namespace hopline::platform
