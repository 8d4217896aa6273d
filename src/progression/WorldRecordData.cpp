#include "progression/WorldRecordData.h"

namespace hopline {

float WorldRecordData::GetWorldRecordDataOfMap(int) const { return 0; }
float WorldRecordData::GetPercentageOfPersonalRecord(int, float) const { return 0; }

}  // namespace hopline
