#include "frontend/desktop/QuitSignals.h"

#include <SDL.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace desktop {
namespace {

volatile std::sig_atomic_t received = 0;
bool installed = false;
/// Written by the handler, read by the thread that queues SDL_QUIT; -1 until WakeEventWaits.
volatile std::sig_atomic_t wakeWrite = -1;

extern "C" void OnQuitSignal(int signal) {
    if (received != 0) {
        // Asked twice: whatever holds the first answer up, the default action ends the process now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
    if (const int fd = wakeWrite; fd >= 0) {
        const char byte = 1;
        // A full pipe already holds a wake-up; nothing else can be done in a handler.
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
    }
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
    installed = true;
}

void QuitSignals::WakeEventWaits() {
    static std::once_flag once;
    if (!installed) {
        return;
    }
    std::call_once(once, [] {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        // Blocked in read until a signal comes: no wake-up before. It lives as long as the process.
        std::thread([readEnd = ends[0]] {
            char byte = 0;
            while (read(readEnd, &byte, 1) < 0 && errno == EINTR) {
            }
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }).detach();
        wakeWrite = ends[1];
    });
}

void QuitSignals::ForgetForTesting() {
    received = 0;
}

bool QuitSignals::Raised() {
    return received != 0;
}

} // namespace desktop
