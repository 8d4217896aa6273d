#pragma once
#include "platform/scene/Event.h"
#include "platform/scene/StaticState.h"
#include "progression/CourseRecordData.h"
#include "progression/LevelRecordData.h"

namespace hopline {

// Times each race of the local player and keeps the personal bests in the preferences store: by course id
// ("CourseRecords") once the course ids are known, by map index ("MyRecords") before.
class MapRecordManager {
public:
    static constexpr const char* kMyRecordsKey = "MyRecords";
    // Where an unreadable stored text is kept (with a number after it when that key is taken already).
    static constexpr const char* kMyRecordsBackupKey = "MyRecordsBackup";

    static MapRecordManager& Instance();

    // Seconds of the race so far, every frame while timing.
    static inline platform::Event<float> OnTimeChanged;

    // The personal bests, loaded from the store on first use. A stored text that is not a table is kept under
    // the backup key with a warning, and the table starts empty.
    const LevelRecordData& MyRecords();
    // Replaces the table and stores it at once.
    void SetMyRecords(LevelRecordData records);

    // The go signal: timing starts from 0.
    void StartTimer();
    // Every frame (called by the race manager).
    void MyUpdate();
    // The local player's race is decided; a finished (won) race that is not a bonus race may set a new best.
    void EndTimer(int currentMapID, bool isWin);

    bool timerActive = false;
    float timer = 0.0f;

private:
    static inline platform::LazyInstance<MapRecordManager> _instance;

    void Load();
    // The stored text of the key that holds the table now.
    const char* Key() const;

    LevelRecordData _myRecords;
    // The table by course id, with the courses this build does not hold.
    CourseRecordData _byCourse;
    bool _loaded = false;
};

}  // namespace hopline
