/*
 * Counts a save and asks the page to persist the records only after the POSIX directory sync
 * succeeds; a failed sync returns its error unchanged.
 */
#include "frontend/web/WebFileSystem.h"

#include "frontend/web/BrowserCalls.h"

namespace web {

std::error_code WebFileSystem::SyncDirectory(const std::string& path) {
    const std::error_code error = PosixFileSystem::SyncDirectory(path);
    if (!error) {
        ++_saves;
        soroban_persist_records();
    }
    return error;
}

} // namespace web
