/*
 * Walks the path from its first component down, making each directory that is not there yet, so a
 * parent exists before its child.
 */
#include "platform/PrivateDirectories.h"

#include "platform/FileSystem.h"

namespace platform {

std::error_code MakePrivateDirectories(const std::string& path) {
    IFileSystem& files = FileSystem();
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') {
            continue;
        }
        const std::string prefix = path.substr(0, at);
        if (files.IsDirectory(prefix)) {
            continue;
        }
        const std::error_code error = files.MakeDirectory(prefix, 0700);
        // Another process may make the directory between the check and this call.
        if (error && !(error == std::errc::file_exists && files.IsDirectory(prefix))) {
            return error;
        }
    }
    return {};
}

} // namespace platform
