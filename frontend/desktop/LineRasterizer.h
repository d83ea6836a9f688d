#pragma once

#include "frontend/desktop/MappedFile.h"

#include <SDL.h>
#include <condition_variable>
#include <functional>
#include <cstdint>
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
class LineRasterizer {
public:
    struct Rendered {
        /// Null when the line cannot be rendered; the taker frees it.
        SDL_Surface* surface = nullptr;
        /// The font's own line height at the line's size.
        int fontHeight = 0;
    };

    /// Starts `threads` threads (at least one) on the font at the path `findFont` gives, which the
    /// first thread asks for: a lookup still going on holds up neither the caller nor a window.
    LineRasterizer(std::function<std::string()> findFont, int threads);
    LineRasterizer(std::string fontPath, int threads);
    /// A few threads render a screen's lines side by side; more would mostly open faces.
    static int DefaultThreads();
    /// Waits for the line being rendered on each thread and frees the rendered lines not taken.
    ~LineRasterizer();
    LineRasterizer(const LineRasterizer&) = delete;
    LineRasterizer& operator=(const LineRasterizer&) = delete;

    /// Queues `text` at `pixelSize` in `color` (its alpha left out), unless it is queued already.
    void Ask(std::string_view text, int pixelSize, SDL_Color color);
    /// The line, asked for before or not: waits until a thread has rendered it.
    Rendered Take(std::string_view text, int pixelSize, SDL_Color color);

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

    void Work();
    /// With the mutex held: the job of that line, queued if it was not.
    std::list<Job>::iterator FindOrQueue(std::string_view text, int pixelSize, SDL_Color color);
    /// With the mutex held: whether no thread has a face, and none is still opening one.
    bool Faceless() const;

    std::function<std::string()> _findFont;
    // Found and mapped by the first thread to start.
    std::once_flag _fontFound;
    std::string _fontPath;
    std::unique_ptr<MappedFile> _fontFile;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    // Lines asked for and not yet taken, in the order they were asked for; a list, as a thread keeps
    // its job while others are queued and taken.
    std::list<Job> _jobs;
    int _threadCount = 0;
    int _facesOpen = 0;
    int _facesTried = 0;
    std::string _error;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace desktop
