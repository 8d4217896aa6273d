#include "progression/RemoteConfigController.h"

#include <fmt/format.h>

#include <cctype>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/ShortText.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/scene/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StaticState.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigSource.h"
#include "progression/ProgressionServices.h"

namespace hopline {
namespace {

using platform::ConfigValue;
using platform::Log;
using Field = std::variant<bool*, int*, float*, std::string*>;

// The whole numbers a key takes; a value outside is refused like one of the wrong kind.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

// A tournament match is raced to the line, so it needs a lap; past 100 a match would outlast any player.
constexpr Range kMatchLaps{1, 100};
// A race has the player's own racer at least.
constexpr Range kRacers{1, RemoteConfigController::kMaxRacers};

struct RemoteKey {
    const char* key;
    Field field;
    ConfigValue registered;
    Range range = {};
};

// Every remote key in registration order, with the field it lands in and its registered default. Booleans are
// registered as 0 or 1 and the real numbers as whole numbers.
const std::vector<RemoteKey>& RemoteKeys() {
    using C = RemoteConfigController;
    static const std::vector<RemoteKey> keys = {
        {"ClassicModeOn", &C::ClassicModeOn, 0},
        {"LevelInfo", &C::levelInfoJson, ""},
        {"LevelWinPoints", &C::levelWinPoints, "5,10,1000"},
        {"CameraDistance", &C::CameraDistance, 30},
        {"CameraTween", &C::CameraTween, 1},
        {"ShadowOn", &C::ShadowOnStatus, 1},
        {"NewTheme", &C::NewTheme, 1},
        {"BackgroundType", &C::BackgroundType, 0},
        {"BR_PlayerCount", &C::BattleRoyalePlayerCount, 4, kRacers},
        {"IndicatorOn", &C::IndicatorOn, 1},
        {"AIStartValue", &C::AIStartValue, 30},
        {"AIIncreaseValue", &C::AIIncreaseValue, 3},
        {"AIDecreaseValue", &C::AIDecreaseValue, 3},
        {"ShowEliminatePlayer", &C::ShowEliminatePlayer, 1},
        {"RandomMap", &C::RandomMap, 0},
        {"MapIDList", &C::MapIDList, "1,2,4,3,5,15,10,6,12,8,9,11,7,14,13,16,17,18,19,20,21,22,23"},
        {"SeasonRewardedStatus", &C::SeasonRewardedStatus, 1},
        {"InGameGold", &C::InGameGold, 0},
        {"BonusModeFrequency", &C::BonusModeFrequency, 3},
        {"ShowLapOnBR", &C::ShowLapOnBR, 0},
        {"LapCountOnBonus", &C::LapCountOnBonus, 1},
        {"AISessionDecreaseValue", &C::AISessionDecreaseValue, 10},
        {"AIMaxValue", &C::AIMaxValue, 90},
        {"ShowRecordOnFinishUi", &C::ShowRecordOnFinishUi, 0},
        {"TournamentOn", &C::TournamentOn, 0},
        {"TourInfos", &C::TourInfos, ""},
        {"PassLevelGoldCount", &C::PassLevelGoldCount, 500},
        {"AiHardnessForTournament", &C::AiHardnessForTournament, "10,11,12,13"},
        {"TournamentMatchLapCount", &C::TournamentMatchLapCount, 3, kMatchLaps},
        {"FreeGoldCount", &C::FreeGoldCount, 200},
        {"SocialMediaCharacter", &C::SocialMediaCharacter, ""},
        {"DailyLoginOn", &C::DailyLoginOn, 0},
        {"InterstitialCooldown", &C::InterstitialCooldown, 30},
    };
    return keys;
}

// One call per field that puts back the value the field holds now.
std::vector<std::function<void()>> CaptureFields() {
    std::vector<std::function<void()>> restores;
    for (const RemoteKey& key : RemoteKeys())
        std::visit([&](auto* field) { restores.push_back([field, value = *field] { *field = value; }); }, key.field);
    restores.push_back([value = RemoteConfigController::ValueTaken] { RemoteConfigController::ValueTaken = value; });
    return restores;
}

// Taken before anything can change the fields: this file's statics are made after the inline fields it includes.
const std::vector<std::function<void()>> builtInValues = CaptureFields();

struct RestoreOnTeardown {
    RestoreOnTeardown() { platform::StaticState::Register(this, RemoteConfigController::RestoreBuiltInValues); }
};
const RestoreOnTeardown restoreOnTeardown;

// Why a value cannot be stored in its field; none when it was stored.
using Refusal = std::optional<std::string>;

Refusal ReadInt32(const ConfigValue& value, int& number) {
    std::optional<std::int64_t> whole = value.AsInt64();
    if (!whole) {
        // A whole number beyond 64 bits is still a number too large, not a wrong kind of value.
        std::optional<double> real = value.AsDouble();
        const bool tooLarge = real && std::trunc(*real) == *real;
        return tooLarge ? "does not fit in 32 bits" : "is not an integer";
    }
    if (*whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return "does not fit in 32 bits";
    number = static_cast<int>(*whole);
    return std::nullopt;
}

// Stores one service value into its field by the field's reading rule.
struct Assign {
    const RemoteKey& key;
    const ConfigValue& value;

    // True only at exactly 1: 2 or -1 are false.
    Refusal operator()(bool* field) const {
        int number = 0;
        Refusal refusal = ReadInt32(value, number);
        if (!refusal) *field = number == 1;
        return refusal;
    }
    Refusal operator()(int* field) const {
        int number = 0;
        if (Refusal refusal = ReadInt32(value, number)) return refusal;
        if (number < key.range.lowest || number > key.range.highest)
            return fmt::format("is outside {}..{}", key.range.lowest, key.range.highest);
        *field = number;
        return std::nullopt;
    }
    Refusal operator()(float* field) const {
        std::optional<double> real = value.AsDouble();
        if (!real || std::fabs(*real) > FLT_MAX) return "is not a real number";
        *field = static_cast<float>(*real);
        return std::nullopt;
    }
    Refusal operator()(std::string* field) const {
        *field = value.AsText();
        return std::nullopt;
    }
};

// A value its field refuses gives way to the registered default, here and in the service's kept values.
void Store(const RemoteKey& key, const ConfigValue& value, platform::RemoteConfigService& service) {
    Refusal refusal = std::visit(Assign{key, value}, key.field);
    if (!refusal) return;
    Log::Warning("Remote value \"{}\" {}: {}; using the registered default {}", key.key, *refusal,
                 platform::ShortText(value.AsText()), key.registered.AsText());
    std::visit(Assign{key, key.registered}, key.field);
    service.RefuseValue(key.key);
}

// A file:// address of the file, every byte outside the plain path characters escaped.
std::string FileAddress(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    std::string address = "file://";
    for (const char c : (ec ? file : absolute).generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos)
            address += c;
        else
            address += fmt::format("%{:02X}", byte);
    }
    return address;
}

}  // namespace

void RemoteConfigController::RestoreBuiltInValues() {
    for (const auto& restore : builtInValues) restore();
}

platform::RemoteConfigService& RemoteConfigController::InstallService(
    platform::Scene& scene, const std::optional<std::string>& commandLineSource,
    const std::optional<std::filesystem::path>& chosenDataDir,
    const std::optional<std::filesystem::path>& shippedAnswer) {
    std::optional<std::filesystem::path> dataDir;
    // The setting file is only looked for when no address was given, so a run with one needs no data directory.
    if (!commandLineSource || commandLineSource->empty()) {
        platform::Result<std::filesystem::path> resolved = platform::DataDirectory::Resolve(chosenDataDir);
        if (resolved) dataDir = *resolved;
    }
    platform::RemoteConfigSettings settings = platform::RemoteConfigSource::GameSettings(commandLineSource, dataDir);
    // Without a live service the game answers itself, so a desktop player meets every feature a live one turns on.
    if (!settings.source && shippedAnswer) settings.source = FileAddress(*shippedAnswer);
    return scene.AddSystem<platform::RemoteConfigService>(std::move(settings));
}

void RemoteConfigController::FinishPendingFetch(platform::Scene& scene) {
    auto* holder = scene.FindObjectOfType<RemoteConfigController>();
    if (!holder || !holder->_service) return;
    // The service ends every fetch by its timeout, so the wait ends too.
    while (holder->IsFetchPending()) {
        holder->_service->DispatchCompleted();
        if (holder->IsFetchPending()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void RemoteConfigController::Start() {
    ValueTaken = false;
    InitializeRemoteConfig();
}

void RemoteConfigController::Update() {
    if (_service) _service->DispatchCompleted();
}

void RemoteConfigController::InitializeRemoteConfig() {
    if (ProgressionServices::analytics) ProgressionServices::analytics->EnableDataCollection();
    _service = scene()->GetSystem<platform::RemoteConfigService>();
    if (!_service) {
        Log::Warning("Remote config service is not available; the built-in values stay in force");
        return;
    }
    std::vector<std::pair<std::string, ConfigValue>> defaults;
    for (const RemoteKey& key : RemoteKeys()) defaults.emplace_back(key.key, key.registered);
    _service->SetDefaults(defaults);
    Log::Info("RemoteConfig configured and ready!");
    _isSetUp = true;
    SetValues();
    FetchDataAsync();
}

void RemoteConfigController::SetValues() {
    Log::Info("Set values triggered");
    if (!_service) return;
    for (const RemoteKey& key : RemoteKeys()) {
        ConfigValue value = _service->GetValue(key.key);
        if (value.HasValue()) Store(key, value, *_service);
    }
    Log::Info("ClassicModeOn: {}", ClassicModeOn);
    Log::Info("LevelInfo: {}", levelInfoJson);
    Log::Info("LevelWinPoints: {}", levelWinPoints);
    Log::Info("ShadowOn: {}", ShadowOnStatus);
    Log::Info("Background Type: {}", BackgroundType);
    Log::Info("NewTheme: {}", NewTheme);
    Log::Info("level win points: {}", levelWinPoints);
    Log::Info("random map: {}", RandomMap);
    Log::Info("map id list: {}", MapIDList);
    Log::Info("InGameGold: {}", InGameGold);
    Log::Info("BonusModeFrequency: {}", BonusModeFrequency);
    Log::Info("AISessionDecreaseValue: {}", AISessionDecreaseValue);
    Log::Info("AIMaxValue: {}", AIMaxValue);
}

void RemoteConfigController::DisplayData() { SetValues(); }

std::shared_ptr<platform::FetchTask> RemoteConfigController::FetchDataAsync() {
    if (!_service) return nullptr;
    Log::Info("Fetching data...");
    std::shared_ptr<platform::FetchTask> task = _service->FetchAsync();
    _pendingFetch = task;
    task->ContinueWith([self = platform::Ref<RemoteConfigController>(this)](const platform::FetchTask& done) {
        if (self) self->FetchComplete(done);
    });
    return task;
}

void RemoteConfigController::FetchComplete(const platform::FetchTask& task) {
    Log::Info("fetch completed!!!!!!!!!");
    if (task.IsCanceled())
        Log::Info("Fetch canceled.");
    else if (task.IsFaulted())
        Log::Info("Fetch encountered an error.");
    else if (task.IsCompleted())
        Log::Info("Fetch completed successfully!");
    if (!_service) return;
    const platform::RemoteConfigInfo& info = _service->Info();
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Success:
            _service->ActivateFetched();
            Log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString());
            ValueTaken = true;
            SetValues();
            break;
        case platform::LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
        case platform::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until {}", info.throttledEndTime.ToString());
            else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
    }
}

void RemoteConfigController::DisplayAllKeys() {
    if (!_service) return;
    Log::Info("Current Keys:");
    for (const std::string& key : _service->Keys()) Log::Info("    {}", key);
    Log::Info("GetKeysByPrefix(\"config_test_s\"):");
    for (const std::string& key : _service->GetKeysByPrefix("config_test_s")) Log::Info("    {}", key);
}

}  // namespace hopline
