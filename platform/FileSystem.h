#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

/// The few file operations the record storage needs. Every operation reports failure through its
/// result (an errno value in the generic category) and never throws, so that the caller decides what a
/// failure means.
class IFileSystem {
public:
    using Handle = int;
    virtual ~IFileSystem() = default;

    /// Creates `path` as a new regular file with mode 0600, open for writing. Fails (file_exists)
    /// when anything already has that name, a symbolic link included; a link is never followed.
    virtual std::error_code CreateExclusive(const std::string& path, Handle& handle) = 0;
    /// Writes `data` at the file's position. `written` is what reached the file; it may be short of
    /// `data.size()` without an error (a full disk).
    virtual std::error_code Write(Handle handle, std::string_view data, std::size_t& written) = 0;
    /// Flushes the file's data to the device.
    virtual std::error_code Sync(Handle handle) = 0;
    /// Closes the handle; it is closed even when an error is reported.
    virtual std::error_code Close(Handle handle) = 0;
    /// Replaces `to` with `from` in one step (both in the same directory).
    virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
    /// Flushes the directory's entries (a rename in it) to the device.
    virtual std::error_code SyncDirectory(const std::string& path) = 0;
    virtual std::error_code Remove(const std::string& path) = 0;
    /// Reads the whole file; fails (file_too_large) when it holds more than `maxBytes`, and at once for
    /// anything but a regular file (a directory, a pipe, a device, a symbolic link, which is never
    /// followed), without waiting on it.
    virtual std::error_code ReadAll(const std::string& path, std::string& contents, std::size_t maxBytes) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    /// True for a regular file only; a symbolic link is not followed.
    virtual bool IsRegularFile(const std::string& path) = 0;
    /// The permission bits of what `path` names (links followed), such as 0700.
    virtual std::error_code PermissionsOf(const std::string& path, unsigned& mode) = 0;
    /// The names in a directory, without "." and "..", in no particular order.
    virtual std::error_code ListDirectory(const std::string& path, std::vector<std::string>& names) = 0;
    /// Makes one directory (its parent must exist) with `mode`.
    virtual std::error_code MakeDirectory(const std::string& path, unsigned mode) = 0;
};

/// The file system in force: the device's own unless a test installed another.
IFileSystem& FileSystem();

/// Installs a file system for its lifetime and restores the previous one afterwards.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(IFileSystem& fileSystem);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    IFileSystem* _previous;
};

} // namespace platform
