#include "app/ReplayStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "app/ReplayFile.h"
#include "platform/scene/Log.h"

namespace hopline {
namespace {

constexpr std::string_view kOrdinaryPrefix = "replay-";

// The number of an ordinary replay's file name, or none for any other file.
std::optional<int> NumberOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with(kOrdinaryPrefix) || file.extension() != ".json") return std::nullopt;
    const std::string_view digits(name.data() + kOrdinaryPrefix.size(), name.size() - kOrdinaryPrefix.size() - 5);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::vector<std::pair<int, std::filesystem::path>> Ordinary(const std::filesystem::path& folder) {
    std::vector<std::pair<int, std::filesystem::path>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (const auto number = NumberOf(it->path())) found.emplace_back(*number, it->path());
    std::sort(found.begin(), found.end());
    return found;
}

void Save(const Replay& replay, const std::filesystem::path& path) {
    if (auto saved = ReplayFile::Save(replay, path); !saved)
        platform::Log::Warning("replay not kept: {}", saved.Error());
}

}  // namespace

std::filesystem::path ReplayStore::BestPath(const std::string& course) const {
    return _folder / ("best-" + std::filesystem::path(course).stem().string() + ".json");
}

std::optional<Replay> ReplayStore::Best(const std::string& course) const {
    const std::filesystem::path path = BestPath(course);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    platform::Result<Replay> best = ReplayFile::Load(path);
    if (best) return *best;
    platform::Log::Warning("the best run on {} does not read: {}", course, best.Error());
    return std::nullopt;
}

// A finished run beats no run and any slower one; a run that did not finish is never the best.
// A tournament match (its own laps, one opponent drawn around the tour's level) and a bonus race (its laps, its
// coins, alone) are not the course's race a ghost runs in, so only ordinary races and record attempts compete.
bool ReplayStore::Beats(const Replay& run, const std::optional<Replay>& best) {
    if (!run.finishTime || (run.kind != RaceKind::ordinary && run.kind != RaceKind::record)) return false;
    return !best || !best->finishTime || *run.finishTime < *best->finishTime;
}

void ReplayStore::Keep(const Replay& replay) {
    const std::optional<Replay> best = Best(replay.course);
    std::error_code error;
    // A best run that does not read stays as it is, for the player to look at; it is never written over.
    const bool unreadable = !best && std::filesystem::exists(BestPath(replay.course), error);
    if (!unreadable && Beats(replay, best)) Save(replay, BestPath(replay.course));
    Save(replay, _folder / fmt::format("{}{:06}.json", kOrdinaryPrefix, NextNumber()));
    Prune();
}

int ReplayStore::NextNumber() const {
    const auto found = Ordinary(_folder);
    return found.empty() ? 1 : found.back().first + 1;
}

void ReplayStore::Prune() const {
    const auto found = Ordinary(_folder);
    const std::size_t extra = found.size() > KeptReplays ? found.size() - KeptReplays : 0;
    for (std::size_t i = 0; i < extra; ++i) {
        std::error_code error;
        std::filesystem::remove(found[i].second, error);
    }
}

}  // namespace hopline
