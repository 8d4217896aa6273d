/*
 * Keeps the course ids in one process-wide table, which Set replaces as a whole and the lookups
 * read. Position in the list is the map index, so a course that failed to load must keep its empty
 * slot or later ids would shift.
 */
#include "progression/CourseIds.h"

#include <algorithm>

#include "platform/scene/StaticState.h"

namespace hopline {
namespace {

struct Table {
    std::vector<std::string> ids;
    bool known = false;
    bool complete = false;
};

Table& State() {
    static Table table;
    // Registers the reset once, on first use; it returns the table to the state before any Set.
    static const bool registered = [] {
        platform::StaticState::Register(&table, [] { table = Table{}; });
        return true;
    }();
    (void)registered;
    return table;
}

}  // namespace

// No course at all is never complete: an old index would name nothing, and the move must wait for the courses.
void CourseIds::Set(std::vector<std::string> ids, bool complete) {
    // Must be read before the move below takes the ids away.
    const bool any = !ids.empty();
    State() = Table{std::move(ids), true, complete && any};
}

bool CourseIds::Known() { return State().known; }

bool CourseIds::Complete() { return State().known && State().complete; }

std::string CourseIds::Of(int mapIndex) {
    const std::vector<std::string>& ids = State().ids;
    return mapIndex >= 0 && mapIndex < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(mapIndex)] : "";
}

std::optional<int> CourseIds::IndexOf(std::string_view id) {
    const std::vector<std::string>& ids = State().ids;
    // Without this check an empty id would match the first course that did not load.
    if (id.empty()) return std::nullopt;
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return std::nullopt;
    return static_cast<int>(found - ids.begin());
}

}  // namespace hopline
