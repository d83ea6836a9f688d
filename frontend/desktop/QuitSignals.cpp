#include "frontend/desktop/QuitSignals.h"

#include <SDL.h>
#include <csignal>

namespace desktop {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int signal) {
    if (received != 0) {
        // Asked twice: whatever holds the first answer up, the default action ends the process now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
}

} // namespace

void QuitSignals::Install() {
    // SDL would otherwise install handlers of its own that only queue a quit event, which nothing
    // reads until the window's loop runs.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Calls under way go on: the app looks at the flag between its steps.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Raised() {
    return received != 0;
}

} // namespace desktop
