#pragma once

#include <cstddef>
#include <string>

namespace desktop {

/// A file mapped read-only into memory for as long as this lives. Fonts are opened from it, so that
/// FreeType reads tables straight from memory instead of through a seek and a read per access.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// Null when the file could not be opened or mapped (or is empty).
    const void* data() const { return _data; }
    std::size_t size() const { return _size; }

private:
    void* _data = nullptr;
    std::size_t _size = 0;
};

} // namespace desktop
