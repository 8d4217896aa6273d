#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Coroutine.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/TaskClock.h"

namespace hopline::platform {

class Component;

// Runs the timed sequences of one scene. Each frame phase resumes the sequences whose wait is over;
// sequences started during a phase run at once up to their first wait and are not resumed again in it.
// Sequences are only freed between phases, so one may stop any other, or itself, at any time.
// Its owner tells it the time (SetClock) and hears what a failing sequence reports (the error handler).
class Scheduler {
public:
    using ErrorHandler = std::function<void(const std::string&)>;

    explicit Scheduler(ErrorHandler onError) : _onError(std::move(onError)) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Coroutine Start(Component* owner, Task task);
    void Stop(Coroutine handle);
    void StopAll(const Component* owner);
    bool IsRunning(Coroutine handle) const;

    // The clocks from now on: waits begun are measured from them and resumed against them.
    void SetClock(const TaskClock& clock) { _clock = clock; }
    const TaskClock& Clock() const { return _clock; }
    // Game time jumps by `seconds`: the waits on it move with it and end when they would have.
    void ShiftGameTime(double seconds);
    void ReportError(const std::string& error) const;

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    std::size_t Count() const { return _sequences.size(); }
    void Clear();

private:
    template <class Ready>
    void ResumeWhere(Ready ready);
    void Sweep();

    ErrorHandler _onError;
    TaskClock _clock;
    std::vector<std::unique_ptr<Sequence>> _sequences;
    std::uint64_t _nextId = 1;
    int _depth = 0;
};

}  // namespace hopline::platform
