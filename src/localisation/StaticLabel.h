/*
 * Defines the slots for fixed screen labels and the table that gives each slot its text key and
 * suffix. A screen passes a slot to RegisterStaticLabel, and MultiLanguageControl uses the slot's
 * number to index both this table and its own array of labels. Enum, count and table must
 * therefore change together, and the check at the end ties each entry to its position.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "localisation/TextKeys.h"

namespace hopline {

// The fixed labels of the screens that MultiLanguageControl fills itself. A label with an underlay twin (a copy
// drawn behind it) has a slot of its own for the twin, with the same text.
enum class StaticLabel {
    // Main menu and popups.
    tapToStartText,
    newMapUnlockedText,
    // Takes the general ok key, not one of its own.
    newMapOkText,
    rateUsTitle,
    dontRateButtonText,
    rateButtonText,
    mainMenuBonusText,
    // Twins are filled separately, so each needs its own table entry with the same key as the
    // label it backs.
    mainMenuBonusTextUnderlay,
    // Gets only the word for level; no number is added here.
    mainMenuBonusLevelText,
    mainMenuBonusLevelTextUnderlay,
    // Its key is passSeasonsTo, unlike the slot's name.
    passSeasonText,
    nextMapText,
    passLevelText,
    congrulationsText,
    unlockedText,
    playText,
    getCoinTitle,
    // Shares the getCoins key with getCoinTitle, so a change to that translation shows in both.
    getCoin2ButtonText,
    // Bonus level screens.
    bonusTipText,
    earnedBonusTitle,
    // Uses the playAgain key, as recordFinishPlayAgainText does, whereas the finish screen's
    // try-again labels use raceAgain.
    bonusRaceAgainText,
    // Uses the nextRace key, while the finish screen's nextRaceText uses nextGame.
    bonusNextRaceText,
    // The one slot with a suffix: "..." follows the translated word, so the translation should not
    // bring its own dots.
    loadingBonusText,
    loadingBonusTitle,
    loadingBonusTitleUnderlay,
    loadingBonusLevelText,
    loadingBonusLevelTextUnderlay,
    bonusFinishTitle,
    bonusFinishTitleUnderlay,
    bonusFinishLevelText,
    bonusFinishLevelTextUnderlay,
    // Finish screen.
    leaderboardText,
    // Has the same text as tryAgainText; the words do not tell the two apart.
    tryAgainWithVideoText,
    tryAgainText,
    seasonCompletedText,
    // Despite its name it shows the nextGame key, shared with the tournament's nextGameText.
    nextRaceText,
    // Shows the short exit text, the same key as the two tournament exit slots.
    returnToMainMenuText,
    waitingForOthersText,
    // The worldRecord key also fills the slots on the map selection and record finish screens, so
    // its translation has to fit all three.
    finishUiWorldRecordText,
    finishUiPersonalRecordText,
    // In-race HUD.
    finalLapText,
    finalLapTextUnderlay,
    // Only the word for lap; the table adds no lap number.
    gamePlayLapText,
    // Record screens.
    selectedMapWorldRecordText,
    selectedMapPersonalRecordText,
    selectedMapPercentileText,
    selectedMapBreakRecordText,
    // Its key is finishTime, not a race time key.
    recordFinishRaceTimeText,
    recordFinishWorldRecordText,
    recordFinishPersonalRecordText,
    recordFinishPercentileText,
    recordFinishPlayAgainText,
    // Tournament screens.
    playMatchText,
    youWinText,
    quarterFinalText,
    semiFinalText,
    finalText,
    nextGameText,
    youLoseText,
    tournamentEliminatedText,
    // Separate from exitButtonForChampions because a slot holds a single label; both show the exit
    // key.
    exitButtonForTournament,
    championText,
    yourRewardText,
    exitButtonForChampions,
    // Daily reward panel.
    dailyRewardTitleText,
    comeBackTomorrowText,
    // All five day slots use the key day without a suffix, so this table gives them identical text
    // with no day number.
    day1Text,
    day2Text,
    day3Text,
    day4Text,
    day5Text,
    claimRewardText,
    x2RewardText,
    // The last slot, with value 73, one below StaticLabelCount. A slot added after it needs the
    // count raised and a table entry at the end.
    watchVideoText,
};

// Must equal the number of enumerators. It sizes both the table below and the label array in
// MultiLanguageControl, and slot numbers index them without a range check.
inline constexpr std::size_t StaticLabelCount = 74;

// What one static label shows: the text of key, followed by suffix.
struct StaticLabelText {
    // Repeats the entry's own position, which lets the check below compare the two.
    StaticLabel label;
    // A view that owns nothing, so the characters behind it must last as long as the table.
    std::string_view key;
    // Appended as it stands in every language, also after the fallback message GetText gives for a
    // missing text.
    std::string_view suffix = {};
};

// One entry per StaticLabel, in the enum's order.
inline constexpr std::array<StaticLabelText, StaticLabelCount> StaticLabelTexts = {{
    {StaticLabel::tapToStartText, TextKeys::tapToStart},
    {StaticLabel::newMapUnlockedText, TextKeys::newMapUnlocked},
    {StaticLabel::newMapOkText, TextKeys::ok},
    {StaticLabel::rateUsTitle, TextKeys::rateUs},
    {StaticLabel::dontRateButtonText, TextKeys::dontRate},
    {StaticLabel::rateButtonText, TextKeys::rate},
    {StaticLabel::mainMenuBonusText, TextKeys::bonus},
    {StaticLabel::mainMenuBonusTextUnderlay, TextKeys::bonus},
    {StaticLabel::mainMenuBonusLevelText, TextKeys::level},
    {StaticLabel::mainMenuBonusLevelTextUnderlay, TextKeys::level},
    {StaticLabel::passSeasonText, TextKeys::passSeasonsTo},
    {StaticLabel::nextMapText, TextKeys::nextMap},
    {StaticLabel::passLevelText, TextKeys::passLevel},
    {StaticLabel::congrulationsText, TextKeys::congratulations},
    {StaticLabel::unlockedText, TextKeys::unlocked},
    {StaticLabel::playText, TextKeys::play},
    {StaticLabel::getCoinTitle, TextKeys::getCoins},
    {StaticLabel::getCoin2ButtonText, TextKeys::getCoins},
    {StaticLabel::bonusTipText, TextKeys::collectCoins},
    {StaticLabel::earnedBonusTitle, TextKeys::youEarned},
    {StaticLabel::bonusRaceAgainText, TextKeys::playAgain},
    {StaticLabel::bonusNextRaceText, TextKeys::nextRace},
    {StaticLabel::loadingBonusText, TextKeys::loading, "..."},
    {StaticLabel::loadingBonusTitle, TextKeys::bonus},
    {StaticLabel::loadingBonusTitleUnderlay, TextKeys::bonus},
    {StaticLabel::loadingBonusLevelText, TextKeys::level},
    {StaticLabel::loadingBonusLevelTextUnderlay, TextKeys::level},
    {StaticLabel::bonusFinishTitle, TextKeys::bonus},
    {StaticLabel::bonusFinishTitleUnderlay, TextKeys::bonus},
    {StaticLabel::bonusFinishLevelText, TextKeys::level},
    {StaticLabel::bonusFinishLevelTextUnderlay, TextKeys::level},
    {StaticLabel::leaderboardText, TextKeys::leaderboard},
    {StaticLabel::tryAgainWithVideoText, TextKeys::raceAgain},
    {StaticLabel::tryAgainText, TextKeys::raceAgain},
    {StaticLabel::seasonCompletedText, TextKeys::seasonCompleted},
    {StaticLabel::nextRaceText, TextKeys::nextGame},
    {StaticLabel::returnToMainMenuText, TextKeys::exit},
    {StaticLabel::waitingForOthersText, TextKeys::waitingOthers},
    {StaticLabel::finishUiWorldRecordText, TextKeys::worldRecord},
    {StaticLabel::finishUiPersonalRecordText, TextKeys::personalRecord},
    {StaticLabel::finalLapText, TextKeys::finalLap},
    {StaticLabel::finalLapTextUnderlay, TextKeys::finalLap},
    {StaticLabel::gamePlayLapText, TextKeys::lap},
    {StaticLabel::selectedMapWorldRecordText, TextKeys::worldRecord},
    {StaticLabel::selectedMapPersonalRecordText, TextKeys::personalRecord},
    {StaticLabel::selectedMapPercentileText, TextKeys::percentile},
    {StaticLabel::selectedMapBreakRecordText, TextKeys::breakRecord},
    {StaticLabel::recordFinishRaceTimeText, TextKeys::finishTime},
    {StaticLabel::recordFinishWorldRecordText, TextKeys::worldRecord},
    {StaticLabel::recordFinishPersonalRecordText, TextKeys::personalRecord},
    {StaticLabel::recordFinishPercentileText, TextKeys::percentile},
    {StaticLabel::recordFinishPlayAgainText, TextKeys::playAgain},
    {StaticLabel::playMatchText, TextKeys::playMatch},
    {StaticLabel::youWinText, TextKeys::youWin},
    {StaticLabel::quarterFinalText, TextKeys::quarterFinal},
    {StaticLabel::semiFinalText, TextKeys::semiFinal},
    {StaticLabel::finalText, TextKeys::final},
    {StaticLabel::nextGameText, TextKeys::nextGame},
    {StaticLabel::youLoseText, TextKeys::youLose},
    {StaticLabel::tournamentEliminatedText, TextKeys::youEliminated},
    {StaticLabel::exitButtonForTournament, TextKeys::exit},
    {StaticLabel::championText, TextKeys::champion},
    {StaticLabel::yourRewardText, TextKeys::reward},
    {StaticLabel::exitButtonForChampions, TextKeys::exit},
    {StaticLabel::dailyRewardTitleText, TextKeys::dailyReward},
    {StaticLabel::comeBackTomorrowText, TextKeys::comeBackTomorrow},
    {StaticLabel::day1Text, TextKeys::day},
    {StaticLabel::day2Text, TextKeys::day},
    {StaticLabel::day3Text, TextKeys::day},
    {StaticLabel::day4Text, TextKeys::day},
    {StaticLabel::day5Text, TextKeys::day},
    {StaticLabel::claimRewardText, TextKeys::claimReward},
    {StaticLabel::x2RewardText, TextKeys::x2Reward},
    {StaticLabel::watchVideoText, TextKeys::watchVideo},
}};

// Runs at compile time, so a misplaced entry stops the build and does not put a wrong text on a
// label.
static_assert(
    [] {
        // An entry left out in the middle shifts the later ones and fails here. One left out at
        // the end leaves index 73 with label 0, which fails too.
        for (std::size_t i = 0; i < StaticLabelTexts.size(); ++i)
            if (static_cast<std::size_t>(StaticLabelTexts[i].label) != i) return false;
        return true;
    }(),
    "a static label's entry must sit at its own index");

}  // namespace hopline
