#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hopline {

// Persisted values that several parts of the game share. Every accessor reads the preferences store at each call,
// so two readers of one key always agree; a caller that needs a value many times per frame keeps a copy.
class Values {
public:
    // The last normal race's map: by map index in an older version, by course id now.
    static constexpr const char* kLastBonusLevelIDKey = "LastBonusLevelID";
    static constexpr const char* kLastBonusCourseKey = "LastBonusCourse";

    // Normal races finished; 0 for a player who has never finished one.
    static int GameCount();
    static void SetGameCount(int value);

    // The completed map indexes as stored: "_"-joined decimal integers, e.g. "_0_1_14".
    static std::string CompletedMapIDs();
    static void SetCompletedMapIDs(std::string_view value);
    // The completed map indexes in stored order; pieces that are not decimal integers are skipped. Once the course
    // ids are known they come from the completed course ids ("CompletedCourses"), which a skipped course never
    // shifts.
    static std::vector<int> GetCompletedMapIDs();
    // The completed map indexes of "CompletedMapIDs" itself, as an older version reads them.
    static std::vector<int> StoredCompletedMapIDs();
    // Marks a map index completed, by its course id once the ids are known.
    static void AddCompletedMapID(int mapIndex);
    // The completed course ids as stored: ","-joined, e.g. "01_meadow_dash,02_canyon_walls".
    static std::string CompletedCourses();
    static void SetCompletedCourses(std::string_view value);

    // The map index of the last normal race (a bonus race replays it), kept by course id once the ids are known;
    // 0 when it is unknown or its course did not load.
    static int LastBonusLevelID();
    static void SetLastBonusLevelID(int mapIndex);

    // The player's nickname, "Player1" until one is saved.
    static std::string Nickname();
    static void SetNickname(const std::string& name);

    // Whether the one-time move of an old player's completed maps has run.
    static bool OldUserCompletedMapIDsOperationFinished();
    static void SetOldUserCompletedMapIDsOperationFinished(bool value);

    // Height in screen pixels of the advert banner strip; set by the adverts, read by the racers. Not persisted.
    static inline float BannerHeight = 0.0f;
};

}  // namespace hopline
