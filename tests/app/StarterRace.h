#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/RaceRunner.h"
#include "app/RaceScene.h"
#include "platform/prefs/PlayerPrefs.h"

namespace hopline::test {

// The game's own race scene on the starter courses, with bare racer models unless asked otherwise.
inline RaceSceneSettings StarterScene(bool drawnFigures = false) {
    RaceSceneSettings settings;
    settings.dataFolder = std::string(HOPLINE_SOURCE_DIR) + "/data";
    settings.drawnFigures = drawnFigures;
    return settings;
}

// Runs one whole race without a window, on fresh in-memory player values; `afterBuild` may change the built
// scene before the race loads.
inline RaceResult RunStarterRace(const RaceRequest& request, const RaceSceneSettings& settings = StarterScene(),
                                 const std::function<void(platform::Scene&)>& afterBuild = {}) {
    platform::PlayerPrefs::OpenInMemory();
    platform::Result<RaceResult> result = RaceRunner::Run(request, [&](platform::Scene& scene) {
        BuildRaceScene(scene, settings);
        if (afterBuild) afterBuild(scene);
    });
    EXPECT_TRUE(result) << result.Error();
    return result ? *result : RaceResult{};
}

}  // namespace hopline::test
