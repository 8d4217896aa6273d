#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/Replay.h"

namespace hopline {

// The replays in the player's data folder: the best run per course ("best-<course>"), and the latest ordinary
// runs ("replay-<number>"), of which only the newest KeptReplays stay.
class ReplayStore {
public:
    static constexpr int KeptReplays = 20;

    explicit ReplayStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Keeps the run, and as the course's best when it beats the best so far; a failure to write is a warning.
    void Keep(const Replay& replay);
    // None when the course has no best run yet or it no longer reads (then it is warned about and left as it is).
    std::optional<Replay> Best(const std::string& course) const;
    std::filesystem::path BestPath(const std::string& course) const;
    const std::filesystem::path& folder() const { return _folder; }

private:
    static bool Beats(const Replay& run, const std::optional<Replay>& best);
    void Prune() const;
    int NextNumber() const;

    std::filesystem::path _folder;
};

}  // namespace hopline
