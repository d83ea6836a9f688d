#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

/// A fresh, empty directory of the system's temporary folder (mode 0700), removed with everything in
/// it when the object goes. Construction throws when the directory cannot be made, so that no test
/// ever runs against a path that does not exist.
class TemporaryDirectory {
public:
    /// `prefix` starts the directory's name, to tell the tests' leftovers apart.
    explicit TemporaryDirectory(std::string_view prefix = "soroban") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory " + pattern + ": " +
                                     std::strerror(errno));
        }
        _path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace testing_support
