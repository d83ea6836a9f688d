#pragma once

#include <string>
#include <system_error>

namespace platform {

/// Makes the directory `path` (absolute) and each of its missing parents with mode 0700, through the
/// file system in force: whatever the app makes holds nothing but the user's own data. Existing
/// directories are left as they are. The error is that of the first level that could not be made.
std::error_code MakePrivateDirectories(const std::string& path);

} // namespace platform
