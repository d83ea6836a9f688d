#include "frontend/desktop/StartLinesFile.h"

#include "platform/PrivateDirectories.h"
#include "platform/SafeFileWriter.h"

#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace desktop {
namespace {

constexpr char MAGIC[8] = {'S', 'R', 'B', 'L', 'I', 'N', 'E', '1'};
/// Longer paths and texts are not what this program writes.
constexpr std::uint32_t LONGEST_TEXT = 4096;
/// The first frame's lines at the default window size take about 140 KB, and grow with the square of
/// the window's scale: a file larger than this is no first frame's, and is not even mapped.
constexpr std::size_t LARGEST_FILE = 32U << 20;
/// A first frame shows a few dozen lines; more is no first frame's, and would make every lookup slow.
constexpr std::uint32_t MOST_LINES = 512;
/// The largest text size the scene draws is a few dozen pixels, a few hundred on a large display.
constexpr std::int32_t LARGEST_PIXEL_SIZE = 1024;

/// Whether a line's metrics are ones the font can make for its text: a font's line height is within
/// a few times its pixel size, a rendered line is one font line high, and no glyph of its text (one
/// byte at least) is more than two pixel sizes wide.
bool PlausibleLine(std::uint32_t textLength, std::int32_t pixelSize, std::int32_t width, std::int32_t height,
                   std::int32_t fontHeight) {
    if (pixelSize <= 0 || pixelSize > LARGEST_PIXEL_SIZE || fontHeight <= 0 || fontHeight > 3 * pixelSize ||
        width <= 0 || height <= 0 || width > StartLinesFile::LONGEST_SIDE ||
        height > StartLinesFile::LONGEST_SIDE || textLength > LONGEST_TEXT) {
        return false;
    }
    const auto widest = static_cast<std::int64_t>(textLength + 1) * 2 * pixelSize;
    return height <= 2 * fontHeight && width <= widest;
}

/// Reads fixed-size fields in turn, failing once any would run past the end.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}

    template <typename T> bool Take(T& value) {
        // _at never passes _size, so this subtraction cannot wrap; adding the length to _at
        // instead could overflow for a huge length.
        if (_size - _at < sizeof value) {
            return false;
        }
        std::memcpy(&value, _data + _at, sizeof value);
        _at += sizeof value;
        return true;
    }
    /// `length` bytes where they lie in the file.
    const std::uint8_t* Span(std::size_t length) {
        if (_size - _at < length) {
            return nullptr;
        }
        const std::uint8_t* span = _data + _at;
        _at += length;
        return span;
    }
    // Skips to the next multiple of 4 from the file's start: at offset 45 it skips 3 bytes, at 44
    // none.
    bool AlignTo4() { return Span((4 - _at % 4) % 4) != nullptr; }
    bool AtEnd() const { return _at == _size; }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _at = 0;
};

/// Appends to a SafeFileWriter, keeping count of the bytes for the pixels' alignment.
class Output {
public:
    explicit Output(platform::SafeFileWriter& writer) : _writer(writer) {}

    void Bytes(const void* data, std::size_t size) {
        _writer.Append(std::string_view(static_cast<const char*>(data), size));
        _at += size;
    }
    template <typename T> void Put(const T& value) { Bytes(&value, sizeof value); }
    std::size_t at() const { return _at; }

private:
    platform::SafeFileWriter& _writer;
    std::size_t _at = 0;
};

} // namespace

StartLinesFile::Source StartLinesFile::Source::OfFont(const std::string& fontPath) {
    Source source;
    source.fontPath = fontPath;
    struct stat status {};
    // When the font cannot be examined, its size and time stay 0.
    if (::stat(fontPath.c_str(), &status) == 0) {
        source.fontSize = static_cast<std::uint64_t>(status.st_size);
        // Nanoseconds since the epoch, so that two changes within one second still differ: 2 s and
        // 5 ns give 2000000005.
        source.fontModified =
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    }
    return source;
}

