#pragma once

#include "frontend/headless/ScreenScript.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace desktop {

/// What the app was asked to do on its command line.
struct CommandLine {
    enum class Action {
        Run,     ///< Open the window, or with a screenshot file draw off-screen.
        Help,    ///< Print HelpText and end.
        Version, ///< Print VersionText and end.
        Refused, ///< Print `error` and end with status 2.
    };

    /// The largest --frames: some five hours at 60 frames a second.
    static constexpr int MAX_FRAMES = 1000000;

    Action action = Action::Run;
    std::string screenshot;
    /// Unset, a screenshot is taken after 60 frames and the window stays open until it is closed.
    std::optional<int> frames;
    std::vector<headless::ScreenStep> steps;
    /// Set by --screen: the steps start from a first start's records, kept apart from the user's.
    bool scripted = false;
    bool printFirstFrameTime = false;
    /// Of a refused command line: one line naming what is wrong and pointing to --help.
    std::string error;

    /// Reads the arguments after the program's name. The first fault found refuses the whole line.
    static CommandLine Parse(std::span<const char* const> arguments);
    /// Every option with one line each, the environment variables the app reads and where it keeps
    /// its files.
    static std::string HelpText();
    /// "soroban" and the project's version.
    static std::string VersionText();
};

} // namespace desktop
