/*
 * Runs a chain of nested coroutines as one unit. Resume continues _leaf, the innermost suspended
 * coroutine; its next wait comes back through detail::Suspend to SetSuspended, which records the
 * new leaf and wait. Task's awaiters pass control down into a child and back up to its parent
 * within the same Resume, and the end of the root marks the sequence finished.
 */
#include "platform/tasks/Sequence.h"

#include "platform/tasks/Scheduler.h"

namespace hopline::platform {

// Release hands the frame over, so the sequence and no longer the task must destroy it. The root's
// promise learns its sequence here, before the first resume, because waits find the sequence
// through it.
Sequence::Sequence(std::uint64_t id, Component* owner, Task task, const Scheduler& scheduler)
    : _id(id), _owner(owner), _scheduler(scheduler), _root(task.Release()) {
    _leaf = _root;
    if (_root)
        _root.promise().sequence = this;
    else
        _finished = true;
}

Sequence::~Sequence() {
    // Child tasks that live in the root's frame are destroyed along with it.
    if (_root) _root.destroy();
}

void Sequence::Resume() {
    if (_finished || _stopped || _running) return;
    // Cleared before the coroutine runs, since its next wait fills it in again during resume().
    _wait = {};
    _running = true;
    _leaf.resume();
    _running = false;
}

void Sequence::SetSuspended(std::coroutine_handle<> leaf, WaitState wait) {
    const TaskClock& now = _scheduler.Clock();
    wait.sinceFrame = now.frame;
    // Waits count from the scheduler's clock: 1.5 seconds begun at game time 12 end at 13.5.
    if (wait.kind == WaitKind::GameSeconds) wait.until = now.time + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) wait.until = now.realtime + wait.seconds;
    _leaf = leaf;
    _wait = std::move(wait);
}

void Sequence::Fail(const std::string& error) const { _scheduler.ReportError(error); }

namespace detail {

void Suspend(Sequence* sequence, std::coroutine_handle<> handle, WaitState wait) {
    if (sequence) sequence->SetSuspended(handle, std::move(wait));
}

}  // namespace detail

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    // An awaited child continues its parent directly. The root has none, so it marks the end, and
    // the no-op coroutine returns control to Resume.
    if (promise.parent) return promise.parent;
    if (promise.sequence) promise.sequence->MarkFinished();
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    // A sequence that throws ends there; the error must not unwind through the frame loop.
    std::string error;
    // Rethrown only to sort the exception by type and reach its message.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        error = std::string("A timed sequence ended with an error: ") + e.what();
    } catch (...) {
        error = "A timed sequence ended with an unknown error";
    }
    if (sequence) sequence->Fail(error);
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle parent) noexcept {
    // The child needs the sequence so that its own waits can register and make it the leaf;
    // returning it starts it at once.
    child.promise().sequence = parent.promise().sequence;
    child.promise().parent = parent;
    return child;
}

WaitAwaiter WaitForSeconds(float seconds) { return {WaitState{WaitKind::GameSeconds, seconds, {}}}; }

WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitState{WaitKind::RealSeconds, seconds, {}}}; }

WaitAwaiter NextFrame() { return {WaitState{WaitKind::NextFrame, 0, {}}}; }

WaitAwaiter WaitForEndOfFrame() { return {WaitState{WaitKind::EndOfFrame, 0, {}}}; }

WaitAwaiter WaitForFixedUpdate() { return {WaitState{WaitKind::FixedUpdate, 0, {}}}; }

WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {WaitState{WaitKind::Until, 0, std::move(predicate)}}; }

WaitAwaiter WaitWhile(std::function<bool()> predicate) { return {WaitState{WaitKind::While, 0, std::move(predicate)}}; }

}  // namespace hopline::platform
