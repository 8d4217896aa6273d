#pragma once
#include <cstdint>
#include <string>

#include "platform/tasks/Task.h"

namespace hopline::platform {

class Component;
class Scheduler;

// One running timed sequence: the outermost coroutine, the one suspended deepest inside it, and its wait.
class Sequence {
public:
    Sequence(std::uint64_t id, Component* owner, Task task, const Scheduler& scheduler);
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    std::uint64_t Id() const { return _id; }
    Component* Owner() const { return _owner; }
    const WaitState& Wait() const { return _wait; }
    bool Finished() const { return _finished; }
    bool Stopped() const { return _stopped; }
    bool Running() const { return _running; }

    // Runs the sequence until its next wait (or its end).
    void Resume();
    // Marks the sequence to be dropped; if it is running (it stopped itself) it ends at its next wait.
    void Stop() { _stopped = true; }

    // Begins `wait` at the scheduler's present time, with `leaf` the coroutine to resume when it is over.
    void SetSuspended(std::coroutine_handle<> leaf, WaitState wait);
    // Game time jumped by `seconds`; a wait on it ends as far ahead as it did.
    void ShiftGameWait(double seconds) {
        if (_wait.kind == WaitKind::GameSeconds) _wait.until += seconds;
    }
    void MarkFinished() { _finished = true; }
    // The sequence ended on an error; its scheduler's owner hears of it.
    void Fail(const std::string& error) const;

private:
    std::uint64_t _id;
    Component* _owner;
    const Scheduler& _scheduler;
    Task::Handle _root;
    std::coroutine_handle<> _leaf;
    WaitState _wait;
    bool _finished = false;
    bool _stopped = false;
    bool _running = false;
};

}  // namespace hopline::platform
