#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace desktop {

/// A file mapped read-only into memory for as long as this lives. Fonts are opened from it, so that
/// FreeType reads tables straight from memory instead of through a seek and a read per access.
class MappedFile {
public:
    /// Whether a symbolic link at the path is followed: installed fonts are often links, a cache of
    /// this program's own never is.
    enum class Links { Follow, Refuse };

    /// Maps the regular file at `path` when it holds at most `maxBytes`. Anything else (a pipe, a
    /// device, a directory, a larger file) is left unmapped at once, without waiting on it.
    explicit MappedFile(const std::string& path,
                        std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                        Links links = Links::Follow);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// Null when the file could not be opened or mapped (or is empty, or too large).
    const void* data() const { return _data; }
    std::size_t size() const { return _size; }

private:
    void* _data = nullptr;
    std::size_t _size = 0;
};

} // namespace desktop
