/*
 * Checks that a sink lets others listen to an event but not raise it. The ban on raising is
 * settled at compile time by static_assert; the running test shows that a sink shares the listener
 * list of the event it was made from.
 */
#include "platform/EventSink.h"

#include "platform/ads/IAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Holds when Invoke compiles for an lvalue of T, so a type without an accessible Invoke gives
// false instead of stopping the build.
template <typename T, typename... Args>
concept Raisable = requires(T& event, Args... args) {
    event.Invoke(args...);
};

// Only an event's owner raises it: what the owners show their listeners cannot be raised.
static_assert(Raisable<platform::Event<>>);
static_assert(!Raisable<platform::EventSink<>>);
static_assert(!Raisable<platform::EventSink<int>, int>);
static_assert(!Raisable<decltype(platform::Button::onClick)>);
static_assert(!Raisable<decltype(platform::Slider::onValueChanged), float>);
static_assert(!Raisable<decltype(platform::IBannerView::onAdLoaded), const platform::AdEventArgs&>);

TEST(EventSink, ListenersAddedThroughTheSinkHearTheOwnersRaise) {
    platform::Event<int> event;
    const platform::EventSink<int> sink{event};
    std::vector<int> calls;
    sink.AddListener([&](int v) { calls.push_back(v); });
    sink.AddListener([&](int v) { calls.push_back(v + 100); });
    EXPECT_EQ(sink.ListenerCount(), 2U);
    event.Invoke(4);
    EXPECT_EQ(calls, (std::vector<int>{4, 104}));

    // Clearing through the sink empties the event itself, so raising 5 adds nothing to the two
    // calls.
    sink.RemoveAllListeners();
    event.Invoke(5);
    EXPECT_EQ(calls.size(), 2U);
    EXPECT_EQ(event.ListenerCount(), 0U);
}

} // namespace
