#include "progression/Values.h"

#include <charconv>

#include "platform/prefs/PlayerPrefs.h"

namespace hopline {
namespace {

using platform::PlayerPrefs;

constexpr std::string_view kGameCount = "GameCount";
constexpr std::string_view kNickname = "nickname";
constexpr std::string_view kCompletedMapIDs = "CompletedMapIDs";
constexpr std::string_view kOldUserOperationFinished = "OldUserCompletedMapIDsOperationFinished";

bool ParseInt(std::string_view piece, int& value) {
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

int Values::GameCount() { return PlayerPrefs::GetInt(kGameCount, 0); }

void Values::SetGameCount(int value) { PlayerPrefs::SetInt(kGameCount, value); }

std::string Values::Nickname() { return PlayerPrefs::GetString(kNickname, "Player1"); }

void Values::SetNickname(const std::string& name) { PlayerPrefs::SetString(kNickname, name); }

std::string Values::CompletedMapIDs() { return PlayerPrefs::GetString(kCompletedMapIDs, ""); }

void Values::SetCompletedMapIDs(std::string_view value) { PlayerPrefs::SetString(kCompletedMapIDs, value); }

std::vector<int> Values::GetCompletedMapIDs() {
    std::string text = CompletedMapIDs();
    std::string_view rest = text;
    std::vector<int> ids;
    while (true) {
        std::size_t cut = rest.find('_');
        int id = 0;
        if (ParseInt(rest.substr(0, cut), id)) ids.push_back(id);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return ids;
}

// A stored flag is true only when it is exactly 1.
bool Values::OldUserCompletedMapIDsOperationFinished() {
    return PlayerPrefs::GetInt(kOldUserOperationFinished, 0) == 1;
}

void Values::SetOldUserCompletedMapIDsOperationFinished(bool value) {
    PlayerPrefs::SetInt(kOldUserOperationFinished, value ? 1 : 0);
}

}  // namespace hopline
