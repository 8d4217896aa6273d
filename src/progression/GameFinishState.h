#pragma once

namespace hopline {

// The result of the last counted race, as the finish screen reads it.
enum class GameFinishState { Failed = 0, LevelCompleted = 1, SeasonCompleted = 2 };

}  // namespace hopline
