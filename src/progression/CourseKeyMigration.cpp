/*
 * Carries progress stored by map index over to course ids. RunOnce is the gate: it waits for a
 * complete course list, sets the done mark and runs three independent moves, each translating
 * indices through CourseIds and passing over those that name no course.
 */
#include "progression/CourseKeyMigration.h"

#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "progression/CourseIds.h"
#include "progression/CourseRecordData.h"
#include "progression/LevelRecordData.h"
#include "progression/MapRecordManager.h"
#include "progression/Values.h"

namespace hopline {

using platform::PlayerPrefs;

void CourseKeyMigration::RunOnce() {
    // An incomplete list returns without setting the mark, so a later call can still do the move.
    if (!CourseIds::Complete() || PlayerPrefs::GetInt(kDoneKey, 0) == 1) return;
    // Set first: the moves read through the accessors that call here.
    PlayerPrefs::SetInt(kDoneKey, 1);
    MoveCompletedMaps();
    MoveRecords();
    MoveLastBonusMap();
}

void CourseKeyMigration::MoveCompletedMaps() {
    for (int index : Values::StoredCompletedMapIDs()) {
        if (CourseIds::Of(index).empty())
            platform::Log::Warning("completed map {} names no course; left in \"CompletedMapIDs\"", index);
        else
            Values::AddCompletedMapID(index);
    }
}

void CourseKeyMigration::MoveRecords() {
    const std::string old = PlayerPrefs::GetString(MapRecordManager::kMyRecordsKey);
    if (old.empty()) return;
    platform::Result<LevelRecordData> indexed = platform::FromJson<LevelRecordData>(old);
    if (!indexed) {
        platform::Log::Warning("stored records by map index are unreadable ({}); left in \"{}\"", indexed.Error(),
                               MapRecordManager::kMyRecordsKey);
        return;
    }
    // Starts from the records already stored by course id, because the write at the end replaces
    // the whole text and would otherwise lose them.
    CourseRecordData records;
    const std::string stored = PlayerPrefs::GetString(kCourseRecordsKey);
    if (!stored.empty()) {
        platform::Result<CourseRecordData> current = platform::FromJson<CourseRecordData>(stored);
        // The records manager keeps an unreadable text aside when it loads; nothing is merged into it here.
        if (!current) return;
        records = std::move(*current);
    }
    // With 5 courses, an entry for map 7 gets an empty id and is passed over; it remains in the
    // old text, which is not rewritten here.
    for (const MapData& entry : indexed->mapData)
        if (const std::string course = CourseIds::Of(entry.mapID); !course.empty()) records.Save(course, entry.time);
    PlayerPrefs::SetString(kCourseRecordsKey, platform::ToJson(records));
}

void CourseKeyMigration::MoveLastBonusMap() {
    // The old key must exist, since the default of 0 below would otherwise name the first course.
    // A course already stored under the new key is kept.
    if (!PlayerPrefs::HasKey(Values::kLastBonusLevelIDKey) || PlayerPrefs::HasKey(Values::kLastBonusCourseKey)) return;
    const std::string course = CourseIds::Of(PlayerPrefs::GetInt(Values::kLastBonusLevelIDKey, 0));
    if (!course.empty()) PlayerPrefs::SetString(Values::kLastBonusCourseKey, course);
}

}  // namespace hopline
