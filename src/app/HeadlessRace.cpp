#include "app/HeadlessRace.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/RaceReport.h"
#include "app/RaceRunner.h"
#include "app/RaceScene.h"
#include "app/TapScript.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Log.h"

namespace hopline {
namespace {

std::optional<GameMode> ModeFrom(RequestedMode mode) {
    switch (mode) {
        case RequestedMode::BattleRoyale:
            return GameMode::battleRoyale;
        case RequestedMode::FixedLap:
            return GameMode::fixedLap;
        case RequestedMode::Normal:
            break;
    }
    return std::nullopt;
}

}  // namespace

int RunHeadlessRaces(const Options& options) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    RaceRequest request;
    request.mode = ModeFrom(options.mode);
    request.map = options.map;
    request.racers = options.racers;
    request.aiLevel = options.aiLevel;
    request.playerBot = options.playerBot;
    request.particles = options.particles;
    if (options.tapsFile) {
        platform::Result<std::vector<std::int64_t>> taps = TapScript::Load(*options.tapsFile);
        if (!taps) {
            std::fprintf(stderr, "hopline: %s\n", taps.Error().c_str());
            return 2;
        }
        request.taps = *taps;
    }
    if (!request.IsCustom())
        platform::PlayerPrefs::OpenInDataDirectory(
            options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
    // Without a seed the clock picks one; each race of the run takes the next, so any race can be run again alone.
    const std::uint64_t firstSeed =
        options.seed ? *options.seed
                     : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int race = 0; race < options.races; ++race) {
        request.seed = firstSeed + static_cast<std::uint64_t>(race);
        // A race set up by hand keeps the player's stored progress out of it and out of its result, and starts
        // from fresh values each time, so the AI level one race leaves behind does not change the next.
        if (request.IsCustom()) platform::PlayerPrefs::OpenInMemory();
        platform::Result<RaceResult> result =
            RaceRunner::Run(request, [&options](platform::Scene& scene) { BuildGameWorld(scene, options, false); });
        if (!result) {
            std::fprintf(stderr, "hopline: race %d: %s\n", race + 1, result.Error().c_str());
            return 1;
        }
        const std::string report =
            options.json ? RaceReport::Json(*result) + "\n" : RaceReport::Text(*result, race + 1);
        std::fputs(report.c_str(), stdout);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace hopline
