#pragma once

namespace hopline {

// The player's choice on the finish screen; Nothing while none is waiting to be handled.
enum class UserActionOnFinish { Nothing = 0, TryAgain = 1, Exit = 2, NextLevel = 3, CompleteSeason = 4 };

}  // namespace hopline
