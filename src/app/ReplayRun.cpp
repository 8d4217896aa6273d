/*
 * Runs one saved race again from the command line. The file is loaded, turned into a request and
 * raced by the same runner with or without a window; then the trace is compared and the report
 * printed. Reports go to stdout and errors to stderr, so a script can read the JSON by itself.
 */
#include "app/ReplayRun.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/DataFolder.h"
#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/RaceReport.h"
#include "app/RaceScene.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayback.h"
#include "platform/input/GameControllers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace hopline {
namespace {

int Refuse(const std::string& why) {
    std::fprintf(stderr, "hopline: replay refused: %s\n", why.c_str());
    return 2;
}

void Print(const Options& options, const RaceResult& result, bool matched) {
    std::string report;
    if (options.json) {
        // The finished report is parsed back so that the verdict can be added as its last key,
        // with the others left in their order.
        nlohmann::ordered_json object = nlohmann::ordered_json::parse(RaceReport::Json(result));
        object["replayMatched"] = matched;
        report = object.dump() + "\n";
    } else {
        report = RaceReport::Text(result, 1) +
                 (matched ? "  the replay ran as recorded\n" : "  the replay did not run as recorded\n");
    }
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
}

// The window shows every frame of the race and may be closed at any time; the race keeps its fixed frames.
platform::Result<RaceResult> RunInWindow(const RaceRequest& request, const Options& options) {
    platform::DisplayOptions shown;
    shown.kind = platform::DisplayKind::Window;
    shown.width = options.windowWidth;
    shown.height = options.windowHeight;
    shown.fullscreen = options.fullscreen;
    auto created = platform::Display::Create(shown);
    if (!created.display) return platform::Failure{"no display: " + created.error};
    // The callbacks below hold a reference to this display, so `created` has to stay in scope
    // until Run returns.
    platform::Display& display = *created.display;
    platform::GameControllers::Start();
    RaceRequest windowed = request;
    windowed.afterFrame = [&display] {
        display.Present();
        return display.PollEvents();
    };
    return RaceRunner::Run(windowed, [&options, &display](platform::Scene& scene) {
        scene.AddSystem<platform::Renderer>(scene, display);
        platform::Time::SetTargetFrameRate(60);
        BuildGameWorld(scene, options, true);
    });
}

}  // namespace

int RunReplay(const Options& options) {
    platform::Log::SetLevel(platform::LogLevel::Warning);
    platform::Result<Replay> replay = ReplayFile::Load(*options.replayFile);
    if (!replay) return Refuse(replay.Error());
    platform::Result<RaceRequest> request = ReplayPlayback::RequestFor(*replay, GameDataFolder() / "courses");
    if (!request) return Refuse(request.Error());
    // Particles follow the command line, as a replay does not store that setting.
    request->particles = options.particles;
    // The race runs on fresh values, as it did when it was recorded; the player's own stay untouched.
    platform::PlayerPrefs::OpenInMemory();
    // The racer count must be the recorded one, whatever the command line asked for, so the world
    // is built from a changed copy of the options.
    Options world = options;
    world.racers = replay->racers;
    platform::Result<RaceResult> result =
        options.headless
            ? RaceRunner::Run(*request, [&world](platform::Scene& scene) { BuildGameWorld(scene, world, false); })
            : RunInWindow(*request, world);
    // A race that could not be run, for instance because no display opened, shares exit code 1
    // with a mismatch; only this one writes to stderr and prints no report.
    if (!result) {
        std::fprintf(stderr, "hopline: replay: %s\n", result.Error().c_str());
        return 1;
    }
    const bool matched = ReplayPlayback::Matches(*replay, *result);
    Print(options, *result, matched);
    return matched ? 0 : 1;
}

}  // namespace hopline
