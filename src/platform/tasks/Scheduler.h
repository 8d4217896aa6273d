#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tasks/Coroutine.h"
#include "platform/tasks/Sequence.h"

namespace hopline::platform {

class Component;

// Runs the timed sequences of one scene. Each frame phase resumes the sequences whose wait is over;
// sequences started during a phase run at once up to their first wait and are not resumed again in it.
// Sequences are only freed between phases, so one may stop any other, or itself, at any time.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Coroutine Start(Component* owner, Task task);
    void Stop(Coroutine handle);
    void StopAll(const Component* owner);
    bool IsRunning(Coroutine handle) const;

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    std::size_t Count() const { return _sequences.size(); }
    void Clear();

private:
    template <class Ready>
    void ResumeWhere(Ready ready);
    void Sweep();

    std::vector<std::unique_ptr<Sequence>> _sequences;
    std::uint64_t _nextId = 1;
    int _depth = 0;
};

}  // namespace hopline::platform
