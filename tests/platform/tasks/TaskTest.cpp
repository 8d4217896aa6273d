/*
 * Checks coroutines that wait for frames, time, physics steps or conditions, and the ways they
 * end. Most tests start a sequence on a component, run whole scene frames at 60 per second and
 * compare the lines it logged. The final test drives a scheduler directly, setting its clock
 * before each resume. Sequences write into vectors and variables of the test by reference, so
 * those must stay alive while a sequence can still run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tasks/Scheduler.h"

using namespace hopline::platform;

namespace {

class Host : public Component {};

struct TaskTest : ::testing::Test {
    Scene scene;
    // Must be declared after scene, because members are initialised in order and this one is
    // created from it.
    Host* host = scene.CreateGameObject("host")->AddComponent<Host>();
    std::vector<std::string> log;

    void Frame() { scene.RunFrame(1.0f / 60); }
};

Task Waits(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("next frame " + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(0.5f);
    log.push_back("half second " + std::to_string(Time::frameCount()));
    co_await WaitForFixedUpdate();
    log.push_back("after physics");
    co_await WaitForEndOfFrame();
    log.push_back("end of frame");
}

Task Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await NextFrame();
    log.push_back("child done");
}

Task Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent resumed");
}

Task Forever(std::vector<std::string>& log) {
    while (true) {
        co_await NextFrame();
        log.push_back("tick");
    }
}

}  // namespace

TEST_F(TaskTest, WaitsResumeAtTheirPhases) {
    host->StartCoroutine(Waits(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "runs at once up to the first wait";
    Frame();
    EXPECT_EQ(log.back(), "next frame 1");
    // 0.5 s from frame 1 at 60 fps is reached at frame 31.
    for (int i = 0; i < 29; ++i) Frame();
    // Frame 30 is only 29/60 s, about 0.483 s, after the wait began in frame 1.
    EXPECT_EQ(log.back(), "next frame 1");
    Frame();
    EXPECT_EQ(log.back(), "half second 31");
    // A single frame passes both the fixed update and the end of the frame, so the last two waits
    // finish in it.
    Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"begin", "next frame 1", "half second 31", "after physics", "end of frame"}));
}

TEST_F(TaskTest, AwaitingATaskRunsItInline) {
    host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    Frame();
    // The parent goes on in the same frame in which its child finishes, with no extra frame
    // between them.
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent resumed"}));
}

TEST_F(TaskTest, WaitUntilAsksFromTheNextFrame) {
    int asked = 0;
    bool ready = true;
    // The captures live in this lambda object, not in the coroutine it creates, so the lambda has
    // to outlive the sequence. The other coroutine lambdas here depend on the same rule.
    auto wait = [&]() -> Task {
        co_await WaitUntil([&] {
            ++asked;
            return ready;
        });
        log.push_back("done");
    };
    host->StartCoroutine(wait());
    // The condition is already true, yet it is not asked during the start, only in the frame
    // after.
    EXPECT_EQ(asked, 0);
    Frame();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TaskTest, APredicateLetsGoOfWhatItHoldsOnceTheWaitIsOver) {
    Host* target = scene.CreateGameObject("target")->AddComponent<Host>();
    const std::shared_ptr<Lifetime> kept = target->LifetimeToken();
    // The reference comes in as a parameter because parameters are copied into the coroutine, and
    // the predicate then holds a further copy of its own.
    auto wait = [&](Ref<Host> watched) -> Task {
        auto gone = [watched] { return !watched; };
        co_await WaitUntil(gone);
        log.push_back("gone");
    };
    host->StartCoroutine(wait(target));
    Frame();
    EXPECT_GT(kept.use_count(), 2) << "the waiting sequence holds the target's lifetime";
    scene.Destroy(target->gameObject());
    // The object is still there for the updates of the frame it is destroyed in, so the predicate
    // turns true only in the second frame.
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(kept.use_count(), 1) << "nothing but this test holds the lifetime once the sequence has ended";
}

TEST_F(TaskTest, StoppingBySelfHandleAndDeactivation) {
    auto h = host->StartCoroutine(Forever(log));
    Frame();
    host->StopCoroutine(h);
    Frame();
    EXPECT_EQ(log.size(), 1u);

    // This sequence never ticks: the deactivation ends it before its first frame, and activating
    // the object again does not bring it back.
    host->StartCoroutine(Forever(log));
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(log.size(), 1u) << "deactivation stops every sequence of the object";

    Coroutine self;
    auto stopsItself = [&]() -> Task {
        // This wait is needed because self is assigned only after StartCoroutine returns; before
        // that the handle would still be empty.
        co_await NextFrame();
        host->StopCoroutine(self);
        // Stopping does not cut off the code that is running. The sequence carries on to its next
        // wait and is not resumed from there.
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    };
    self = host->StartCoroutine(stopsItself());
    Frame();
    Frame();
    EXPECT_EQ(log.back(), "after stop");
    EXPECT_EQ(scene.scheduler().Count(), 0u);
}

TEST_F(TaskTest, DestroyingTheOwnerStopsItsSequences) {
    host->StartCoroutine(Forever(log));
    scene.Destroy(host->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(log.size(), 1u) << "the tick of the frame it was destroyed in, then nothing";
    EXPECT_EQ(scene.scheduler().Count(), 0u);
}

TEST_F(TaskTest, RealtimeWaitIgnoresTimeScale) {
    Time::SetTimeScale(0);
    auto wait = [&]() -> Task {
        co_await WaitForSecondsRealtime(0.1f);
        log.push_back("done");
    };
    host->StartCoroutine(wait());
    // 0.1 s is six frames at 60 per second; the seventh leaves room for rounding.
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(TaskTest, ASequenceThatThrowsEndsWithAnErrorInTheLog) {
    std::vector<std::string> errors;
    const auto token = Log::AddListener([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    auto throws = [&]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("the rope snapped");
    };
    host->StartCoroutine(throws());
    Frame();
    Frame();
    // The listener writes to the local errors vector, so it has to go before that vector does.
    Log::RemoveListener(token);
    EXPECT_EQ(errors, (std::vector<std::string>{"A timed sequence ended with an error: the rope snapped"}));
    EXPECT_EQ(scene.scheduler().Count(), 0u);
}

// The scheduler keeps the time it is told, not any scene's.
TEST(SchedulerTest, WaitsRunOnTheClockItIsGiven) {
    std::vector<std::string> log;
    std::vector<std::string> errors;
    // Errors from sequences go to this function, which lets the test read them without the log.
    Scheduler scheduler([&](const std::string& error) { errors.push_back(error); });
    // The clock holds game time, real time and frame number, in that order.
    scheduler.SetClock({10, 100, 5});
    auto waits = [&]() -> Task {
        co_await WaitForSeconds(1);
        log.push_back("game second");
        co_await WaitForSecondsRealtime(1);
        log.push_back("real second");
        throw std::runtime_error("done");
    };
    scheduler.Start(nullptr, waits());
    // Each row gives a clock and the number of log lines expected after it. The game wait ends at
    // 10 + 1 = 11. The real wait then starts at 100.6 and ends at 101.6, so 101.5 is too early and
    // 101.7 is enough.
    const struct {
        TaskClock clock;
        std::size_t lines;
    } frames[] = {
        {{10.5, 100.5, 6}, 0},  // half a second on
        {{11, 100.6, 7}, 1},    // a game second on, whatever real time says
        {{20, 101.5, 8}, 1},    // the real second counts from frame 7's real time
        {{20, 101.7, 9}, 2},
    };
    for (const auto& frame : frames) {
        scheduler.SetClock(frame.clock);
        scheduler.ResumeAfterUpdate();
        EXPECT_EQ(log.size(), frame.lines) << "at frame " << frame.clock.frame;
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"A timed sequence ended with an error: done"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}
