#pragma once

#include "frontend/desktop/MappedFile.h"
#include "frontend/desktop/StartLinesFile.h"

#include <SDL.h>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace desktop {

/// Renders text lines into surfaces on a few threads of its own, each with its own face of the font:
/// FreeType renders with separate faces at once, where SDL's renderer is only used from the thread
/// that made it. A frame asks for all the lines it lacks before it draws, and takes each when it
/// draws it, so that the lines are rendered side by side while the frame draws its shapes. The faces
/// are opened as soon as this is made, while the window opens.
///
/// Given a start-lines file, the lines of the first frame are kept in it for the next start, which
/// takes them from there while its threads still load SDL2_ttf.
class LineRasterizer {
public:
    struct Rendered {
        /// Null when the line cannot be rendered; the taker frees it.
        SDL_Surface* surface = nullptr;
        /// The font's own line height at the line's size.
        int fontHeight = 0;
    };

    /// A line of the first frame, handed back to be kept for the next start.
    struct FirstFrameLine {
        std::string text;
        int pixelSize = 0;
        SDL_Color color{};
        int fontHeight = 0;
        /// As Take gave it; freed here.
        SDL_Surface* surface = nullptr;
    };

    /// Starts `threads` threads (at least one) on the font at the path `findFont` gives, which the
    /// first thread asks for: a lookup still going on holds up neither the caller nor a window.
    /// Lines of the first frame are kept in `startLines` when it is not empty. When that font cannot
    /// be opened, `findAnother`, when given, is asked once, with the failed path, for another.
    LineRasterizer(std::function<std::string()> findFont, int threads, std::filesystem::path startLines = {},
                   std::function<std::string(const std::string&)> findAnother = {});
    LineRasterizer(std::string fontPath, int threads);
    /// A few threads render a screen's lines side by side; more would mostly open faces.
    static int DefaultThreads();
    /// Waits for the line being rendered on each thread and frees the rendered lines not taken.
    ~LineRasterizer();
    LineRasterizer(const LineRasterizer&) = delete;
    LineRasterizer& operator=(const LineRasterizer&) = delete;

    /// Queues `text` at `pixelSize` in `color` (its alpha left out), unless it is queued already or
    /// in the start-lines file.
    void Ask(std::string_view text, int pixelSize, SDL_Color color);
    /// The line, asked for before or not: from the start-lines file when it is there, else once a
    /// thread has rendered it.
    Rendered Take(std::string_view text, int pixelSize, SDL_Color color);
    /// Keeps the first frame's lines in the start-lines file, written on one of the threads, unless
    /// the file holds just these already; frees their surfaces.
    void KeepForNextStart(std::vector<FirstFrameLine> lines);

    /// Whether the first frame's lines are kept for the next start.
    bool keepsStartLines() const { return !_startLinesPath.empty(); }
    /// Why no thread could open its face, once all have tried and failed; empty otherwise.
    std::string error() const;

private:
    /// The size a face is opened at, before it is set to each line's.
    static constexpr int FIRST_SIZE = 16;

    struct Job {
        std::string text;
        int pixelSize = 0;
        SDL_Color color{};
        bool started = false;
        bool done = false;
        Rendered rendered;
    };

    /// A thread's work; the first makes the others.
    void Work(bool first);
    /// Finds and maps the font and reads the start-lines file; once, on the first thread to start.
    void FindFont();
    /// Asks for and maps another font once the first cannot be opened; once, on the first thread
    /// whose face failed. The start-lines file is no longer used or written: it is the first font's.
    void FindAnotherFont();
    /// With the mutex held: notes the versions SDL2_ttf renders with, and drops the start-lines
    /// file when it was made with others.
    void NoteRenderVersion(std::uint64_t version);
    /// Writes the kept lines and frees them; without the mutex.
    void WriteStartLines(std::vector<FirstFrameLine> lines, std::uint64_t version);
    static void Free(std::vector<FirstFrameLine>& lines);
    /// With the mutex held: the job of that line, queued if it was not.
    std::list<Job>::iterator FindOrQueue(std::string_view text, int pixelSize, SDL_Color color);
    /// With the mutex held: the line in the start-lines file, when it is there and may be used.
    const StartLinesFile::Line* FromFile(std::string_view text, int pixelSize, SDL_Color color) const;
    /// With the mutex held: whether no thread has a face, and none is still opening one.
    bool Faceless() const;

    std::function<std::string()> _findFont;
    std::filesystem::path _startLinesPath;
    // Found, mapped and read by the first thread to start; read by others once `_found` is set.
    std::once_flag _fontFound;
    std::string _fontPath;
    std::unique_ptr<MappedFile> _fontFile;
    std::function<std::string(const std::string&)> _findAnother;
    // Found and mapped once, by the first thread whose face failed; read by others after the once.
    std::once_flag _anotherFound;
    std::string _anotherPath;
    std::unique_ptr<MappedFile> _anotherFile;
    StartLinesFile::Source _source;
    StartLinesFile _startLines;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _found = false;
    // SDL2_ttf is loaded and the faces opened at once, unless the start-lines file may hold the
    // first frame's lines: then once a line is not there, or the first frame is drawn, so that
    // the loading does not slow the start down.
    bool _loadNow = false;
    // Set once SDL2_ttf is loaded: its version and FreeType's.
    std::uint64_t _renderVersion = 0;
    bool _startLinesStale = false;
    // Lines asked for and not yet taken, in the order they were asked for; a list, as a thread keeps
    // its job while others are queued and taken.
    std::list<Job> _jobs;
    std::vector<FirstFrameLine> _toKeep;
    int _threadCount = 0;
    int _facesOpen = 0;
    int _facesTried = 0;
    std::string _error;
    bool _stopping = false;
    std::thread _first;
    // Made by the first thread, with the mutex held, and joined once it has ended.
    std::vector<std::thread> _others;
};

} // namespace desktop
