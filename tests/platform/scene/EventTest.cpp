/*
 * Exercises Event through one static event: the order of handlers, removal by object and method or
 * by token, changes made while it is being raised, and emptying when a Scene ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"

using namespace hopline::platform;

namespace {

struct Listener {
    std::vector<int>* calls;
    int id;
    // The id goes in the hundreds, so 205 means listener 2 received 5.
    void OnValue(int v) { calls->push_back(id * 100 + v); }
};

Event<int> ValueEvent;

}  // namespace

TEST(EventTest, HandlersRunInSubscriptionOrderAndLeaveByIdentity) {
    std::vector<int> calls;
    Listener a{&calls, 1}, b{&calls, 2};
    ValueEvent.Subscribe(&a, &Listener::OnValue);
    ValueEvent.Subscribe(&b, &Listener::OnValue);
    ValueEvent.Invoke(5);
    ValueEvent.Unsubscribe(&a, &Listener::OnValue);
    ValueEvent.Invoke(6);
    EXPECT_EQ(calls, (std::vector<int>{105, 205, 206}));
    // The event outlives this test, while its handler still points at locals that are about to go.
    ValueEvent.Clear();
}

TEST(EventTest, ChangesDuringARaiseAreSafe) {
    std::vector<int> calls;
    EventToken second = 0;
    ValueEvent.Subscribe([&](int v) {
        calls.push_back(v);
        ValueEvent.Unsubscribe(second);                                   // removed before its turn: skipped
        ValueEvent.Subscribe([&](int w) { calls.push_back(w + 1000); });  // waits for the next raise
    });
    second = ValueEvent.Subscribe([&](int v) { calls.push_back(v + 100); });
    ValueEvent.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // The first handler adds 2, then the one subscribed during the last raise adds 1002. The one
    // subscribed just now stays silent, and removing the stale token again does nothing.
    ValueEvent.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 1002}));
    ValueEvent.Clear();
}

TEST(EventTest, SceneTeardownEmptiesStaticEvents) {
    {
        Scene scene;
        ValueEvent.Subscribe([](int) {});
        EXPECT_EQ(ValueEvent.HandlerCount(), 1u);
    }
    EXPECT_EQ(ValueEvent.HandlerCount(), 0u);
}
