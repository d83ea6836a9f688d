/*
 * Carries out file operations through direct system calls and reports failures as std::error_code
 * values built from errno. A new file passes through CreateExclusive, Write, Sync and Close on one
 * handle; Rename can then move it to its final name, and SyncDirectory makes that name durable.
 * The handle is the bare descriptor and belongs to the caller, who must close it, while ReadAll,
 * SyncDirectory and ListDirectory open and close their own.
 */
#include "platform/system/PosixFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Call this straight after the failing call: any library call in between may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Reads errno only for a nonzero result, because a successful call may leave an old error in it.
std::error_code ErrorOf(int result) {
    return result == 0 ? std::error_code() : LastError();
}

} // namespace

std::error_code PosixFileSystem::CreateExclusive(const std::string& path, Handle& handle) {
    // O_EXCL already refuses a name taken by a symbolic link; O_NOFOLLOW says so twice.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return LastError();
    }
    // Set only on success, so after an error the caller's handle keeps its former value and must
    // not be closed as if it were new.
    handle = fd;
    return {};
}

std::error_code PosixFileSystem::Write(Handle handle, std::string_view data, std::size_t& written) {
    written = 0;
    while (written < data.size()) {
        // A short write goes on from where it stopped: if 4 of 10 bytes are taken, the next call
        // offers the other 6.
        const ssize_t count = ::write(handle, data.data() + written, data.size() - written);
        if (count < 0) {
            // The signal came before any byte was taken, so the same range is offered again.
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        // Ends without an error but with written below data.size(), which keeps the loop from
        // spinning on a call that makes no progress.
        if (count == 0) {
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    return {};
}

std::error_code PosixFileSystem::Sync(Handle handle) {
    return ErrorOf(::fsync(handle));
}

std::error_code PosixFileSystem::Close(Handle handle) {
    // On Linux the descriptor is released even when close reports an error, so it is never retried.
    return ErrorOf(::close(handle));
}

std::error_code PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    return ErrorOf(::rename(from.c_str(), to.c_str()));
}

std::error_code PosixFileSystem::SyncDirectory(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    std::error_code result = ErrorOf(::fsync(fd));
    // Some file systems cannot sync a directory at all; the rename is then as durable as it gets.
    if (result == std::errc::invalid_argument || result == std::errc::not_supported) {
        result.clear();
    }
    ::close(fd);
    return result;
}

std::error_code PosixFileSystem::Remove(const std::string& path) {
    return ErrorOf(::unlink(path.c_str()));
}

std::error_code PosixFileSystem::ReadAll(const std::string& path, std::string& contents,
                                         std::size_t maxBytes) {
    contents.clear();
    // Without O_NONBLOCK, opening a pipe or a terminal planted at the name would wait for a writer.
    // A symbolic link planted at the name is not followed: it fails (ELOOP) like any other thing
    // that is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        return LastError();
    }
    std::error_code result;
    struct stat info {};
    // Checking the open descriptor rather than the path ensures that the file examined is the one
    // read below, even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        result = LastError();
    } else if (!S_ISREG(info.st_mode)) {
        result = std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory
                                                            : std::errc::invalid_argument);
    }
    char buffer[16384];
    // Not entered when the checks above have set an error, so only regular files are read.
    while (!result) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            result = LastError();
            break;
        }
        if (count == 0) {
            break;
        }
        // Tested before appending, so contents never grows past maxBytes. With a limit of 20000,
        // reads of 16384 and 3616 bytes fit exactly, and one byte more fails.
        if (contents.size() + static_cast<std::size_t>(count) > maxBytes) {
            result = std::make_error_code(std::errc::file_too_large);
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (result) {
        contents.clear();
    }
    return result;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    // Looks at the name itself, so a symbolic link whose target is gone still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

bool PosixFileSystem::IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PosixFileSystem::IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::error_code PosixFileSystem::PermissionsOf(const std::string& path, unsigned& mode) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return LastError();
    }
    // Drops the file type and keeps the permission, set-id and sticky bits: 0100600 becomes 0600.
    mode = static_cast<unsigned>(info.st_mode) & 07777U;
    return {};
}

std::error_code PosixFileSystem::ListDirectory(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* directory = ::opendir(path.c_str());
    if (directory == nullptr) {
        return LastError();
    }
    // readdir returns null both at the end and on failure; only an errno that was zero beforehand
    // tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    // Taken before closedir, which may change errno. After a failure, names holds the entries read
    // so far.
    const std::error_code result = errno != 0 ? LastError() : std::error_code();
    ::closedir(directory);
    return result;
}

std::error_code PosixFileSystem::MakeDirectory(const std::string& path, unsigned mode) {
    // The process's umask may remove bits from the mode asked for.
    return ErrorOf(::mkdir(path.c_str(), static_cast<mode_t>(mode)));
}

} // namespace platform
