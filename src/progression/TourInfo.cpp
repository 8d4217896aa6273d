#include "progression/TourInfo.h"

namespace hopline {

int TourInfo::winCount() const { return 0; }
void TourInfo::SetWinCount(int) {}
int TourInfo::GetCurrentActiveMapID() const { return 3; }

}  // namespace hopline
