#pragma once
#include <optional>
#include <string_view>

namespace hopline {

// Which of the game's races a race is: they differ in how the race manager sets them up (a tournament's opponent
// is drawn around the tour's level, a bonus course carries its bonus coins and no live ranks).
enum class RaceKind { ordinary, record, tournament, bonus };

constexpr std::string_view RaceKindName(RaceKind kind) {
    switch (kind) {
        case RaceKind::record:
            return "record";
        case RaceKind::tournament:
            return "tournament";
        case RaceKind::bonus:
            return "bonus";
        case RaceKind::ordinary:
            break;
    }
    return "ordinary";
}

constexpr std::optional<RaceKind> RaceKindNamed(std::string_view name) {
    for (RaceKind kind : {RaceKind::ordinary, RaceKind::record, RaceKind::tournament, RaceKind::bonus})
        if (RaceKindName(kind) == name) return kind;
    return std::nullopt;
}

}  // namespace hopline
