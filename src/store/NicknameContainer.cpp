/*
 * Holds the name lists and draws from them, remembering the drawn indexes so that a field of
 * racers gets different names. The constructor numbers the names itself when no path is set and
 * loads the file otherwise, so a path set after that point does not reach the existing container.
 * Loading checks each list on its own, and one bad list does not spoil the others. A draw treats
 * the common list and the current language's extra list as one run of indexes.
 */
#include "store/NicknameContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "localisation/MultiLanguageControl.h"
#include "platform/data/Json.h"
#include "platform/data/TextFile.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"

namespace hopline {
namespace {

// Ten draws keep a repeat unlikely without making a full list a long search.
constexpr int kDraws = 10;

// A static inside a function is made on first call, so the path can be set from any start-up code
// without depending on the order of other statics.
std::filesystem::path& NamesPath() {
    static std::filesystem::path path;
    return path;
}

std::vector<std::string> NumberedNames() {
    std::vector<std::string> numbered;
    for (std::size_t i = 1; i <= NicknameContainer::CommonCount; ++i) numbered.push_back(fmt::format("Hopper{}", i));
    return numbered;
}

platform::Result<std::vector<std::string>> ReadList(const nlohmann::json& root, const char* list, std::size_t size) {
    if (!root.contains(list)) return platform::Failure{fmt::format("\"{}\" is missing", list)};
    auto read = platform::FromJsonValue<std::vector<std::string>>(root.at(list));
    if (!read) return platform::Failure{fmt::format("\"{}\": {}", list, read.Error())};
    if (read->size() != size)
        return platform::Failure{fmt::format("\"{}\" holds {} names instead of {}", list, read->size(), size)};
    std::set<std::string> seen;
    // The second value of insert is false when the set already held the name, which is how a
    // repeat is found.
    for (const std::string& name : *read)
        if (name.empty() || !seen.insert(name).second)
            return platform::Failure{fmt::format("\"{}\" has an empty or repeated name \"{}\"", list, name)};
    return read;
}

}  // namespace

NicknameContainer::NicknameContainer() {
    if (NamesPath().empty())
        names = NumberedNames();
    else
        Load(NamesPath());
}

NicknameContainer& NicknameContainer::Instance() { return _instance.Get(); }

void NicknameContainer::SetNamesPath(std::filesystem::path path) { NamesPath() = std::move(path); }

void NicknameContainer::Load(const std::filesystem::path& path) {
    // Stays an empty object when reading or parsing fails, so every list below is refused as
    // missing and the common names still get their fallback.
    nlohmann::json root = nlohmann::json::object();
    if (auto text = platform::ReadTextFile(path); !text)
        platform::Log::Error("the nicknames cannot be read: {}", text.Error());
    else if (auto parsed = platform::ParseJson(*text); !parsed)
        platform::Log::Error("the nicknames cannot be read: {}: {}", path.string(), parsed.Error());
    else
        root = std::move(*parsed);
    auto take = [&](std::vector<std::string>& into, const char* list, std::size_t size) {
        auto read = ReadList(root, list, size);
        if (read)
            into = std::move(*read);
        else
            platform::Log::Error("nickname list refused: {}: {}", path.string(), read.Error());
        return read.HasValue();
    };
    if (!take(names, "names", CommonCount)) names = NumberedNames();
    take(namesForChinese, "namesForChinese", ChineseCount);
    take(namesForJapanese, "namesForJapanese", JapaneseCount);
    take(namesForKorean, "namesForKorean", KoreanCount);
    take(namesForRussian, "namesForRussian", RussianCount);
}

const std::vector<std::string>& NicknameContainer::ExtraNames(Languages language) const {
    static const std::vector<std::string> none;
    switch (language) {
        case Languages::ZH:
            return namesForChinese;
        case Languages::JA:
            return namesForJapanese;
        case Languages::KO:
            return namesForKorean;
        case Languages::RU:
            return namesForRussian;
        default:
            return none;
    }
}

std::string NicknameContainer::GetRandomName() {
    const std::vector<std::string>& extra = ExtraNames(MultiLanguageControl::CurrentLanguage());
    // With 809 common and 48 Chinese names n is 857: index 808 is the last common name, 809 is
    // extra[0] and 856 is extra[47].
    const int n = static_cast<int>(names.size() + extra.size());
    int a = 0;
    // If all ten draws hit taken indexes, the last one is used anyway and is not recorded a second
    // time.
    for (int draw = 0; draw < kDraws; ++draw) {
        a = platform::Random::Looks().Range(0, n - 1);
        if (std::find(nameIndexes.begin(), nameIndexes.end(), a) == nameIndexes.end()) {
            nameIndexes.push_back(a);
            break;
        }
    }
    const std::size_t index = static_cast<std::size_t>(a);
    return index < names.size() ? names[index] : extra[index - names.size()];
}

}  // namespace hopline
