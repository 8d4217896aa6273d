#pragma once

namespace hopline {

// How far the player has come in the running cup.
enum class TournamentState { QuarterFinal = 0, SemiFinal = 1, Final = 2, Champion = 3 };

}  // namespace hopline
