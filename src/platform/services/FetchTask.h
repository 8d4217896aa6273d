#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hopline::platform {

enum class FetchTaskStatus { Running, Canceled, Faulted, Completed };

// One remote-config fetch as the caller sees it. The fetch itself runs on a thread of its own, but this object is
// touched only on the main thread: the service finishes it there and runs its continuations there.
class FetchTask {
public:
    FetchTaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != FetchTaskStatus::Running; }
    bool IsCanceled() const { return _status == FetchTaskStatus::Canceled; }
    bool IsFaulted() const { return _status == FetchTaskStatus::Faulted; }
    bool IsCompleted() const { return _status == FetchTaskStatus::Completed; }
    // Why the fetch faulted; empty otherwise.
    const std::string& Error() const { return _error; }

    // Runs when the task is done, on the main thread; at once when it is done already.
    void ContinueWith(std::function<void(const FetchTask&)> continuation);

    // Called by the service on the main thread.
    void Finish(FetchTaskStatus status, std::string error = {});

private:
    FetchTaskStatus _status = FetchTaskStatus::Running;
    std::string _error;
    std::vector<std::function<void(const FetchTask&)>> _continuations;
};

}  // namespace hopline::platform
