/*
 * Opens a file, checks it through its descriptor and maps it whole; a failed step leaves the
 * object empty, and the destructor unmaps only what was mapped.
 */
#include "frontend/desktop/MappedFile.h"

#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

MappedFile::MappedFile(const std::string& path, std::size_t maxBytes, Links links) {
    // Without O_NONBLOCK, opening a pipe planted at the path would wait for a writer for ever.
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        return;
    }
    struct stat status {};
    // Asked of the descriptor, not the path, so the file checked is the one mapped; mmap refuses a
    // zero length.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
        static_cast<std::uint64_t>(status.st_size) <= maxBytes) {
        void* data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            // The mapping stays valid after the descriptor is closed below.
            _data = data;
            _size = static_cast<std::size_t>(status.st_size);
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (_data != nullptr) {
        ::munmap(_data, _size);
    }
}

} // namespace desktop
