/*
 * Fetches configuration values on worker threads and puts them in force in two steps on the main
 * thread. FetchAsync records a task under an id, and the fetch ends as an Outcome in `_done`, the
 * queue guarded by `_doneMutex`. DispatchCompleted drains that queue, updates the fetch info,
 * parks successful values in `_fetched` and finishes the task. Readers see those values only after
 * ActivateFetched has moved them to `_activated`, which is also what the cache stores.
 */
#include "platform/services/RemoteConfigService.h"

#include <fmt/format.h>

#include <set>

#include "platform/scene/Log.h"
#include "platform/services/SystemClock.h"
#include "platform/services/UrlFetcher.h"

namespace hopline::platform {
namespace {

constexpr std::string_view kActivatedKey = "activated";
constexpr std::string_view kBrokenKey = "activated.broken";
constexpr long kDefaultThrottleSeconds = 60;
constexpr long kTooManyRequests = 429;

using Outcome = RemoteConfigService::Outcome;

Outcome Failed(Outcome::Kind kind, std::string error, long retryAfter = 0) {
    Outcome outcome;
    outcome.kind = kind;
    outcome.error = std::move(error);
    outcome.retryAfterSeconds = retryAfter;
    return outcome;
}

// The whole fetch, on the fetch thread: ask the source, then read its answer.
Outcome RunFetch(const std::string& source, const std::atomic<bool>& abort, long timeoutSeconds) {
    Result<UrlResponse> response = UrlFetcher::Get(source, abort, timeoutSeconds, RemoteConfigService::kMaxAnswerBytes);
    if (!response) return Failed(Outcome::Kind::Error, response.Error());
    // Tested ahead of the general range check, which would turn 429 into a plain error and set no
    // throttle.
    if (response->httpStatus == kTooManyRequests)
        return Failed(Outcome::Kind::Throttled, fmt::format("{} asks to wait", source),
                      response->retryAfterSeconds.value_or(kDefaultThrottleSeconds));
    // Status 0 goes on to the parser just as 200 to 299 do; a redirect or 304 that reaches this
    // point is an error.
    if (response->httpStatus != 0 && (response->httpStatus < 200 || response->httpStatus >= 300))
        return Failed(Outcome::Kind::Error, fmt::format("{} answered HTTP {}", source, response->httpStatus));
    Outcome outcome;
    // Warnings travel in the outcome instead of being logged here, since this runs on the fetch
    // thread; Apply logs them on the main one.
    Result<ConfigValues> values = ParseConfigValues(response->body, outcome.warnings, &outcome.skippedKeys);
    if (!values) return Failed(Outcome::Kind::Error, fmt::format("{}: {}", source, values.Error()));
    outcome.kind = Outcome::Kind::Success;
    outcome.values = std::move(*values);
    return outcome;
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings)
    : _source(std::move(settings.source)), _cache(std::move(settings.cache)), _timeoutSeconds(settings.timeoutSeconds) {
    LoadCache();
}

RemoteConfigService::~RemoteConfigService() {
    _abort = true;
    for (auto& [id, running] : _running) running.thread.join();
    for (auto& [id, running] : _running) running.task->Finish(FetchTaskStatus::Canceled);
}

void RemoteConfigService::LoadCache() {
    if (!_cache || !_cache->HasKey(kActivatedKey)) return;
    std::string text = _cache->GetText(kActivatedKey, "");
    std::vector<std::string> warnings;
    Result<ConfigValues> values = ParseConfigValues(text, warnings);
    for (const auto& warning : warnings) Log::Warning("Remote config cache: {}", warning);
    if (values) {
        _activated = std::move(*values);
        return;
    }
    // Kept aside rather than overwritten by the next activation.
    _cache->SetText(kBrokenKey, text);
    Log::Warning("Remote config cache is unreadable ({}); kept as \"{}\", the defaults are in force", values.Error(),
                 kBrokenKey);
}

void RemoteConfigService::StoreCache() {
    if (_cache) _cache->SetText(kActivatedKey, DumpConfigValues(_activated));
}

void RemoteConfigService::SetDefaults(const std::vector<std::pair<std::string, ConfigValue>>& defaults) {
    // Each call replaces the whole set of defaults, and a key listed twice keeps its last value.
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults.insert_or_assign(key, value);
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
    if (auto it = _activated.find(key); it != _activated.end()) return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return {};
}

std::shared_ptr<FetchTask> RemoteConfigService::FetchAsync() {
    auto task = std::make_shared<FetchTask>();
    std::uint64_t id = ++_lastId;
    // References into a std::map survive later insertions, so `running` stays good while the
    // thread is attached to it below.
    Running& running = _running.emplace(id, Running{task, {}}).first->second;
    _info.lastFetchStatus = LastFetchStatus::Pending;
    if (!_source) {
        Outcome outcome = Failed(Outcome::Kind::Error, "no remote-config source is configured");
        outcome.ordinary = true;
        // Even a fetch that fails at once goes through the queue, so the caller holds the task
        // before it finishes.
        Post(id, std::move(outcome));
    } else if (SystemClock::Now() < _info.throttledEndTime) {
        // No retry time is passed on, so Apply leaves the throttle's end where it was and repeated
        // calls do not push it back.
        Post(id, Failed(Outcome::Kind::Throttled, "still throttled"));
    } else {
        UrlFetcher::GlobalInit();
        running.thread = std::thread(
            [this, id, source = *_source, timeout = _timeoutSeconds] { Post(id, RunFetch(source, _abort, timeout)); });
    }
    return task;
}

void RemoteConfigService::Post(std::uint64_t id, Outcome outcome) {
    outcome.id = id;
    std::lock_guard lock(_doneMutex);
    _done.push_back(std::move(outcome));
}

void RemoteConfigService::DispatchCompleted() {
    std::vector<Outcome> done;
    {
        std::lock_guard lock(_doneMutex);
        // Swapping keeps the lock short and lets a task's completion start another fetch: its
        // outcome lands in the emptied queue and waits for the next dispatch.
        done.swap(_done);
    }
    for (Outcome& outcome : done) {
        auto it = _running.find(outcome.id);
        if (it->second.thread.joinable()) it->second.thread.join();
        std::shared_ptr<FetchTask> task = it->second.task;
        // The entry goes before Apply runs, because Apply takes whatever is left in `_running` as
        // fetches still on their way.
        _running.erase(it);
        Apply(outcome);
        // A failed fetch leaves earlier fetched values waiting. With two successes, the one
        // dispatched last is the one that can be activated.
        if (outcome.kind == Outcome::Kind::Success) {
            _fetched = std::move(outcome.values);
            _fetchedSkipped = std::move(outcome.skippedKeys);
        }
        // Finishing comes last, so code that reacts to the task already finds the new info and can
        // activate the values.
        task->Finish(outcome.kind == Outcome::Kind::Success ? FetchTaskStatus::Completed : FetchTaskStatus::Faulted,
                     outcome.error);
    }
}

void RemoteConfigService::Apply(const Outcome& outcome) {
    for (const auto& warning : outcome.warnings) Log::Warning("Remote config: {}", warning);
    DateTime now = SystemClock::Now();
    switch (outcome.kind) {
        case Outcome::Kind::Success:
            _info.lastFetchStatus = LastFetchStatus::Success;
            _info.fetchTime = now;
            break;
        case Outcome::Kind::Throttled:
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Throttled;
            // A wait of 120 seconds applied at 10:00:00 blocks fetches until 10:02:00; zero leaves
            // the earlier end in place.
            if (outcome.retryAfterSeconds > 0) _info.throttledEndTime = now.AddSeconds(outcome.retryAfterSeconds);
            break;
        case Outcome::Kind::Error:
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Error;
            Log::Write(outcome.ordinary ? LogLevel::Info : LogLevel::Warning,
                       fmt::format("Remote config fetch failed: {}", outcome.error));
            break;
    }
    // Another fetch still on its way keeps the status pending.
    if (_running.size() > 0) _info.lastFetchStatus = LastFetchStatus::Pending;
}

bool RemoteConfigService::ActivateFetched() {
    if (!_fetched) return false;
    // With {a: 1, b: 2} in force, a fetch of {a: 5} that skipped b activates {a: 5, b: 2}. Had b
    // been absent from the answer instead, it would fall back to its default. This must precede
    // the move below, which replaces the old values.
    for (const std::string& key : _fetchedSkipped)
        if (auto kept = _activated.find(key); kept != _activated.end()) _fetched->insert_or_assign(key, kept->second);
    _fetchedSkipped.clear();
    _activated = std::move(*_fetched);
    _fetched.reset();
    StoreCache();
    return true;
}

void RemoteConfigService::RefuseValue(std::string_view key) {
    auto it = _activated.find(key);
    if (it == _activated.end()) return;
    // Only the value in force is dropped; fetched values still waiting may hold the key and bring
    // it back when activated.
    _activated.erase(it);
    StoreCache();
}

std::vector<std::string> RemoteConfigService::Keys() const {
    // The set merges keys found in both maps and gives the sorted order.
    std::set<std::string> keys;
    for (const auto& [key, value] : _defaults) keys.insert(key);
    for (const auto& [key, value] : _activated) keys.insert(key);
    return {keys.begin(), keys.end()};
}

std::vector<std::string> RemoteConfigService::GetKeysByPrefix(std::string_view prefix) const {
    std::vector<std::string> keys = Keys();
    std::erase_if(keys, [prefix](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

}  // namespace hopline::platform
