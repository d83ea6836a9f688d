#pragma once

#include "platform/Event.h"

#include <cstddef>
#include <utility>

namespace platform {

/// What a listener may do with an event: add listeners, remove them all, count them. Raising stays
/// with the event's owner, who keeps the Event itself private. A sink is valid as long as its event;
/// an owner that shows one as a field declares it before the event it names, which is only bound,
/// never read, until the owner is built.
template <typename... Args> class EventSink {
public:
    using Listener = typename Event<Args...>::Listener;

    explicit EventSink(Event<Args...>& event) : _event(&event) {}

    void AddListener(Listener listener) const { _event->AddListener(std::move(listener)); }
    void RemoveAllListeners() const { _event->RemoveAllListeners(); }
    std::size_t ListenerCount() const { return _event->ListenerCount(); }

private:
    Event<Args...>* _event;
};

} // namespace platform
