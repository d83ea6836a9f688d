#pragma once

#include "frontend/desktop/MappedFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// The text lines of a start's first frame as the font rendered them, kept in a file until the next
/// start: that start draws its first frame from them while SDL2_ttf is still loading. A file made
/// for another font file, another version of it or of the libraries that render it is not used.
class StartLinesFile {
public:
    /// What the lines were rendered with: the font file, as it was, and the renderers' versions.
    struct Source {
        std::string fontPath;
        std::uint64_t fontSize = 0;
        std::int64_t fontModified = 0;
        std::uint64_t renderVersion = 0;

        /// The font file's path, size and time of change; `renderVersion` is left 0.
        static Source OfFont(const std::string& fontPath);
        bool SameFont(const Source& other) const {
            return fontPath == other.fontPath && fontSize == other.fontSize &&
                   fontModified == other.fontModified;
        }
    };

    /// A line: straight-alpha ARGB8888 pixels, rows of `width` pixels without padding.
    struct Line {
        std::string_view text;
        int pixelSize = 0;
        std::uint32_t rgb = 0;
        int width = 0;
        int height = 0;
        int fontHeight = 0;
        const std::uint32_t* pixels = nullptr;
        /// Bytes from one row to the next; 0 for rows without padding. Lines read have none.
        int pitch = 0;
    };

    /// The largest line kept, on each side.
    static constexpr int LONGEST_SIDE = 8192;

    /// No lines.
    StartLinesFile() = default;
    /// The lines in the file at `path` when it is whole and was made from `font`'s file; none when it
    /// is missing, damaged, made from something else, larger than a first frame's lines can be, not a
    /// regular file (a link is not followed, a pipe not waited on), or holds a line whose size or
    /// metrics the font could not have made.
    static StartLinesFile Read(const std::filesystem::path& path, const Source& font);
    /// Writes `lines` made from `source` to `path` through the safe writer (its directories made with
    /// mode 0700, the file 0600); false, with no file changed, when it cannot be written.
    static bool Write(const std::filesystem::path& path, const Source& source,
                      const std::vector<Line>& lines);

    const Line* Find(std::string_view text, int pixelSize, std::uint32_t rgb) const;
    const std::vector<Line>& lines() const { return _lines; }
    /// The versions of the renderers the lines were made with.
    std::uint64_t renderVersion() const { return _renderVersion; }

private:
    std::shared_ptr<MappedFile> _file;
    std::vector<Line> _lines;
    std::uint64_t _renderVersion = 0;
};

} // namespace desktop
