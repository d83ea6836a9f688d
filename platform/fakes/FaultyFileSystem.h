#pragma once

#include "platform/system/PosixFileSystem.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The steps a file system is asked to do, in the order a save does the first six.
enum class FileStep {
    CreateExclusive,
    Write,
    Sync,
    Close,
    Rename,
    SyncDirectory,
    Remove,
    ReadAll,
    MakeDirectory
};

/// The device's file system with one step made to fail on demand. Every call is recorded in `steps`.
/// A failing write stores half of its data first, as a disk that fills up does; with `shortWrite` the
/// write stores half and reports no error. A failing close still closes the file.
class FaultyFileSystem : public IFileSystem {
public:
    std::optional<FileStep> failAt;
    std::error_code failure = std::make_error_code(std::errc::io_error);
    bool shortWrite = false;
    /// Called with the path of each exclusive creation before it is made (a test plants files here).
    std::function<void(const std::string&)> beforeCreate;

    std::vector<FileStep> steps;
    std::vector<std::string> createdPaths;

    std::error_code CreateExclusive(const std::string& path, Handle& handle) override {
        if (beforeCreate) {
            beforeCreate(path);
        }
        if (Fails(FileStep::CreateExclusive)) {
            return failure;
        }
        createdPaths.push_back(path);
        return _device.CreateExclusive(path, handle);
    }
    std::error_code Write(Handle handle, std::string_view data, std::size_t& written) override {
        if (Fails(FileStep::Write)) {
            _device.Write(handle, data.substr(0, data.size() / 2), written);
            return failure;
        }
        if (shortWrite) {
            return _device.Write(handle, data.substr(0, data.size() / 2), written);
        }
        return _device.Write(handle, data, written);
    }
    std::error_code Sync(Handle handle) override {
        return Fails(FileStep::Sync) ? failure : _device.Sync(handle);
    }
    std::error_code Close(Handle handle) override {
        const std::error_code result = _device.Close(handle);
        return Fails(FileStep::Close) ? failure : result;
    }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        return Fails(FileStep::Rename) ? failure : _device.Rename(from, to);
    }
    std::error_code SyncDirectory(const std::string& path) override {
        return Fails(FileStep::SyncDirectory) ? failure : _device.SyncDirectory(path);
    }
    std::error_code Remove(const std::string& path) override {
        return Fails(FileStep::Remove) ? failure : _device.Remove(path);
    }
    std::error_code ReadAll(const std::string& path, std::string& contents, std::size_t maxBytes) override {
        return Fails(FileStep::ReadAll) ? failure : _device.ReadAll(path, contents, maxBytes);
    }
    bool Exists(const std::string& path) override { return _device.Exists(path); }
    bool IsDirectory(const std::string& path) override { return _device.IsDirectory(path); }
    bool IsRegularFile(const std::string& path) override { return _device.IsRegularFile(path); }
    std::error_code PermissionsOf(const std::string& path, unsigned& mode) override {
        return _device.PermissionsOf(path, mode);
    }
    std::error_code ListDirectory(const std::string& path, std::vector<std::string>& names) override {
        return _device.ListDirectory(path, names);
    }
    std::error_code MakeDirectory(const std::string& path, unsigned mode) override {
        return Fails(FileStep::MakeDirectory) ? failure : _device.MakeDirectory(path, mode);
    }

    int Count(FileStep step) const {
        int count = 0;
        for (FileStep done : steps) {
            count += done == step ? 1 : 0;
        }
        return count;
    }

private:
    bool Fails(FileStep step) {
        steps.push_back(step);
        return failAt == step;
    }

    PosixFileSystem _device;
};

} // namespace platform
