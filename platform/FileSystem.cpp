/*
 * Keeps one process-wide pointer to the file system in use, which starts at the device's own and
 * which ScopedFileSystem swaps.
 */
#include "platform/FileSystem.h"

#include "platform/system/PosixFileSystem.h"

namespace platform {
namespace {

IFileSystem*& Installed() {
    static PosixFileSystem device;
    static IFileSystem* installed = &device;
    return installed;
}

} // namespace

IFileSystem& FileSystem() {
    return *Installed();
}

ScopedFileSystem::ScopedFileSystem(IFileSystem& fileSystem) : _previous(Installed()) {
    Installed() = &fileSystem;
}

ScopedFileSystem::~ScopedFileSystem() {
    // Nested scopes must end in reverse order for this to restore the right one.
    Installed() = _previous;
}

} // namespace platform
