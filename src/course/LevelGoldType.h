#pragma once

namespace hopline {

// Which coin layout of a course is shown in a race.
enum class LevelGoldType { None = 0, Normal = 1, Bonus = 2 };

}  // namespace hopline
