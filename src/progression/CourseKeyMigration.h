#pragma once

namespace hopline {

// Moves the progress an older version kept by map index (completed maps, personal bests, the last normal race's
// map) to the course-id keys, once, and only when every course loaded, so an old index still means the course it
// meant. The old keys stay as they are: an older version still reads them.
class CourseKeyMigration {
public:
    static constexpr const char* kDoneKey = "MapIndexKeysMoved";
    static constexpr const char* kCourseRecordsKey = "CourseRecords";

    static void RunOnce();

private:
    static void MoveCompletedMaps();
    static void MoveRecords();
    static void MoveLastBonusMap();
};

}  // namespace hopline
