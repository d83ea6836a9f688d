// Feeds arbitrary bytes to the start-lines reader as the file it maps. The font stamp is taken from
// the input itself, so that inputs get past it to the lines. Whatever the reader takes must hold
// lines the font could make, and must come back the same through the writer and the reader again.
#include "frontend/desktop/StartLinesFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using desktop::StartLinesFile;

/// The stamp at the file's head, read the way the file lays it out, or an empty one where the input
/// is too short.
StartLinesFile::Source StampOf(const std::uint8_t* data, std::size_t size) {
    StartLinesFile::Source source;
    constexpr std::size_t PATH_AT = 8 + 8 + 8 + 8 + 4;
    if (size < PATH_AT) {
        return source;
    }
    std::memcpy(&source.fontSize, data + 8, sizeof source.fontSize);
    std::memcpy(&source.fontModified, data + 16, sizeof source.fontModified);
    std::uint32_t pathLength = 0;
    std::memcpy(&pathLength, data + 32, sizeof pathLength);
    if (pathLength <= size - PATH_AT) {
        source.fontPath.assign(reinterpret_cast<const char*>(data + PATH_AT), pathLength);
    }
    return source;
}

const std::filesystem::path& Scratch() {
    static const std::filesystem::path directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "soroban-lines-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return directory;
}

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path input = Scratch() / "start-lines";
    if (std::FILE* file = std::fopen(input.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    } else {
        Fail("cannot write the input file");
    }
    const StartLinesFile::Source source = StampOf(data, size);
    const StartLinesFile read = StartLinesFile::Read(input, source);
    if (read.lines().empty()) {
        return 0;
    }
    static volatile std::uint32_t pixelsSeen = 0;
    for (const StartLinesFile::Line& line : read.lines()) {
        if (line.width <= 0 || line.height <= 0 || line.pixelSize <= 0 || line.fontHeight <= 0 ||
            line.height > 2 * line.fontHeight) {
            Fail("a line the font could not make was taken");
        }
        // Every pixel lies inside the mapping: reading them all is what the app does with a line.
        for (std::size_t i = 0;
             i < static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height); ++i) {
            pixelsSeen = pixelsSeen + line.pixels[i];
        }
    }
    StartLinesFile::Source again = source;
    again.renderVersion = read.renderVersion();
    const std::filesystem::path written = Scratch() / "written";
    if (!StartLinesFile::Write(written, again, read.lines())) {
        Fail("the lines read could not be written");
    }
    const StartLinesFile reread = StartLinesFile::Read(written, source);
    if (reread.lines().size() != read.lines().size() || reread.renderVersion() != read.renderVersion()) {
        Fail("the lines written read back differently");
    }
    for (std::size_t i = 0; i < read.lines().size(); ++i) {
        const StartLinesFile::Line& a = read.lines()[i];
        const StartLinesFile::Line& b = reread.lines()[i];
        const std::size_t bytes = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height) * 4;
        if (a.text != b.text || a.pixelSize != b.pixelSize || a.rgb != b.rgb || a.width != b.width ||
            a.height != b.height || a.fontHeight != b.fontHeight ||
            std::memcmp(a.pixels, b.pixels, bytes) != 0) {
            Fail("a line written read back differently");
        }
    }
    return 0;
}
