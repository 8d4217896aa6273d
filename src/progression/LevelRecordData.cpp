#include "progression/LevelRecordData.h"

namespace hopline {

float LevelRecordData::GetTimeOfMap(int) const { return 0; }
void LevelRecordData::SaveTimeOfMap(int, float) {}

}  // namespace hopline
