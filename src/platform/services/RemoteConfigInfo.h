#pragma once
#include "platform/services/DateTime.h"

namespace hopline::platform {

enum class LastFetchStatus { Success, Failure, Pending };
// Other: no fetch has finished yet.
enum class FetchFailureReason { Other, Throttled, Error };

// What the service knows of its last fetch.
struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Other;
    // When the last successful fetch finished; the minimum date before one has.
    DateTime fetchTime;
    // Until when the source asked not to be asked again.
    DateTime throttledEndTime;
};

}  // namespace hopline::platform
