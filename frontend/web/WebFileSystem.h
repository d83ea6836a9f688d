#pragma once

#include "platform/system/PosixFileSystem.h"

namespace web {

/// The POSIX file operations on the page's in-memory files, plus the one step a browser needs for
/// records to outlive the page: after each save (the directory sync that ends it) the record folder
/// is copied to the browser's persistent storage.
class WebFileSystem : public platform::PosixFileSystem {
public:
    std::error_code SyncDirectory(const std::string& path) override;

    /// Saves completed since start.
    long saves() const { return _saves; }

private:
    long _saves = 0;
};

} // namespace web
