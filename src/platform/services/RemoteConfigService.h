#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/prefs/KeyValueTable.h"
#include "platform/scene/SceneSystem.h"
#include "platform/services/ConfigValue.h"
#include "platform/services/ConfigValues.h"
#include "platform/services/FetchTask.h"
#include "platform/services/RemoteConfigInfo.h"

namespace hopline::platform {

struct RemoteConfigSettings {
    // The address (http://, https:// or file://) of a JSON object of key -> value; none makes every fetch fail.
    std::optional<std::string> source;
    // Keeps the activated values between runs (a table of the preferences database); none keeps them in memory.
    std::unique_ptr<KeyValueTable> cache;
    long timeoutSeconds = 30;
};

// The remote-config service: registered defaults, fetches from the configured source on a thread of their own,
// activation of the fetched values, and the activated values kept between runs. A value is read as the activated
// one, else the registered default. A fetch finishes only when the main loop calls DispatchCompleted, so fetched
// values never change under a reader. Everything but the fetch itself runs on the main thread.
class RemoteConfigService : public SceneSystem {
public:
    // The largest answer a fetch takes: every key the game reads fits in a few kilobytes, and at 1 MiB the
    // answer is parsed and kept (on the main thread) in milliseconds.
    static constexpr std::size_t kMaxAnswerBytes = 1024 * 1024;

    explicit RemoteConfigService(RemoteConfigSettings settings = {});
    // Stops the fetches still running (they end canceled) and waits for their threads.
    ~RemoteConfigService() override;

    void SetDefaults(const std::vector<std::pair<std::string, ConfigValue>>& defaults);
    // The activated value, else the registered default, else no value.
    ConfigValue GetValue(std::string_view key) const;

    // Always asks the source. A source that answers 429 throttles fetches until its Retry-After has passed
    // (a minute when it gives none); fetches in that time fail at once as throttled.
    std::shared_ptr<FetchTask> FetchAsync();
    // Makes the last fetched values the ones in force and keeps them; false when nothing new was fetched. A key the
    // fetch skipped (a value of no usable kind) keeps the value it had in force.
    bool ActivateFetched();
    // Drops the activated value of a key its reader cannot use, here and in the kept values, so the registered
    // default is in force from now on and in later runs.
    void RefuseValue(std::string_view key);
    const RemoteConfigInfo& Info() const { return _info; }

    // Every key with a default or an activated value, sorted.
    std::vector<std::string> Keys() const;
    std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const;

    // Finishes the fetches whose answers have arrived (main loop, once a frame).
    void DispatchCompleted();

    // What a fetch thread hands to the main loop.
    struct Outcome {
        enum class Kind { Success, Throttled, Error };
        std::uint64_t id = 0;
        Kind kind = Kind::Error;
        ConfigValues values;
        std::vector<std::string> skippedKeys;
        std::vector<std::string> warnings;
        std::string error;
        // An error that is no one's fault (no source configured) is told at the info level.
        bool ordinary = false;
        long retryAfterSeconds = 0;
    };

private:
    struct Running {
        std::shared_ptr<FetchTask> task;
        std::thread thread;
    };

    void LoadCache();
    void StoreCache();
    void Post(std::uint64_t id, Outcome outcome);
    void Apply(const Outcome& outcome);

    std::optional<std::string> _source;
    std::unique_ptr<KeyValueTable> _cache;
    long _timeoutSeconds;
    ConfigValues _defaults;
    ConfigValues _activated;
    std::optional<ConfigValues> _fetched;
    std::vector<std::string> _fetchedSkipped;
    RemoteConfigInfo _info;

    std::map<std::uint64_t, Running> _running;
    std::uint64_t _lastId = 0;
    std::atomic<bool> _abort = false;
    std::mutex _doneMutex;
    std::vector<Outcome> _done;
};

}  // namespace hopline::platform
