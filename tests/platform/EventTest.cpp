/*
 * Checks that an event calls its listeners in the order they were added, and that the list may be
 * emptied during a call.
 */
#include "platform/Event.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Event, ListenersRunInTheOrderTheyWereAdded) {
    platform::Event<int> event;
    std::vector<int> calls;
    // The last digit names the listener and the tens carry the argument, so 3 gives 31 and then
    // 32.
    event.AddListener([&](int v) { calls.push_back(v * 10 + 1); });
    event.AddListener([&](int v) { calls.push_back(v * 10 + 2); });
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{31, 32}));
}

TEST(Event, AListenerMayRemoveAllListenersWhileTheEventIsRaised) {
    platform::Event<> event;
    int second = 0;
    // This clears the list that is being walked, including the listener now running.
    event.AddListener([&] { event.RemoveAllListeners(); });
    event.AddListener([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(second, 1); // This raise still reaches it.
    event.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(event.ListenerCount(), 0U);
}

} // namespace
