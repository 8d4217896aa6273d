#pragma once
#include <filesystem>
#include <optional>

#include "app/Replay.h"
#include "app/ReplayStore.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hopline {

class Level;
class TapInput;

// A translucent figure that runs the player's best run on the course alongside the player: in every record
// attempt, and in ordinary races when the player's setting "GhostInRaces" is 1. It is only drawn: it has no
// body, meets no element and takes no part in laps, ranks or results, so a race runs the same with it or not.
class GhostRacer : public platform::Component {
public:
    static constexpr const char* SettingKey = "GhostInRaces";

    std::optional<ReplayStore> store;
    // Where the course files are, to know the best run was made on the course as it is.
    std::filesystem::path courseFolder;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool IsRunning() const { return _run.has_value() && _taps.Get(); }

private:
    void OnLevelCreated(Level* level);
    void OnGameStarted(Level* level);
    std::optional<Replay> BestOnThisCourse() const;
    void Show(bool shown);

    std::optional<Replay> _run;
    platform::Ref<TapInput> _taps;
    std::int64_t _goFrame = 0;
    platform::Ref<platform::GameObject> _figure;
};

}  // namespace hopline
