/*
 * Checks where the desktop device puts the program's data and how it makes that place. The choice
 * of path is tried as a function of two strings, while the other tests change the process
 * environment and look at real directories below a temporary root. A ScopedEnvironment has to be
 * in place before the device is made and must outlive it.
 */
#include "platform/system/DesktopDevice.h"

#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace {

using platform::DesktopDevice;

/// Sets or clears an environment variable for the scope, then puts back what was there.
class ScopedEnvironment {
public:
    // Keeps the name as a bare pointer, so the name must outlive the object; the tests pass string
    // literals. The old value is copied before Set, because the string getenv returns may not
    // survive a later setenv.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Set(value);
    }
    ~ScopedEnvironment() { Set(_old); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        // An empty string sets an empty variable, while nullopt removes the variable, so both
        // states can be told apart and put back.
        if (value) {
            ::setenv(_name, value->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    const char* _name;
    std::optional<std::string> _old;
};

// Gives the permission bits of path, or 0 when stat fails, so a missing directory cannot pass a
// check for 0700.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode) & 0777U : 0U;
}

TEST(DesktopDevice, TheDataDirectoryFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected; ///< null: no place for the data
    };
    // A relative XDG_DATA_HOME counts as absent and falls back to HOME; a relative HOME is no
    // place at all.
    const Case cases[] = {
        {"/data", "/home/user", "/data/soroban"},
        {"", "/home/user", "/home/user/.local/share/soroban"},
        {"relative/data", "/home/user", "/home/user/.local/share/soroban"},
        {"", "", nullptr},
        {"relative/data", "", nullptr},
        {"", "relative/home", nullptr},
        {"relative/data", "relative/home", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome) + " | " + c.home);
        if (c.expected != nullptr) {
            EXPECT_EQ(DesktopDevice::DataPathFor(c.xdgDataHome, c.home), c.expected);
        } else {
            EXPECT_THROW(DesktopDevice::DataPathFor(c.xdgDataHome, c.home), std::runtime_error);
        }
    }
}

TEST(DesktopDevice, EveryMissingDirectoryOfTheDataPathIsMadePrivate) {
    const testing_support::TemporaryDirectory root("soroban-desktop");
    // Two levels are missing above the program's own directory, so three have to be made.
    const ScopedEnvironment xdg("XDG_DATA_HOME", root.path() + "/missing/share");
    const DesktopDevice device;
    EXPECT_EQ(device.ApplicationDataPath(), root.path() + "/missing/share/soroban");
    for (const char* made : {"/missing", "/missing/share", "/missing/share/soroban"}) {
        EXPECT_EQ(ModeOf(root.path() + made), 0700U) << made;
    }
}

TEST(DesktopDevice, NothingIsMadeUntilThePathIsAskedFor) {
    const testing_support::TemporaryDirectory root("soroban-desktop");
    const ScopedEnvironment xdg("XDG_DATA_HOME", root.path() + "/missing/share");
    const DesktopDevice device;
    EXPECT_FALSE(std::filesystem::exists(root.path() + "/missing"));
}

TEST(DesktopDevice, WithoutHomeOrXdgDataHomeItStopsWithOneLineSayingWhy) {
    const ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    // HOME is set but empty here, which has to be treated like no HOME.
    const ScopedEnvironment home("HOME", "");
    try {
        const DesktopDevice device;
        // The message is built before the failure is recorded, so this counts as a failure only if
        // neither the constructor nor ApplicationDataPath throws.
        ADD_FAILURE() << "the data went to " << device.ApplicationDataPath();
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("HOME"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

} // namespace
