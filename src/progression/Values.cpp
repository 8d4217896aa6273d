/*
 * Keeps small pieces of player progress in the preferences store, above all the completed courses.
 * These have two stored forms: map indexes joined by "_" while the course ids are not known, and
 * course ids joined by "," once they are. Callers pass and get map indexes in both cases. With ids
 * known, the readers and AddCompletedMapID run the key migration before they touch the course
 * keys.
 */
#include "progression/Values.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/prefs/PlayerPrefs.h"
#include "progression/CourseIds.h"
#include "progression/CourseKeyMigration.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

constexpr std::string_view kGameCount = "GameCount";
constexpr std::string_view kNickname = "nickname";
constexpr std::string_view kCompletedMapIDs = "CompletedMapIDs";
constexpr std::string_view kOldUserOperationFinished = "OldUserCompletedMapIDsOperationFinished";
constexpr std::string_view kCompletedCourses = "CompletedCourses";

// The whole piece must be a number that fits an int: "", "12a" and "+5" are refused. After "12a"
// value already holds 12, so callers must go by the result.
bool ParseInt(std::string_view piece, int& value) {
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    return error == std::errc() && stop == end;
}

// Calls take(piece) for every piece of text between separators, empty ones included.
template <class Take>
void ForEachPiece(std::string_view text, char separator, Take take) {
    // The text "_3_7" gives "", "3" and "7"; an empty text gives one empty piece.
    while (true) {
        std::size_t cut = text.find(separator);
        take(text.substr(0, cut));
        if (cut == std::string_view::npos) return;
        text.remove_prefix(cut + 1);
    }
}

std::vector<int> StoredCompletedIndexes() {
    std::vector<int> ids;
    // The temporary string lives until this statement ends, so a piece must not be kept beyond it
    // without a copy.
    ForEachPiece(Values::CompletedMapIDs(), '_', [&](std::string_view piece) {
        int id = 0;
        if (ParseInt(piece, id)) ids.push_back(id);
    });
    return ids;
}

std::vector<std::string> CompletedCourseList() {
    std::vector<std::string> courses;
    ForEachPiece(Values::CompletedCourses(), ',', [&](std::string_view piece) {
        if (!piece.empty()) courses.emplace_back(piece);
    });
    return courses;
}

}  // namespace

int Values::GameCount() { return PlayerPrefs::GetInt(kGameCount, 0); }

void Values::SetGameCount(int value) { PlayerPrefs::SetInt(kGameCount, value); }

std::string Values::Nickname() { return PlayerPrefs::GetString(kNickname, "Player1"); }

void Values::SetNickname(const std::string& name) { PlayerPrefs::SetString(kNickname, name); }

std::string Values::CompletedMapIDs() { return PlayerPrefs::GetString(kCompletedMapIDs, ""); }

void Values::SetCompletedMapIDs(std::string_view value) { PlayerPrefs::SetString(kCompletedMapIDs, value); }

std::string Values::CompletedCourses() { return PlayerPrefs::GetString(kCompletedCourses, ""); }

void Values::SetCompletedCourses(std::string_view value) { PlayerPrefs::SetString(kCompletedCourses, value); }

std::vector<int> Values::GetCompletedMapIDs() {
    if (!CourseIds::Known()) return StoredCompletedIndexes();
    CourseKeyMigration::RunOnce();
    std::vector<int> ids;
    // A stored course with no index now is left out of the result but stays in the store.
    for (const std::string& course : CompletedCourseList())
        if (std::optional<int> index = CourseIds::IndexOf(course)) ids.push_back(*index);
    return ids;
}

std::vector<int> Values::StoredCompletedMapIDs() { return StoredCompletedIndexes(); }

void Values::AddCompletedMapID(int mapIndex) {
    if (!CourseIds::Known()) {
        const std::vector<int> completed = StoredCompletedIndexes();
        if (std::find(completed.begin(), completed.end(), mapIndex) != completed.end()) return;
        // The first entry is stored as "_3", the next makes "_3_7"; the empty piece in front is
        // dropped on reading.
        SetCompletedMapIDs(CompletedMapIDs() + "_" + std::to_string(mapIndex));
        return;
    }
    CourseKeyMigration::RunOnce();
    const std::string course = CourseIds::Of(mapIndex);
    const std::vector<std::string> completed = CompletedCourseList();
    // An index without a course id is not recorded, and a course already listed is not added
    // twice.
    if (course.empty() || std::find(completed.begin(), completed.end(), course) != completed.end()) return;
    const std::string stored = CompletedCourses();
    // Ids are split at commas on reading, so an id must not contain one.
    SetCompletedCourses(stored.empty() ? course : stored + "," + course);
}

int Values::LastBonusLevelID() {
    if (!CourseIds::Known()) return PlayerPrefs::GetInt(kLastBonusLevelIDKey, 0);
    CourseKeyMigration::RunOnce();
    // Index 0 stands both for no stored course and for one that has no index now.
    return CourseIds::IndexOf(PlayerPrefs::GetString(kLastBonusCourseKey, "")).value_or(0);
}

void Values::SetLastBonusLevelID(int mapIndex) {
    const std::string course = CourseIds::Of(mapIndex);
    // With ids known, an index that has no course writes nothing and the previous bonus course
    // stays.
    if (!CourseIds::Known())
        PlayerPrefs::SetInt(kLastBonusLevelIDKey, mapIndex);
    else if (!course.empty())
        PlayerPrefs::SetString(kLastBonusCourseKey, course);
}

// A stored flag is true only when it is exactly 1.
bool Values::OldUserCompletedMapIDsOperationFinished() {
    return PlayerPrefs::GetInt(kOldUserOperationFinished, 0) == 1;
}

void Values::SetOldUserCompletedMapIDsOperationFinished(bool value) {
    PlayerPrefs::SetInt(kOldUserOperationFinished, value ? 1 : 0);
}

}  // namespace hopline
