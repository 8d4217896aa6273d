/*
 * Drives the sequences in flight. Start runs a new one up to its first wait and keeps it; each
 * frame phase then goes through ResumeWhere, which resumes those whose WaitState passes that
 * phase's test. Stop and StopAll only mark sequences. Sweep frees the marked and finished ones,
 * but only when _depth is zero, so code that is resuming sequences does not have them freed under
 * it.
 */
#include "platform/tasks/Scheduler.h"

#include <algorithm>

namespace hopline::platform {

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    // Freeing a frame can run destructors that stop other sequences; move the list out first.
    auto sequences = std::move(_sequences);
    _sequences.clear();
    sequences.clear();
}

Coroutine Scheduler::Start(Component* owner, Task task) {
    if (!task.Valid()) return {};
    auto id = _nextId++;
    _sequences.push_back(std::make_unique<Sequence>(id, owner, std::move(task), *this));
    // The list holds pointers, so this one stays good even if the sequence starts others and the
    // vector grows.
    Sequence* started = _sequences.back().get();
    ++_depth;
    started->Resume();
    --_depth;
    // Read before Sweep, which may free the sequence.
    bool ended = started->Finished();
    Sweep();
    return ended ? Coroutine{} : Coroutine{id};
}

void Scheduler::Stop(Coroutine handle) {
    if (!handle) return;
    for (auto& s : _sequences)
        if (s->Id() == handle.id) s->Stop();
    Sweep();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& s : _sequences)
        if (s->Owner() == owner) s->Stop();
    Sweep();
}

void Scheduler::ReportError(const std::string& error) const {
    if (_onError) _onError(error);
}

bool Scheduler::IsRunning(Coroutine handle) const {
    return std::any_of(_sequences.begin(), _sequences.end(),
                       [&](const auto& s) { return s->Id() == handle.id && !s->Finished() && !s->Stopped(); });
}

template <class Ready>
void Scheduler::ResumeWhere(Ready ready) {
    ++_depth;
    // Index-based: sequences started meanwhile are appended past `count` and wait for the next phase.
    const std::size_t count = _sequences.size();
    for (std::size_t i = 0; i < count && i < _sequences.size(); ++i) {
        Sequence* s = _sequences[i].get();
        if (s->Finished() || s->Stopped() || s->Running()) continue;
        if (ready(s->Wait())) s->Resume();
    }
    --_depth;
    Sweep();
}

void Scheduler::ShiftGameTime(double seconds) {
    for (auto& sequence : _sequences) sequence->ShiftGameWait(seconds);
}

void Scheduler::ResumeAfterFixedStep() {
    ResumeWhere([](const WaitState& w) { return w.kind == WaitKind::FixedUpdate; });
}

void Scheduler::ResumeAfterUpdate() {
    // One copy serves the whole pass, so each wait is judged against the same time.
    const TaskClock now = _clock;
    ResumeWhere([now](const WaitState& w) {
        // A wait begun in frame 7 is first looked at in frame 8, so even a wait of zero seconds
        // takes a frame and a predicate is not asked in the frame that set it.
        if (w.sinceFrame >= now.frame) return false;
        switch (w.kind) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::GameSeconds:
                return now.time >= w.until;
            case WaitKind::RealSeconds:
                return now.realtime >= w.until;
            case WaitKind::Until:
                return w.predicate();
            case WaitKind::While:
                return !w.predicate();
            default:
                return false;
        }
    });
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const WaitState& w) { return w.kind == WaitKind::EndOfFrame; });
}

void Scheduler::Sweep() {
    if (_depth > 0) return;
    // Destroying a frame may stop further sequences, so collect them, erase, then free.
    std::vector<std::unique_ptr<Sequence>> dead;
    for (auto& s : _sequences)
        if ((s->Finished() || s->Stopped()) && !s->Running()) dead.push_back(std::move(s));
    // Moving the dead out left null entries behind; they must go before a destructor can walk the
    // list.
    std::erase(_sequences, nullptr);
    // Destructors that call Stop come back into Sweep; the raised depth makes that call return at
    // once, and what they marked waits for a later Sweep.
    ++_depth;
    dead.clear();
    --_depth;
}

}  // namespace hopline::platform
