/*
 * Continuations wait in a list until the first Finish settles the task, then run in the order they
 * were added.
 */
#include "platform/services/FetchTask.h"

namespace hopline::platform {

void FetchTask::ContinueWith(std::function<void(const FetchTask&)> continuation) {
    if (IsDone()) {
        continuation(*this);
        return;
    }
    _continuations.push_back(std::move(continuation));
}

void FetchTask::Finish(FetchTaskStatus status, std::string error) {
    // The first result stands; a later Finish changes nothing and runs no continuation again.
    if (IsDone()) return;
    _status = status;
    _error = std::move(error);
    // A continuation may add another; those run at once.
    auto continuations = std::move(_continuations);
    _continuations.clear();
    for (auto& continuation : continuations) continuation(*this);
}

}  // namespace hopline::platform
