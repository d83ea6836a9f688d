/*
 * Checks how an argument list becomes the one result value the parser returns: an action, the
 * values read, and an error text when the action is Refused. The lists leave out the program name,
 * so the first entry is already an option. A table pins the refusals with their wording, and the
 * other tests cover accepted lines, the precedence of help and version, and the help text. The
 * range of a value shows only when the tests are read together, since one holds the accepted limit
 * and another the first refused number.
 */
#include "frontend/desktop/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using desktop::CommandLine;

// Taking a vector lets a test write the arguments as a braced list, the empty one included. The
// pointers are to string literals, so they stay valid after the vector is gone.
CommandLine Parse(std::vector<const char*> arguments) {
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, RefusesWhatItCannotTakeWithOneLineNamingIt) {
    // The second field holds the message from just after the program's prefix and may stop early,
    // because the test compares only the start and the end of the text.
    struct Case {
        std::vector<const char*> arguments;
        std::string named;
    };
    // A frame count is digits only: signs, spaces and trailing characters are refused, and so are
    // 0 and 1000001. Control characters come back escaped, so a newline after 5 is shown as the
    // four characters \x0a and cannot break the message in two. A size is two plain numbers joined
    // by a small x, each within bounds that leave out 8 and 5000. The text for an unknown screen
    // stops after the first name, so adding screens does not break the case.
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"shot.png"}, "unexpected argument 'shot.png'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--screenshot", "a.png", "--screen"}, "option '--screen' needs a value"},
        {{"--frames", "x"}, "bad value 'x' for --frames"},
        {{"--frames", "-1"}, "bad value '-1' for --frames"},
        {{"--frames", "0"}, "bad value '0' for --frames"},
        {{"--frames", "+5"}, "bad value '+5' for --frames"},
        {{"--frames", " 5"}, "bad value ' 5' for --frames"},
        {{"--frames", "5 "}, "bad value '5 ' for --frames"},
        {{"--frames", "5x"}, "bad value '5x' for --frames"},
        {{"--frames", "5\n"}, "bad value '5\\x0a' for --frames"},
        {{"--\x1b[2J"}, "unknown option '--\\x1b[2J'"},
        {{"--frames", ""}, "bad value '' for --frames"},
        {{"--frames", "1000001"}, "bad value '1000001' for --frames"},
        {{"--frames", "99999999999999999999"}, "bad value '99999999999999999999' for --frames"},
        {{"--screenshot", ""}, "option '--screenshot' needs a file name"},
        {{"--screenshot", "a.png", "--screen", "nowhere"}, "unknown screen 'nowhere' (menu|"},
        {{"--screen", "menu"}, "--screen, --tap and --size need --screenshot FILE"},
        {{"--tap", "StartButton"}, "--screen, --tap and --size need --screenshot FILE"},
        {{"--size", "1280x720"}, "--screen, --tap and --size need --screenshot FILE"},
        {{"--screenshot", "a.png", "--size", "1280"}, "bad value '1280' for --size"},
        {{"--screenshot", "a.png", "--size", "1280X720"}, "bad value '1280X720' for --size"},
        {{"--screenshot", "a.png", "--size", "1280x"}, "bad value '1280x' for --size"},
        {{"--screenshot", "a.png", "--size", "+1280x720"}, "bad value '+1280x720' for --size"},
        {{"--screenshot", "a.png", "--size", "1280x 720"}, "bad value '1280x 720' for --size"},
        {{"--screenshot", "a.png", "--size", "1280x720x2"}, "bad value '1280x720x2' for --size"},
        {{"--screenshot", "a.png", "--size", "8x720"}, "bad value '8x720' for --size"},
        {{"--screenshot", "a.png", "--size", "1280x5000"}, "bad value '1280x5000' for --size"},
        {{"--export"}, "option '--export' needs a value"},
        {{"--export", ""}, "option '--export' needs a file name"},
        {{"--export", "r.csv", "--frames", "1"}, "--export FILE takes no other option"},
        {{"--screenshot", "a.png", "--export", "r.csv"}, "--export FILE takes no other option"},
        // The first fault is the one named.
        {{"--frames", "x", "--bogus"}, "bad value 'x'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        // The trace names the case in a failure, which the shared checks below could not do by
        // themselves.
        SCOPED_TRACE(c.named);
        EXPECT_EQ(line.action, CommandLine::Action::Refused);
        // The start and the end are checked apart, so detail may stand between them, such as the
        // rest of the list of screens.
        EXPECT_TRUE(line.error.starts_with("soroban: " + c.named)) << line.error;
        EXPECT_TRUE(line.error.ends_with("; see 'soroban --help'")) << line.error;
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << line.error;
    }
}

