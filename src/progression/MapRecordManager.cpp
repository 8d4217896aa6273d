#include "progression/MapRecordManager.h"

#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "progression/CourseIds.h"
#include "progression/CourseKeyMigration.h"
#include "progression/ProgressionServices.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

// The first backup key that is free or already holds this very text.
std::string BackupKeyFor(const std::string& text) {
    std::string key = MapRecordManager::kMyRecordsBackupKey;
    for (int n = 2; PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key) != text; ++n)
        key = MapRecordManager::kMyRecordsBackupKey + std::to_string(n);
    return key;
}

// The bests of the courses this build holds, by their map index.
LevelRecordData ByIndex(const CourseRecordData& records) {
    LevelRecordData indexed;
    for (const CourseRecordData::Entry& entry : records.courses)
        if (std::optional<int> index = CourseIds::IndexOf(entry.course)) indexed.SaveTimeOfMap(*index, entry.time);
    return indexed;
}

void Take(CourseRecordData read, CourseRecordData& stored, LevelRecordData& indexed) {
    indexed = ByIndex(read);
    stored = std::move(read);
}

void Take(LevelRecordData read, LevelRecordData&, LevelRecordData& indexed) { indexed = std::move(read); }

// Reads a stored table into the manager's tables; answers the error, empty when the text read.
template <class Table, class Stored>
std::string Read(const std::string& text, Stored& stored, LevelRecordData& indexed) {
    platform::Result<Table> read = platform::FromJson<Table>(text);
    if (!read) return read.Error();
    Take(std::move(*read), stored, indexed);
    return {};
}

}  // namespace

MapRecordManager& MapRecordManager::Instance() { return _instance.Get(); }

const LevelRecordData& MapRecordManager::MyRecords() {
    if (!_loaded) Load();
    return _myRecords;
}

const char* MapRecordManager::Key() const {
    return CourseIds::Known() ? CourseKeyMigration::kCourseRecordsKey : kMyRecordsKey;
}

void MapRecordManager::Load() {
    _loaded = true;
    if (CourseIds::Known()) CourseKeyMigration::RunOnce();
    const std::string text = PlayerPrefs::GetString(Key());
    if (text.empty()) return;
    const std::string error = CourseIds::Known() ? Read<CourseRecordData>(text, _byCourse, _myRecords)
                                                 : Read<LevelRecordData>(text, _myRecords, _myRecords);
    if (error.empty()) return;
    // The next improvement rewrites the key; the only copy of the old times must not go with it.
    const std::string backup = BackupKeyFor(text);
    PlayerPrefs::SetString(backup, text);
    platform::Log::Warning("Stored records are unreadable ({}); kept as \"{}\", starting an empty table", error,
                           backup);
}

void MapRecordManager::SetMyRecords(LevelRecordData records) {
    if (!_loaded) Load();
    _myRecords = std::move(records);
    if (!CourseIds::Known()) {
        PlayerPrefs::SetString(kMyRecordsKey, platform::ToJson(_myRecords));
        return;
    }
    // A map whose course did not load has no id to keep a time by, so it shows none either.
    std::erase_if(_myRecords.mapData, [](const MapData& entry) { return CourseIds::Of(entry.mapID).empty(); });
    // The table replaces the bests of this build's courses; the others' stay for a build that has them.
    std::erase_if(_byCourse.courses, [](const auto& entry) { return CourseIds::IndexOf(entry.course).has_value(); });
    for (const MapData& entry : _myRecords.mapData)
        if (const std::string course = CourseIds::Of(entry.mapID); !course.empty())
            _byCourse.courses.push_back({course, entry.time});
    PlayerPrefs::SetString(Key(), platform::ToJson(_byCourse));
}

void MapRecordManager::StartTimer() {
    timerActive = true;
    timer = 0.0f;
}

void MapRecordManager::MyUpdate() {
    if (!timerActive) return;
    timer += platform::Time::deltaTime();
    OnTimeChanged.Invoke(timer);
}

void MapRecordManager::EndTimer(int currentMapID, bool isWin) {
    timerActive = false;
    const bool bonusRace = ProgressionServices::race && ProgressionServices::race->IsInBonusMode();
    if (!isWin || bonusRace) return;
    const float best = MyRecords().GetTimeOfMap(currentMapID);
    if (best > 0.0f && timer >= best) return;
    LevelRecordData records = MyRecords();
    records.SaveTimeOfMap(currentMapID, timer);
    SetMyRecords(std::move(records));
}

}  // namespace hopline
