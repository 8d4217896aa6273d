#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hopline::platform {

class Sequence;

// What a suspended timed sequence is waiting for; the scheduler reads it to know when to resume.
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedUpdate, Until, While };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0;               // how long a timed wait lasts from the moment it begins
    std::function<bool()> predicate;  // for Until / While
    double until = 0;                 // game or real time to resume at, set when the wait begins
    std::int64_t sinceFrame = 0;      // frame waits resume in a later frame than this one
};

// A timed sequence: a coroutine that waits with `co_await WaitForSeconds(1)` and friends. It does nothing
// until a component starts it with StartCoroutine; one sequence may `co_await` another to run it inline.
class Task {
public:
    struct promise_type {
        Sequence* sequence = nullptr;
        std::coroutine_handle<> parent;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _handle(h) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a task runs it as part of the awaiting sequence; the awaiter resumes when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{_handle}; }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
void Suspend(Sequence* sequence, std::coroutine_handle<> handle, WaitState wait);
}

// The base of every wait: records what to wait for in the running sequence and suspends.
struct WaitAwaiter {
    WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { detail::Suspend(h.promise().sequence, h, std::move(wait)); }
    void await_resume() const noexcept {}
};

// Resumes after this many seconds of game time, at the first frame update past the mark.
WaitAwaiter WaitForSeconds(float seconds);
// Like WaitForSeconds, on the unscaled clock: a paused game (time scale 0) still gets there.
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes in the next frame, after its Update calls.
WaitAwaiter NextFrame();
// Resumes at the end of the current frame, after rendering.
WaitAwaiter WaitForEndOfFrame();
// Resumes right after the next physics step.
WaitAwaiter WaitForFixedUpdate();
// Asks the predicate once a frame, from the next frame on, and resumes on the first true. A predicate that
// captures by value (a Ref, a shared_ptr) is named before the co_await: GCC 12 destroys a capturing lambda
// written inside the co_await expression twice.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Asks once a frame, from the next frame on, and resumes on the first false.
WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace hopline::platform