TEST(CommandLine, TakesEveryOptionItLists) {
    // 1000000 is the largest frame count taken; the table of refusals holds the number after it.
    const CommandLine line = Parse({"--screenshot", "shot.png", "--screen", "menu", "--tap", "SettingButton",
                                    "--size", "1280x720", "--frames", "1000000", "--print-first-frame-time"});
    // Stops here on a refusal and prints its reason, since the values below would mean nothing.
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
    EXPECT_EQ(line.screenshot, "shot.png");
    EXPECT_EQ(line.frames, 1000000);
    // The outer parentheses keep the macro from splitting the braced size at its comma.
    EXPECT_EQ(line.size, (CommandLine::Size{1280, 720}));
    EXPECT_TRUE(line.scripted);
    EXPECT_TRUE(line.printFirstFrameTime);
    // Must stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(line.steps.empty());
    // The tap comes last although it is not the last option given. Steps before it are left open.
    EXPECT_EQ(line.steps.back().object, "SettingButton");

    // No arguments at all is a valid line: the program runs, with no frame limit and no size set.
    const CommandLine plain = Parse({});
    EXPECT_EQ(plain.action, CommandLine::Action::Run);
    EXPECT_FALSE(plain.frames);
    EXPECT_FALSE(plain.size);
    EXPECT_TRUE(plain.screenshot.empty());
    EXPECT_EQ(Parse({"--frames", "007"}).frames, 7);

    // Export is given alone because the parser refuses it beside another option.
    const CommandLine exported = Parse({"--export", "records.csv"});
    EXPECT_EQ(exported.action, CommandLine::Action::Export);
    EXPECT_EQ(exported.exportFile, "records.csv");
}

TEST(CommandLine, HelpAndVersionWinOverTheRest) {
    // Help is found even between other options, and the unknown option after it does not turn the
    // result into a refusal.
    EXPECT_EQ(Parse({"--frames", "3", "--help", "--bogus"}).action, CommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version"}).action, CommandLine::Action::Version);
    // The two literals are joined at compile time, so the version macro has to expand to a string
    // literal.
    EXPECT_TRUE(CommandLine::VersionText().starts_with("soroban " SOROBAN_VERSION));
}

TEST(CommandLine, HelpNamesEveryOptionEnvironmentVariableAndPlace) {
    const std::string help = CommandLine::HelpText();
    // Each entry is searched for as a plain substring, so the help's layout and wording around it
    // can change freely. A new option or variable needs its own entry here to be covered.
    for (const char* listed : {"--screenshot FILE",
                               "--screen NAME",
                               "--tap OBJECT",
                               "--frames N",
                               "--print-first-frame-time",
                               "--export FILE",
                               "--help",
                               "--version",
                               "LC_ALL",
                               "LC_MESSAGES",
                               "LANG",
                               "XDG_DATA_HOME",
                               "HOME",
                               "XDG_CACHE_HOME",
                               "SDL_VIDEODRIVER",
                               "SDL_RENDER_DRIVER",
                               "SOROBAN_OBJECT_MAP",
                               "soroban/AppData",
                               "WindowState.xml",
                               "~/.cache/soroban",
                               "F11",
                               "results"}) {
        EXPECT_NE(help.find(listed), std::string::npos) << listed;
    }
}

} // namespace
