/*
 * Makes a uniquely named directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "frontend/headless/ScratchDataDevice.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace headless {

ScratchDataDevice::ScratchDataDevice(platform::IDevice& device) : _device(device) {
    std::string pattern = (std::filesystem::temp_directory_path() / "soroban-screen-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory " + pattern + ": " + std::strerror(errno));
    }
    _path = pattern;
}

ScratchDataDevice::~ScratchDataDevice() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace headless
