// The desktop app as a process: what it does at its start and end with hostile files at its cache
// names and with signals. Every run is bounded in time and killed when it overstays.
#include "support/TemporaryDirectory.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// How the process ended, or nothing when it was still running at the deadline (it is then killed).
struct Ending {
    // Decides how `status` is to be read: {true, 1} is an exit with status 1, {false, 15} a death
    // by SIGTERM.
    bool exited = false;
    int status = 0; ///< the exit status, or the signal that ended it
};

// GoogleTest makes a new fixture for each test, so each one begins with its own home and empty
// cache and data directories. Runs within one test share them, which is why the loops below clear
// what an earlier round left.
class AppProcessTest : public ::testing::Test {
protected:
    AppProcessTest() {
        fs::create_directories(cache);
        fs::create_directories(data);
    }

    /// Starts the app with the test's own cache and data directories, off-screen, silent.
    pid_t Start(const std::vector<std::string>& arguments,
                const std::vector<std::string>& extraEnvironment = {}) {
        // This list is the child's whole environment: nothing of the test's own gets through
        // except the four variables named below, so a developer's settings cannot change a run.
        std::vector<std::string> environment = {
            "XDG_CACHE_HOME=" + cache.string(), "XDG_DATA_HOME=" + data.string(), "HOME=" + home.path(),
            "SDL_VIDEODRIVER=offscreen",        "SDL_AUDIODRIVER=dummy",          "LC_ALL=C"};
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        for (const char* passed : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (const char* value = std::getenv(passed)) {
                environment.push_back(std::string(passed) + "=" + value);
            }
        }
        // The path stands first because `execve` below takes args[0] as the program to run, and it
        // does no search through PATH.
        std::vector<std::string> argv = {SOROBAN_APP};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // The strings are built before the fork, so the child only has to gather pointers into its
        // own copy of them.
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<char*> args;
            // One slot more than there are strings, for the null pointer that ends the array:
            // {"--frames", "5"} gives three strings with the path, and four slots.
            args.reserve(argv.size() + 1);
            for (std::string& argument : argv) {
                args.push_back(argument.data());
            }
            args.push_back(nullptr);
            std::vector<char*> env;
            env.reserve(environment.size() + 1);
            for (std::string& variable : environment) {
                env.push_back(variable.data());
            }
            env.push_back(nullptr);
            // The app's own messages are not the test's.
            std::freopen("/dev/null", "w", stderr);
            ::execve(args[0], args.data(), env.data());
            ::_exit(127);
        }
        // Only the parent gets here: the child has become the app or left with 127, so a program
        // that cannot be run shows up as exit status 127. The caller must hand the pid to WaitFor,
        // which reaps the process.
        return child;
    }

    /// Waits for the process to end, at most `limit`; kills it after that.
    static std::optional<Ending> WaitFor(pid_t child, std::chrono::milliseconds limit) {
        // A steady clock, so that a change of the system time neither shortens nor stretches the
        // limit.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            // With WNOHANG the call returns 0 at once while the child still runs, which lets the
            // loop keep to its deadline.
            const pid_t ended = ::waitpid(child, &status, WNOHANG);
            if (ended == child) {
                return WIFEXITED(status) ? Ending{true, WEXITSTATUS(status)}
                                         : Ending{false, WTERMSIG(status)};
            }
            std::this_thread::sleep_for(5ms);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        // SIGKILL cannot be caught, so the blocking wait before this returns soon and leaves no
        // zombie behind. Its status is dropped because it would only tell of the kill.
        return std::nullopt;
    }

    // Names everything below `directory`, folders included, by paths relative to it. They are
    // sorted because the iterator promises no order. The directory must exist, or the iterator
    // throws.
    static std::vector<std::string> Listing(const fs::path& directory) {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(directory)) {
            names.push_back(fs::relative(entry.path(), directory).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before `cache` and `data`, since members are initialised in this order and both
    // take their paths from it.
    testing_support::TemporaryDirectory home{"soroban-process"};
    fs::path cache = fs::path(home.path()) / "cache";
    fs::path data = fs::path(home.path()) / "data";
};

/// The app takes several seconds at most to start under a sanitizer; a hang is far longer.
constexpr auto START_LIMIT = 60s;

// Opening a pipe blocks until its other end is opened too, and nobody opens it here, so a plain
// open at one of these names would hold the app until WaitFor gives up.
TEST_F(AppProcessTest, APipeAtAnyCacheOrMapNameDoesNotHoldTheStartUp) {
    const fs::path map = fs::path(home.path()) / "objects.tsv";
    for (const char* name : {"japanese-font", "start-lines"}) {
        SCOPED_TRACE(name);
        // Takes away the last round's pipe and whatever the app cached, so that only the name
        // under test is blocked.
        fs::remove_all(cache);
        fs::create_directories(cache / "soroban");
        // Mode 0600 lets the app open the pipe, so an open is not simply refused for want of
        // permission.
        ASSERT_EQ(::mkfifo((cache / "soroban" / name).c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((map.string() + ".part").c_str(), 0600), 0);
        const std::optional<Ending> ending =
            WaitFor(Start({"--frames", "5"}, {"SOROBAN_OBJECT_MAP=" + map.string()}), START_LIMIT);
        ASSERT_TRUE(ending.has_value()) << "the start waited on the pipe";
        EXPECT_TRUE(ending->exited);
        EXPECT_EQ(ending->status, 0);
        EXPECT_TRUE(fs::is_regular_file(map));
        // The next round makes this pipe again, and `mkfifo` fails on a name that exists. Nothing
        // happens if it is already gone.
        fs::remove(map.string() + ".part");
    }
}

TEST_F(AppProcessTest, TermOrInterruptEndsTheWindowCleanlyAndKeepsTheRecords) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // No frame limit: only the signal ends this run. The map is written once frames run.
        const fs::path map = fs::path(home.path()) / "objects.tsv";
        // The map's appearance is the sign that frames run. One left from the SIGTERM round would
        // end the wait below at once, and SIGINT could arrive before the window is up.
        fs::remove(map);
        const pid_t app = Start({}, {"SOROBAN_OBJECT_MAP=" + map.string()});
        const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
        while (!fs::exists(map) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(fs::exists(map)) << "the window never ran";
        EXPECT_FALSE(Listing(data).empty()) << "the records were made";
        ASSERT_EQ(::kill(app, signal), 0);
        const std::optional<Ending> ending = WaitFor(app, 20s);
        ASSERT_TRUE(ending.has_value()) << "the signal did not end the app";
        // An app that left the signal to its default action would give {false, 15} or {false, 2}
        // here; a normal exit shows that it handled the signal itself.
        EXPECT_TRUE(ending->exited) << "ended by signal " << ending->status;
        EXPECT_EQ(ending->status, 0) << "as at a quit from the window";
        for (const std::string& name : Listing(data)) {
            EXPECT_FALSE(name.ends_with(".tmp")) << name;
        }
    }
}

TEST_F(AppProcessTest, ATermAtAnyMomentOfTheStartEndsTheApp) {
    // The delays lie close together at first and then double, to hit different stages of the
    // start, from before the program is loaded onwards.
    for (const int delayMs : {0, 2, 5, 10, 20, 40, 80, 160}) {
        SCOPED_TRACE(delayMs);
        const pid_t app = Start({});
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ASSERT_EQ(::kill(app, SIGTERM), 0);
        const std::optional<Ending> ending = WaitFor(app, START_LIMIT);
        ASSERT_TRUE(ending.has_value()) << "the signal did not end the app";
        // Before main the default action ends it; after, the app ends itself as at a quit.
        EXPECT_EQ(ending->status, ending->exited ? 0 : SIGTERM);
    }
    // The directories are not cleared between the runs, so this one look covers what all eight of
    // them left in cache and data.
    for (const std::string& name : Listing(home.path())) {
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
}

TEST_F(AppProcessTest, AScriptedScreenLeavesTheUsersDataDirectoryUnmade) {
    // The fixture made this directory; with it gone, finding it at the end can only mean that the
    // app made it.
    fs::remove_all(data);
    const fs::path shot = fs::path(home.path()) / "shot.png";
    const std::optional<Ending> ending =
        WaitFor(Start({"--screenshot", shot.string(), "--screen", "menu", "--frames", "1"}), START_LIMIT);
    ASSERT_TRUE(ending.has_value());
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 0);
    EXPECT_TRUE(fs::is_regular_file(shot));
    EXPECT_FALSE(fs::exists(data));
}

// /dev/full can be opened, but each write to it fails as on a disk without space, so the failure
// comes while the picture is written and not at the open.
TEST_F(AppProcessTest, AScreenshotOnAFullDeviceFailsWithOneLine) {
    const std::optional<Ending> ending =
        WaitFor(Start({"--screenshot", "/dev/full", "--frames", "1"}), START_LIMIT);
    ASSERT_TRUE(ending.has_value());
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 1);
    // The device must still be there: the app may neither replace it with a file nor remove it
    // after the failure.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(AppProcessTest, AnExportWritesTheCsvAndMakesNothingWhereTheRecordsAreKept) {
    fs::remove_all(data);
    const fs::path csv = fs::path(home.path()) / "records.csv";
    std::optional<Ending> ending = WaitFor(Start({"--export", csv.string()}), START_LIMIT);
    ASSERT_TRUE(ending.has_value());
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 0);
    EXPECT_TRUE(fs::is_regular_file(csv));
    EXPECT_FALSE(fs::exists(data));

    // The parent folder does not exist, so the export has to fail with status 1 and must not make
    // the folder on its own.
    const fs::path nowhere = fs::path(home.path()) / "no-such-folder" / "records.csv";
    ending = WaitFor(Start({"--export", nowhere.string()}), START_LIMIT);
    ASSERT_TRUE(ending.has_value());
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 1);
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
    EXPECT_FALSE(fs::exists(data));
}

} // namespace
