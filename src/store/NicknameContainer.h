#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "localisation/Languages.h"
#include "platform/scene/StaticState.h"

namespace hopline {

// Player-like nicknames for the computer racers: a common list for every language, and extra names in the
// player's own script for Chinese, Japanese, Korean and Russian players. No name repeats within one field of
// opponents, short of ten unlucky draws in a row.
class NicknameContainer {
public:
    static constexpr std::size_t CommonCount = 809;
    static constexpr std::size_t ChineseCount = 48;
    static constexpr std::size_t JapaneseCount = 71;
    static constexpr std::size_t KoreanCount = 118;
    static constexpr std::size_t RussianCount = 63;

    std::vector<int> nameIndexes;
    std::vector<std::string> names;
    std::vector<std::string> namesForChinese;
    std::vector<std::string> namesForJapanese;
    std::vector<std::string> namesForKorean;
    std::vector<std::string> namesForRussian;

    // Made on first use from the names file, if one was set.
    NicknameContainer();
    static NicknameContainer& Instance();
    // The names file the next container reads.
    static void SetNamesPath(std::filesystem::path path);

    std::string GetRandomName();
    void ClearIndexes() { nameIndexes.clear(); }
    // Each list must hold exactly its number of distinct, non-empty names; a list that does not is refused with
    // an error naming it: the common list then falls back to numbered names, an extra list to none.
    void Load(const std::filesystem::path& path);

private:
    const std::vector<std::string>& ExtraNames(Languages language) const;

    static inline platform::LazyInstance<NicknameContainer> _instance;
};

}  // namespace hopline
