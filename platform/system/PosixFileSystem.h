/*
 * Declares the file operations over plain POSIX descriptors; the class adds no fields, so an open
 * file is tracked only by the Handle its caller holds.
 */
#pragma once

#include "platform/FileSystem.h"

namespace platform {

/// The file operations on a POSIX system.
class PosixFileSystem : public IFileSystem {
public:
    std::error_code CreateExclusive(const std::string& path, Handle& handle) override;
    // On success, still compare written with the data's size; on failure it tells how many bytes
    // were taken.
    std::error_code Write(Handle handle, std::string_view data, std::size_t& written) override;
    std::error_code Sync(Handle handle) override;
    std::error_code Close(Handle handle) override;
    std::error_code Rename(const std::string& from, const std::string& to) override;
    std::error_code SyncDirectory(const std::string& path) override;
    std::error_code Remove(const std::string& path) override;
    // Any failure leaves contents empty, including a file larger than maxBytes.
    std::error_code ReadAll(const std::string& path, std::string& contents, std::size_t maxBytes) override;
    bool Exists(const std::string& path) override;
    // Follows a symbolic link, while Exists and IsRegularFile judge the link itself.
    bool IsDirectory(const std::string& path) override;
    bool IsRegularFile(const std::string& path) override;
    std::error_code PermissionsOf(const std::string& path, unsigned& mode) override;
    std::error_code ListDirectory(const std::string& path, std::vector<std::string>& names) override;
    std::error_code MakeDirectory(const std::string& path, unsigned mode) override;
};

} // namespace platform
