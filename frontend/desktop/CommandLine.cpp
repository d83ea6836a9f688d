/*
 * Turns the program's arguments into one CommandLine value and makes the help and version texts.
 * Parse walks the arguments once, left to right, filling the value as it goes, and only then
 * checks which options may stand together, since that is not known before the last one is read.
 * Numbers and sizes go through small parsers that give nothing on bad input, and a fault found
 * leaves Parse through one helper. Nothing here prints or exits: the outcome is carried in the
 * returned value.
 */
#include "frontend/desktop/CommandLine.h"

#include <string_view>

namespace desktop {
namespace {

constexpr std::string_view HINT = "; see 'soroban --help'";

// Starts from a fresh value, so nothing parsed before the fault reaches the caller. The prefix and
// the hint are added here; callers pass only the middle part, without a full stop.
CommandLine Refuse(std::string error) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refused;
    refused.error = "soroban: " + std::move(error) + std::string(HINT);
    return refused;
}

/// The argument in quotes, with control bytes written as \xNN: a refusal stays on one line and sends
/// the terminal nothing but text.
std::string Quoted(std::string_view argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        // Where char is signed, a byte of a UTF-8 letter is negative and would pass the test below
        // as a control byte. As unsigned it is 0x80 or more and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view HEX = "0123456789abcdef";
            quoted += "\\x";
            // High half first, then low: a newline, 0x0A, becomes \x0a.
            quoted += HEX[byte >> 4];
            quoted += HEX[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

/// Digits only, so that a sign or a space a shell let through is not taken as part of a number.
std::optional<int> ParseWhole(std::string_view text, int least, int most) {
    // Seven digits are enough for MAX_FRAMES, and the largest such number, 9999999, fits an int,
    // so the sum below cannot overflow. Leading zeros count towards the seven: "0000016" is 16,
    // one more zero is refused.
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
    }
    // Both bounds are allowed values themselves.
    if (value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

/// WIDTHxHEIGHT, each side in digits.
std::optional<CommandLine::Size> ParseSize(std::string_view text) {
    // Splits at the first small x: "640x480" gives 640 and 480. In "640x480x2" the second part is
    // "480x2", which is refused for not being all digits, and "x480" is refused for its empty
    // width.
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseWhole(text.substr(0, by), CommandLine::MIN_SIDE, CommandLine::MAX_SIDE);
    const auto height = ParseWhole(text.substr(by + 1), CommandLine::MIN_SIDE, CommandLine::MAX_SIDE);
    if (!width || !height) {
        return std::nullopt;
    }
    return CommandLine::Size{*width, *height};
}

} // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Returns at once, so arguments after this one are not looked at and the checks below the
        // loop are skipped. A fault in an earlier argument has already refused the line by then.
        if (option == "--help" || option == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (option == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (option == "--print-first-frame-time") {
            line.printFirstFrameTime = true;
            continue;
        }
        // An option that takes a value must be listed here and also have its own branch below;
        // listed only here, it would fall to the last branch and be read as --frames.
        const bool takesValue = option == "--screenshot" || option == "--screen" || option == "--tap" ||
                                option == "--frames" || option == "--size" || option == "--export";
        if (!takesValue) {
            return Refuse(option.starts_with('-') ? "unknown option " + Quoted(option)
                                                  : "unexpected argument " + Quoted(option));
        }
        if (i + 1 == arguments.size()) {
            return Refuse("option " + Quoted(option) + " needs a value");
        }
        // The next argument is the value whatever it looks like, and the index moves past it so
        // that the loop does not read it as an option. "--frames --help" is therefore a bad value
        // for --frames, not a request for help.
        const std::string_view value = arguments[++i];
        if (option == "--screenshot") {
            // An empty name is how the checks after the loop tell that the option was not given,
            // so an empty value has to be refused here.
            if (value.empty()) {
                return Refuse("option '--screenshot' needs a file name");
            }
            line.screenshot = value;
        } else if (option == "--export") {
            if (value.empty()) {
                return Refuse("option '--export' needs a file name");
            }
            line.exportFile = value;
        } else if (option == "--tap") {
            // Taps and screens add to one list in the order they are given, so a tap written
            // before --screen comes before that screen's steps.
            line.steps.push_back(headless::ScreenStep::Tap(std::string(value)));
        } else if (option == "--screen") {
            const headless::ScreenScript* screen = headless::ScreenScript::Find(value);
            if (screen == nullptr) {
                return Refuse("unknown screen " + Quoted(value) + " (" + headless::ScreenScript::Names() +
                              ")");
            }
            // The script's steps are copied and added at the end, so a second --screen follows the
            // first instead of replacing it.
            line.steps.insert(line.steps.end(), screen->steps.begin(), screen->steps.end());
            line.scripted = true;
        } else if (option == "--size") {
            line.size = ParseSize(value);
            if (!line.size) {
                return Refuse("bad value " + Quoted(value) + " for --size (WIDTHxHEIGHT, each from " +
                              std::to_string(MIN_SIDE) + " to " + std::to_string(MAX_SIDE) + ")");
            }
        } else {
            // Reached by --frames alone, as the other options of the list above have their own
            // branches. Zero is refused, so a frame count that is set is at least 1.
            line.frames = ParseWhole(value, 1, MAX_FRAMES);
            if (!line.frames) {
                return Refuse("bad value " + Quoted(value) + " for --frames (a whole number from 1 to " +
                              std::to_string(MAX_FRAMES) + ")");
            }
        }
    }
    if (!line.exportFile.empty()) {
        // Checked after the loop so that the order of the options does not matter: "--frames 5
        // --export a.csv" is refused just like the reverse.
        if (!line.screenshot.empty() || !line.steps.empty() || line.frames || line.size ||
            line.printFirstFrameTime) {
            return Refuse("--export FILE takes no other option");
        }
        line.action = Action::Export;
        return line;
    }
    // These options describe a picture, so without a file for it they are refused rather than
    // ignored. The frame limit and the first frame's time also make sense for a window and pass
    // alone.
    if (line.screenshot.empty() && (line.scripted || !line.steps.empty() || line.size)) {
        return Refuse("--screen, --tap and --size need --screenshot FILE");
    }
    return line;
}

// The frame limit and the screen names are put in from the values Parse itself uses, so they
// cannot drift from it. The option lines are written by hand and must be kept in step with Parse.
std::string CommandLine::HelpText() {
    return "usage: soroban [--screenshot FILE [--screen NAME] [--tap OBJECT]... [--size WxH]] [--frames N]\n"
           "       soroban --export FILE.csv\n"
           "A Japanese abacus (soroban) with timed, graded tests of calculation.\n"
           "\n"
           "Options:\n"
           "  --screenshot FILE  draw off-screen, with no display, and write the last frame to FILE as a "
           "PNG\n"
           "  --screen NAME      with --screenshot: reach a screen first, from a first start's records\n"
           "  --tap OBJECT       with --screenshot: tap the named object before the frames; may be repeated\n"
           "  --size WxH         with --screenshot: the picture's size, as a window of that size shows the "
           "app\n"
           "  --frames N         run N frames (1 to " +
           std::to_string(MAX_FRAMES) +
           ") and end; a screenshot is taken after 60 unless given\n"
           "  --export FILE      write the grade records, the test history and the mistake notebook to FILE "
           "as CSV\n"
           "                     (UTF-8, for a spreadsheet) and end; the records are only read\n"
           "  --print-first-frame-time  print when the window showed its first frame (microseconds since "
           "1970)\n"
           "  -h, --help         print this help and end\n"
           "  --version          print the version and end\n"
           "Screens: " +
           headless::ScreenScript::Names() +
           "\n"
           "\n"
           "Environment:\n"
           "  LC_ALL, LC_MESSAGES, LANG  the first one set chooses the language: Japanese when it starts "
           "with \"ja\"\n"
           "  XDG_DATA_HOME, HOME        where the records are kept (see Files)\n"
           "  XDG_CACHE_HOME             where the caches are kept (see Files)\n"
           "  DISPLAY, WAYLAND_DISPLAY   the display the window opens on\n"
           "  SDL_VIDEODRIVER            SDL's video driver; a window opens without a screen only when this "
           "names one\n"
           "  SDL_RENDER_DRIVER          the SDL renderer to draw with, instead of the app's own choice\n"
           "  SOROBAN_OBJECT_MAP=FILE    keep in FILE where the window's shown objects are, for test "
           "scripts\n"
           "\n"
           "Files:\n"
           "  $XDG_DATA_HOME/soroban/AppData/*.xml  the records: grades, settings, the test quota, the "
           "rating request,\n"
           "                                        the test history, the mistake notebook\n"
           "                                        (without XDG_DATA_HOME: ~/.local/share/soroban/AppData)\n"
           "  $XDG_DATA_HOME/soroban/WindowState.xml  the window's size and position at the last exit\n"
           "  $XDG_CACHE_HOME/soroban/              the font lookup and the first frame's text lines, made "
           "again\n"
           "                                        when missing (without XDG_CACHE_HOME: ~/.cache/soroban)\n"
           "\n"
           "Keys: F11 switches the window to full screen and back. The arrows move the grade choice and\n"
           "Enter starts a test; digits, Backspace and Delete type on the keypad; Enter or Space hands\n"
           "the answer in; Escape closes an open window, pop-up or menu. Each does only what its tap\n"
           "would do at that moment.\n"
           "\n"
           "Exit status: 0 done, 1 no display or a failure, 2 a command line refused.\n";
}

std::string CommandLine::VersionText() {
    // The first piece is made a std::string because two string literals cannot be joined with +.
    return std::string("soroban ") + SOROBAN_VERSION + "\n";
}

} // namespace desktop
