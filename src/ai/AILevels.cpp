/*
 * Answers fixed difficulty values: the level is 10 and both step sizes are 5. The setters and race
 * events change nothing, so DrawHardness yields 10, while a tournament's own level passes through
 * unclamped.
 */
#include "ai/AILevels.h"

namespace hopline {

AILevels& AILevels::Instance() { return _instance.Get(); }
int AILevels::CurrentAILevel() const { return 10; }
void AILevels::SetCurrentAILevel(int) {}
int AILevels::IncreaseAmount() const { return 5; }
void AILevels::SetIncreaseAmount(int) {}
int AILevels::DecreaseAmount() const { return 5; }
void AILevels::SetDecreaseAmount(int) {}
bool AILevels::AIStartValueTaken() const { return false; }
void AILevels::SetAIStartValueTaken(bool) {}
void AILevels::ApplyStartOfGame() {}
void AILevels::RaceFinished(int) {}
int AILevels::DrawHardness() const { return CurrentAILevel(); }
int AILevels::DrawTournamentHardness(int tournamentLevel) { return tournamentLevel; }

}  // namespace hopline
