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
        Export,  ///< Write the records to `exportFile` as CSV and end.
        Refused, ///< Print `error` and end with status 2.
    };

    /// The largest --frames: some five hours at 60 frames a second.
    static constexpr int MAX_FRAMES = 1000000;
    /// The sides a --size may give, in pixels.
    static constexpr int MIN_SIDE = 16;
    static constexpr int MAX_SIDE = 4096;

    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };

    Action action = Action::Run;
    std::string screenshot;
    /// Set by --export: where the records' CSV goes.
    std::string exportFile;
    /// Unset, a screenshot is taken after 60 frames and the window stays open until it is closed.
    std::optional<int> frames;
    /// The screenshot's size, as a window of that size would show the app; the window's default size
    /// when unset.
    std::optional<Size> size;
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
