#pragma once

namespace desktop {

/// SIGTERM and SIGINT ask the app to end as closing its window does: the frame loop, the start and
/// the screenshot tool look at Raised() and wind down, so the scene goes away as at a normal quit
/// and no temporary file is left behind. A second signal while the first is being answered ends
/// the process at once, for a start that is somehow stuck.
class QuitSignals {
public:
    /// Installs the handlers and tells SDL to leave both signals to them; call first thing in main,
    /// before SDL starts.
    static void Install();
    /// True once either signal has arrived.
    static bool Raised();
    /// From now on a signal also queues SDL_QUIT, from a thread of its own (a handler may not touch
    /// SDL), so that a window asleep in SDL_WaitEventTimeout wakes to it. Call once SDL's events
    /// have started; does nothing before Install.
    static void WakeEventWaits();
    /// Forgets a signal that arrived, for a test that sends one and then goes on.
    static void ForgetForTesting();
};

} // namespace desktop