StartLinesFile StartLinesFile::Read(const std::filesystem::path& path, const Source& font) {
    StartLinesFile file;
    auto mapped = std::make_shared<MappedFile>(path.string(), LARGEST_FILE, MappedFile::Links::Refuse);
    if (mapped->data() == nullptr) {
        return file;
    }
    Reader in(static_cast<const std::uint8_t*>(mapped->data()), mapped->size());
    char magic[sizeof MAGIC];
    Source source;
    std::uint32_t pathLength = 0;
    std::uint32_t count = 0;
    if (!in.Take(magic) || std::memcmp(magic, MAGIC, sizeof MAGIC) != 0 || !in.Take(source.fontSize) ||
        !in.Take(source.fontModified) || !in.Take(source.renderVersion) || !in.Take(pathLength) ||
        pathLength > LONGEST_TEXT) {
        return file;
    }
    const std::uint8_t* fontPath = in.Span(pathLength);
    if (fontPath == nullptr || !in.Take(count) || count > MOST_LINES) {
        return file;
    }
    source.fontPath.assign(reinterpret_cast<const char*>(fontPath), pathLength);
    if (!source.SameFont(font)) {
        return file;
    }
    std::vector<Line> lines;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t textLength = 0;
        std::int32_t pixelSize = 0;
        std::uint32_t rgb = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::int32_t fontHeight = 0;
        if (!in.Take(textLength) || !in.Take(pixelSize) || !in.Take(rgb) || !in.Take(width) ||
            !in.Take(height) || !in.Take(fontHeight) ||
            !PlausibleLine(textLength, pixelSize, width, height, fontHeight)) {
            return file;
        }
        const std::uint8_t* text = in.Span(textLength);
        if (text == nullptr || !in.AlignTo4()) {
            return file;
        }
        const std::uint8_t* pixels =
            in.Span(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        if (pixels == nullptr) {
            return file;
        }
        lines.push_back({std::string_view(reinterpret_cast<const char*>(text), textLength), pixelSize, rgb,
                         width, height, fontHeight, reinterpret_cast<const std::uint32_t*>(pixels)});
    }
    if (!in.AtEnd()) {
        return file;
    }
    file._file = std::move(mapped);
    file._lines = std::move(lines);
    file._renderVersion = source.renderVersion;
    return file;
}

bool StartLinesFile::Write(const std::filesystem::path& path, const Source& source,
                           const std::vector<Line>& lines) {
    if (platform::MakePrivateDirectories(path.parent_path().string())) {
        return false;
    }
    platform::SafeFileWriter::RemoveLeftovers(path.string());
    platform::SafeFileWriter writer(path.string(), platform::SafeFileWriter::Durability::Unsynced);
    Output out(writer);
    out.Bytes(MAGIC, sizeof MAGIC);
    out.Put(source.fontSize);
    out.Put(source.fontModified);
    out.Put(source.renderVersion);
    out.Put(static_cast<std::uint32_t>(source.fontPath.size()));
    out.Bytes(source.fontPath.data(), source.fontPath.size());
    out.Put(static_cast<std::uint32_t>(lines.size()));
    for (const Line& line : lines) {
        out.Put(static_cast<std::uint32_t>(line.text.size()));
        out.Put(static_cast<std::int32_t>(line.pixelSize));
        out.Put(line.rgb);
        out.Put(static_cast<std::int32_t>(line.width));
        out.Put(static_cast<std::int32_t>(line.height));
        out.Put(static_cast<std::int32_t>(line.fontHeight));
        out.Bytes(line.text.data(), line.text.size());
        // The pixels start on 4 bytes, for the reader to take them in place.
        const char padding[4] = {};
        out.Bytes(padding, (4 - out.at() % 4) % 4);
        const std::size_t row = static_cast<std::size_t>(line.width) * 4;
        const std::size_t pitch = line.pitch > 0 ? static_cast<std::size_t>(line.pitch) : row;
        const auto* pixels = reinterpret_cast<const char*>(line.pixels);
        for (int y = 0; y < line.height; ++y) {
            out.Bytes(pixels + static_cast<std::size_t>(y) * pitch, row);
        }
    }
    return writer.Commit();
}

const StartLinesFile::Line* StartLinesFile::Find(std::string_view text, int pixelSize,
                                                 std::uint32_t rgb) const {
    for (const Line& line : _lines) {
        if (line.pixelSize == pixelSize && line.rgb == rgb && line.text == text) {
            return &line;
        }
    }
    return nullptr;
}

} // namespace desktop
