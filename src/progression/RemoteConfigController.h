#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/FetchTask.h"

namespace hopline::platform {
class Scene;
class RemoteConfigService;
}  // namespace hopline::platform

namespace hopline {

// The one scene object that talks to the remote-config service. Every tuning value the game reads lives in a
// static field here; the initialisers are the built-in values that hold until the service is set up on the
// holder's first frame. Readers read the fields whenever they need them, so a late fetch reaches later readers.
class RemoteConfigController : public platform::Component {
public:
    static inline bool ClassicModeOn = true;
    static inline std::string levelInfoJson;
    static inline std::string levelWinPoints = "1,2,10000";
    static inline float CameraDistance = 30.0f;
    static inline bool CameraTween = false;
    static inline bool ShadowOnStatus = false;
    static inline bool NewTheme = true;
    static inline int BackgroundType = 0;
    static inline int BattleRoyalePlayerCount = 4;
    static inline bool IndicatorOn = true;
    static inline int AIStartValue = 30;
    static inline int AIIncreaseValue = 5;
    static inline int AIDecreaseValue = 5;
    static inline bool ShowEliminatePlayer = false;
    static inline bool RandomMap = false;
    static inline std::string MapIDList = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
    static inline bool SeasonRewardedStatus = true;
    static inline bool InGameGold = false;
    static inline int BonusModeFrequency = 2;
    static inline bool ShowLapOnBR = true;
    static inline int LapCountOnBonus = 2;
    static inline int AISessionDecreaseValue = 10;
    static inline int AIMaxValue = 90;
    static inline bool ShowRecordOnFinishUi = true;
    static inline bool TournamentOn = false;
    static inline std::string TourInfos;
    static inline int PassLevelGoldCount = 0;
    static inline std::string AiHardnessForTournament = "10,11,12,13";
    static inline int TournamentMatchLapCount = 0;
    static inline int FreeGoldCount = 200;
    static inline std::string SocialMediaCharacter;
    static inline bool DailyLoginOn = false;
    // Minimum seconds between interstitial adverts ("InterstitialCooldown"), for the advert manager.
    static inline float InterstitialCooldown = 30.0f;
    // True once a fetched value set has been activated in this run.
    static inline bool ValueTaken = false;

    // The most racers one race can have, as on the command line: every racer is a whole physics body and AI
    // driver, and a field past this no longer fits a course start or the standings.
    static constexpr int kMaxRacers = 64;

    // Puts every static field back to its built-in value; a new scene starts from them.
    static void RestoreBuiltInValues();

    // Gives the game's scene its remote-config service, before the scene's first frame and after the preferences
    // store is open (the service keeps its activated values there). The source is the command line's address,
    // else the setting file in the data directory (the chosen one, else the default), else the game's own answer
    // shipped with its data, read like any other; with none, every fetch fails as an ordinary failure and the
    // registered defaults stay in force.
    static platform::RemoteConfigService& InstallService(
        platform::Scene& scene, const std::optional<std::string>& commandLineSource,
        const std::optional<std::filesystem::path>& chosenDataDir,
        const std::optional<std::filesystem::path>& shippedAnswer = std::nullopt);
    // The name of the game's own answer in its data folder.
    static constexpr const char* kShippedAnswerFile = "remote-config.json";

    void Start() override;
    // Hands finished fetches to the main loop: their completion runs here, never on the fetch thread.
    void Update() override;

    // Registers the defaults with the service (a system of the scene), applies the values at hand and fetches.
    // Without a service the built-in values stay in force.
    void InitializeRemoteConfig();
    // Copies every value in force into the static fields. A value that does not fit its field (a text for an
    // integer, an integer outside 32 bits or outside the key's range) is refused with a warning: the field takes
    // the registered default and the service drops the value, so every run reads the same.
    void SetValues();
    void DisplayData();
    std::shared_ptr<platform::FetchTask> FetchDataAsync();
    void FetchComplete(const platform::FetchTask& task);
    void DisplayAllKeys();

    // Waits for the answer of the pending fetch of the scene's holder and hands it over now. A run on fixed frames
    // calls it after its first frame, so its values never depend on how fast the source answers.
    static void FinishPendingFetch(platform::Scene& scene);

    bool IsSetUp() const { return _isSetUp; }
    // A fetch has been started and its completion has not been handled yet (a headless run may wait for it).
    bool IsFetchPending() const { return _pendingFetch && !_pendingFetch->IsDone(); }

private:
    platform::RemoteConfigService* _service = nullptr;
    bool _isSetUp = false;
    std::shared_ptr<platform::FetchTask> _pendingFetch;
};

}  // namespace hopline
