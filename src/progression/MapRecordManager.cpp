#include "progression/MapRecordManager.h"

namespace hopline {

MapRecordManager& MapRecordManager::Instance() { return _instance.Get(); }
const LevelRecordData& MapRecordManager::MyRecords() { return _myRecords; }
void MapRecordManager::SetMyRecords(LevelRecordData records) { _myRecords = std::move(records); }
void MapRecordManager::StartTimer() {}
void MapRecordManager::MyUpdate() {}
void MapRecordManager::EndTimer(int, bool) {}

}  // namespace hopline
