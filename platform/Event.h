#pragma once

#include <functional>
#include <vector>

namespace platform {

/// An event wired in the scene, as its owner holds it: the owner alone raises it, and hands its
/// listeners an EventSink, which can add and remove listeners but not raise. Listeners run in the
/// order they were added. A listener may add or remove listeners, or raise further events, while the
/// event is being raised: the raise works on a snapshot, so listeners added meanwhile first run at
/// the next raise.
template <typename... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) {
        if (_listeners.empty()) {
            return;
        }
        const std::vector<Listener> snapshot = _listeners;
        for (const auto& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace platform
