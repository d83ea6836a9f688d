/*
 * Judges a font by its header and table directory alone, without parsing any table's contents.
 * LooksUsable opens the path, insists on a regular file and picks the offset at which
 * FaceLooksUsable examines a face. Both read through ReadAt, which takes explicit offsets, so no
 * step relies on a file position left by another. A failed open, a short read or an unknown
 * version tag ends in false.
 */
#include "frontend/desktop/FontFileCheck.h"

#include <array>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace desktop {
namespace {

constexpr std::uint32_t TRUETYPE = 0x00010000;
constexpr std::uint32_t APPLE_TRUETYPE = 0x74727565; // "true"
constexpr std::uint32_t OPENTYPE_CFF = 0x4F54544F;   // "OTTO"
constexpr std::uint32_t COLLECTION = 0x74746366;     // "ttcf"
constexpr std::uint32_t CHARACTER_MAP = 0x636D6170;  // "cmap"
constexpr std::size_t TABLE_RECORD_BYTES = 16;
/// More tables than any font has: the directory is not a font's.
constexpr std::uint16_t MOST_TABLES = 512;

std::uint32_t Big32(const std::uint8_t* bytes) {
    // Each byte is widened before the shift; as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

std::uint16_t Big16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

bool ReadAt(int fd, std::uint8_t* into, std::size_t size, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::pread(fd, into + done, size - done, static_cast<off_t>(offset + done));
        // pread may deliver less than asked, hence the loop; 0 means the file ended early, which
        // counts as failure just like an error.
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

/// The table directory of the face at `offset`: every table inside the file, a character map among them.
bool FaceLooksUsable(int fd, std::uint64_t fileSize, std::uint64_t offset) {
    std::array<std::uint8_t, 12> header{};
    if (!ReadAt(fd, header.data(), header.size(), offset)) {
        return false;
    }
    const std::uint32_t version = Big32(header.data());
    if (version != TRUETYPE && version != APPLE_TRUETYPE && version != OPENTYPE_CFF) {
        return false;
    }
    const std::uint16_t tables = Big16(header.data() + 4);
    if (tables == 0 || tables > MOST_TABLES) {
        return false;
    }
    // The limit above keeps this buffer to at most 512 * 16 = 8192 bytes, whatever count the file
    // claims.
    std::vector<std::uint8_t> records(tables * TABLE_RECORD_BYTES);
    if (!ReadAt(fd, records.data(), records.size(), offset + header.size())) {
        return false;
    }
    bool characterMap = false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::uint8_t* record = records.data() + i * TABLE_RECORD_BYTES;
        const std::uint64_t start = Big32(record + 8);
        const std::uint64_t length = Big32(record + 12);
        // The sum is 64-bit so it cannot wrap: 0xFFFFFFF0 + 0x20 would be 0x10 in 32 bits and
        // pass.
        if (start + length > fileSize) {
            return false;
        }
        // The loop goes on after a match because the remaining tables still need their bounds
        // checked.
        characterMap = characterMap || Big32(record) == CHARACTER_MAP;
    }
    return characterMap;
}

} // namespace

bool FontFileCheck::LooksUsable(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // With O_NONBLOCK, opening a pipe that has no writer returns at once; S_ISREG then turns it
    // down before anything is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    bool usable = false;
    struct stat info {};
    std::array<std::uint8_t, 12> header{};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAt(fd, header.data(), header.size(), 0)) {
        const auto size = static_cast<std::uint64_t>(info.st_size);
        // A collection is judged by its first face, which is the one opened.
        usable = Big32(header.data()) == COLLECTION ? FaceLooksUsable(fd, size, Big32(header.data() + 8))
                                                    : FaceLooksUsable(fd, size, 0);
    }
    ::close(fd);
    return usable;
}

} // namespace desktop
