#pragma once
#include <array>
#include <string_view>

// Every text key the game asks MultiLanguageControl for. Code names a key through these constants, so a key that
// LangTexts lacks is caught by the test that reads the shipped file against All.
namespace hopline::TextKeys {

// Main menu and popups.
inline constexpr std::string_view tapToStart = "tapToStart";
inline constexpr std::string_view newMapUnlocked = "newMapUnlocked";
inline constexpr std::string_view ok = "ok";
inline constexpr std::string_view rateUs = "rateUs";
inline constexpr std::string_view dontRate = "dontRate";
inline constexpr std::string_view rate = "rate";
inline constexpr std::string_view bonus = "bonus";
inline constexpr std::string_view level = "level";
inline constexpr std::string_view passSeasonsTo = "passSeasonsTo";
inline constexpr std::string_view nextMap = "nextMap";
inline constexpr std::string_view passLevel = "passLevel";
inline constexpr std::string_view congratulations = "congratulations";
inline constexpr std::string_view unlocked = "unlocked";
inline constexpr std::string_view play = "play";
inline constexpr std::string_view getCoins = "getCoins";

// Bonus level screens.
inline constexpr std::string_view collectCoins = "collectCoins";
inline constexpr std::string_view youEarned = "youEarned";
inline constexpr std::string_view playAgain = "playAgain";
inline constexpr std::string_view nextRace = "nextRace";
inline constexpr std::string_view loading = "loading";

// Finish screen.
inline constexpr std::string_view leaderboard = "leaderboard";
inline constexpr std::string_view raceAgain = "raceAgain";
inline constexpr std::string_view seasonCompleted = "seasonCompleted";
inline constexpr std::string_view nextGame = "nextGame";
inline constexpr std::string_view exit = "exit";
// The pause overlay of a race.
inline constexpr std::string_view paused = "paused";
inline constexpr std::string_view resume = "resume";
// The button hints: what pressing the focused button does, backing out of a screen, pausing and jumping.
inline constexpr std::string_view select = "select";
inline constexpr std::string_view back = "back";
inline constexpr std::string_view pause = "pause";
inline constexpr std::string_view jump = "jump";
inline constexpr std::string_view waitingOthers = "waitingOthers";
inline constexpr std::string_view worldRecord = "worldRecord";
inline constexpr std::string_view personalRecord = "personalRecord";

// In-race HUD.
inline constexpr std::string_view finalLap = "finalLap";
inline constexpr std::string_view lap = "lap";
// "*" becomes the name of the racer about to go, in its colour.
inline constexpr std::string_view eliminateText = "eliminateText";

// Record screens.
inline constexpr std::string_view percentile = "percentile";
inline constexpr std::string_view breakRecord = "breakRecord";
inline constexpr std::string_view finishTime = "finishTime";
// "*" becomes the share of racers ahead, "#" the personal best time.
inline constexpr std::string_view percentSentence = "percentSentence";

// Tournament screens.
inline constexpr std::string_view playMatch = "playMatch";
inline constexpr std::string_view youWin = "youWin";
inline constexpr std::string_view quarterFinal = "quarterFinal";
inline constexpr std::string_view semiFinal = "semiFinal";
inline constexpr std::string_view final = "final";
inline constexpr std::string_view youLose = "youLose";
inline constexpr std::string_view youEliminated = "youEliminated";
inline constexpr std::string_view champion = "champion";
inline constexpr std::string_view reward = "reward";
inline constexpr std::string_view tour = "tour";
// "*" becomes the season a tour opens at.
inline constexpr std::string_view reachLevel = "reachLevel";
inline constexpr std::string_view entryFee = "entryFee";
inline constexpr std::string_view win = "win";

// Daily reward panel and its reminder.
inline constexpr std::string_view dailyReward = "dailyReward";
inline constexpr std::string_view comeBackTomorrow = "comeBackTomorrow";
inline constexpr std::string_view day = "day";
inline constexpr std::string_view claimReward = "claimReward";
inline constexpr std::string_view x2Reward = "x2Reward";
inline constexpr std::string_view watchVideo = "watchVideo";
inline constexpr std::string_view rewardReady = "rewardReady";
inline constexpr std::string_view getDailyReward = "getDailyReward";

// Matchmaking.
inline constexpr std::string_view classicMode = "classicMode";
inline constexpr std::string_view lastManStanding = "lastManStanding";
// "*" becomes the lap count.
inline constexpr std::string_view classicModeTip1 = "classicModeTip1";
inline constexpr std::string_view lastManTip1 = "lastManTip1";
inline constexpr std::string_view genericTip1 = "genericTip1";
inline constexpr std::string_view genericTip2 = "genericTip2";

// Store items.
inline constexpr std::string_view use = "use";
inline constexpr std::string_view itemInUse = "itemInUse";
// The store screen.
inline constexpr std::string_view store = "store";
inline constexpr std::string_view tabShirts = "tabShirts";
inline constexpr std::string_view tabDances = "tabDances";
inline constexpr std::string_view tabCharacters = "tabCharacters";
inline constexpr std::string_view tabSpecials = "tabSpecials";
inline constexpr std::string_view buy = "buy";
// "*" becomes the social network's name.
inline constexpr std::string_view followUs = "followUs";

// Quitting and waiting.
inline constexpr std::string_view quitGame = "quitGame";
inline constexpr std::string_view yes = "yes";
inline constexpr std::string_view no = "no";
inline constexpr std::string_view pleaseWait = "pleaseWait";
// Promotion cards.
inline constexpr std::string_view didYouKnow = "didYouKnow";
inline constexpr std::string_view close = "close";
// "*" becomes the whole seconds left before the reward is paid.
inline constexpr std::string_view rewardIn = "rewardIn";

// clang-format off
inline constexpr std::array All = {
    tapToStart, newMapUnlocked, ok, rateUs, dontRate, rate, bonus, level, passSeasonsTo, nextMap, passLevel,
    congratulations, unlocked, play, getCoins, collectCoins, youEarned, playAgain, nextRace, loading, leaderboard,
    raceAgain, seasonCompleted, nextGame, exit, waitingOthers, worldRecord, personalRecord, finalLap, lap,
    eliminateText, percentile, breakRecord, finishTime, percentSentence, playMatch, youWin, quarterFinal, semiFinal,
    final, youLose, youEliminated, champion, reward, tour, reachLevel, entryFee, win, dailyReward, comeBackTomorrow,
    day, claimReward, x2Reward, watchVideo, rewardReady, getDailyReward, classicMode, lastManStanding,
    classicModeTip1, lastManTip1, genericTip1, genericTip2, use, itemInUse, quitGame, yes, no, pleaseWait,
    didYouKnow, close, rewardIn,
    store, tabShirts, tabDances, tabCharacters, tabSpecials, buy, followUs,
    paused, resume, select, back, pause, jump,
};
// clang-format on

}  // namespace hopline::TextKeys
