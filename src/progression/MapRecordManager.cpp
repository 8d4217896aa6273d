#include "progression/MapRecordManager.h"

#include "platform/data/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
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

}  // namespace

MapRecordManager& MapRecordManager::Instance() { return _instance.Get(); }

const LevelRecordData& MapRecordManager::MyRecords() {
    if (!_loaded) Load();
    return _myRecords;
}

void MapRecordManager::Load() {
    _loaded = true;
    const std::string text = PlayerPrefs::GetString(kMyRecordsKey);
    if (text.empty()) return;
    platform::Result<LevelRecordData> records = platform::FromJson<LevelRecordData>(text);
    if (records) {
        _myRecords = std::move(*records);
        return;
    }
    // The next improvement rewrites "MyRecords"; the only copy of the old times must not go with it.
    const std::string backup = BackupKeyFor(text);
    PlayerPrefs::SetString(backup, text);
    platform::Log::Warning("Stored records are unreadable ({}); kept as \"{}\", starting an empty table",
                           records.Error(), backup);
}

void MapRecordManager::SetMyRecords(LevelRecordData records) {
    _loaded = true;
    _myRecords = std::move(records);
    PlayerPrefs::SetString(kMyRecordsKey, platform::ToJson(_myRecords));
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
