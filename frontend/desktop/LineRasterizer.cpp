#include "frontend/desktop/LineRasterizer.h"

#include "frontend/desktop/PackedRgb.h"
#include "frontend/desktop/TtfLibrary.h"

#include <algorithm>
#include <climits>
#include <system_error>
#include <utility>

namespace desktop {
namespace {

// The text is compared last, since a differing size or colour already settles it.
bool SameLine(const std::string& text, int pixelSize, SDL_Color color, std::string_view otherText,
              int otherSize, SDL_Color other) {
    return pixelSize == otherSize && PackedRgb(color) == PackedRgb(other) && text == otherText;
}

/// SDL2_ttf's version and FreeType's, which decide the pixels of a line.
std::uint64_t RenderVersionOf(const TtfLibrary& ttf) {
    const SDL_version* linked = ttf.LinkedVersion();
    int major = 0;
    int minor = 0;
    int patch = 0;
    ttf.GetFreeTypeVersion(&major, &minor, &patch);
    // Minor and patch get three decimal digits each, so 2.20.1 becomes 2020001.
    const auto number = [](int a, int b, int c) {
        return static_cast<std::uint64_t>(a) * 1000000 + static_cast<std::uint64_t>(b) * 1000 +
               static_cast<std::uint64_t>(c);
    };
    // SDL2_ttf's number fills the upper 32 bits and FreeType's the lower, so a change in either
    // gives another version.
    return (number(linked->major, linked->minor, linked->patch) << 32) | number(major, minor, patch);
}

/// A face of the font in `file`, or at `path` when it is not mapped; with the lifecycle lock held.
TTF_Font* OpenFace(const TtfLibrary& ttf, const MappedFile& file, const std::string& path, int size) {
    if (file.data() != nullptr && file.size() <= static_cast<std::size_t>(INT_MAX)) {
        // From the mapping when there is one; otherwise from the file.
        SDL_RWops* memory = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        return memory != nullptr ? ttf.OpenFontRW(memory, 1, size) : nullptr;
    }
    return ttf.OpenFont(path.c_str(), size);
}

} // namespace

// Wraps the known path as a lookup and leaves the start-lines path empty, so nothing is kept for a
// next start.
LineRasterizer::LineRasterizer(std::string fontPath, int threads)
    : LineRasterizer([path = std::move(fontPath)] { return path; }, threads) {}

LineRasterizer::LineRasterizer(std::function<std::string()> findFont, int threads,
                               std::filesystem::path startLines,
                               std::function<std::string(const std::string&)> findAnother)
    : _findFont(std::move(findFont)), _startLinesPath(std::move(startLines)),
      _findAnother(std::move(findAnother)), _threadCount(std::max(1, threads)) {
    // The others are made by the first once there is something to load: threads made here would
    // hold up the window's start.
    _first = std::thread([this] { Work(true); });
}

LineRasterizer::~LineRasterizer() {
    {
        // Set under the mutex so that a thread between checking its condition and falling asleep
        // cannot miss the wake-up.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // The first, which makes the others, first.
    _first.join();
    // Only the first thread adds to this list, so after its join the list is final and needs no
    // lock.
    for (std::thread& thread : _others) {
        thread.join();
    }
    for (Job& job : _jobs) {
        if (job.rendered.surface != nullptr) {
            SDL_FreeSurface(job.rendered.surface);
        }
    }
    // Lines are still here when no thread could write them, as when no face opened.
    Free(_toKeep);
}

int LineRasterizer::DefaultThreads() {
    // An unknown core count of 0 is raised to 2 and gives one thread; 3 cores give two, and 4 or
    // more give three.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 4U)) - 1;
}

void LineRasterizer::FindFont() {
    // Runs without the mutex, as the lookup may take long.
    _fontPath = _findFont();
    _fontFile = std::make_unique<MappedFile>(_fontPath);
    if (!_fontPath.empty() && !_startLinesPath.empty()) {
        _source = StartLinesFile::Source::OfFont(_fontPath);
        _startLines = StartLinesFile::Read(_startLinesPath, _source);
    }
    const std::lock_guard lock(_mutex);
    // Set only after the path, mapping and kept lines are in place, so that Ask and Take, which
    // wait for it, see them complete.
    _found = true;
    _loadNow = _startLines.lines().empty();
    _changed.notify_all();
}

void LineRasterizer::FindAnotherFont() {
    std::string path = _findAnother(_fontPath);
    if (path.empty() || path == _fontPath) {
        return;
    }
    _anotherFile = std::make_unique<MappedFile>(path);
    _anotherPath = std::move(path);
    const std::lock_guard lock(_mutex);
    _startLinesStale = true;
}

void LineRasterizer::Work(bool first) {
    // SDL keeps an error message for each thread that sets one, and frees it itself only on threads
    // that it made.
    struct ThreadData {
        ThreadData() = default;
        ThreadData(const ThreadData&) = delete;
        ThreadData& operator=(const ThreadData&) = delete;
        ~ThreadData() { SDL_TLSCleanup(); }
    } const threadData;
    std::call_once(_fontFound, [this] { FindFont(); });
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _loadNow || _stopping; });
        // Leaving: loaded only to keep the first frame's lines.
        if (_stopping && _toKeep.empty()) {
            return;
        }
        // Made before anything is loaded: a thread is not made while another loads a library.
        for (int i = 1; first && !_stopping && i < _threadCount; ++i) {
            _others.emplace_back([this] { Work(false); });
        }
    }
    const TtfLibrary* ttf = TtfLibrary::Get();
    TTF_Font* font = nullptr;
    std::string failure;
    if (_fontPath.empty()) {
        failure = "no font to render lines with";
        ttf = nullptr;
    } else if (ttf == nullptr) {
        failure = "SDL2_ttf cannot be loaded (" + TtfLibrary::LoadError() + ")";
    } else {
        const std::lock_guard lifecycle(TtfLibrary::Lifecycle());
        if (ttf->Init() != 0) {
            failure = std::string("SDL2_ttf failed to start (") + SDL_GetError() + ")";
            ttf = nullptr;
        } else {
            font = OpenFace(*ttf, *_fontFile, _fontPath, FIRST_SIZE);
            if (font == nullptr) {
                failure = "cannot open " + _fontPath + " (" + SDL_GetError() + ")";
                // A font that the lookup believed and that is no font after all (a damaged file
                // named by its cache, say): another, once, for every thread.
                if (_findAnother) {
                    std::call_once(_anotherFound, [this] { FindAnotherFont(); });
                    if (!_anotherPath.empty()) {
                        font = OpenFace(*ttf, *_anotherFile, _anotherPath, FIRST_SIZE);
                    }
                }
            }
        }
        if (ttf != nullptr && font == nullptr) {
            ttf->Quit();
        }
    }
    int size = FIRST_SIZE;
    std::unique_lock lock(_mutex);
    ++_facesTried;
    if (font == nullptr) {
        if (_error.empty()) {
            _error = failure;
        }
        _changed.notify_all();
        return;
    }
    ++_facesOpen;
    NoteRenderVersion(RenderVersionOf(*ttf));
    while (true) {
        auto job = _jobs.end();
        _changed.wait(lock, [&] {
            job = std::find_if(_jobs.begin(), _jobs.end(), [](const Job& j) { return !j.started; });
            return _stopping || job != _jobs.end() || !_toKeep.empty();
        });
        // Lines to keep are written even on the way out: a start that ends right after its first
        // frame keeps them too.
        if (!_toKeep.empty()) {
            std::vector<FirstFrameLine> lines = std::move(_toKeep);
            _toKeep.clear();
            const std::uint64_t version = _renderVersion;
            lock.unlock();
            WriteStartLines(std::move(lines), version);
            lock.lock();
            continue;
        }
        if (_stopping) {
            break;
        }
        job->started = true;
        const std::string text = job->text;
        const int pixelSize = job->pixelSize;
        const SDL_Color color{job->color.r, job->color.g, job->color.b, 255};
        lock.unlock();

        Rendered rendered;
        if (pixelSize == size || ttf->SetFontSize(font, pixelSize) == 0) {
            size = pixelSize;
            rendered.surface = ttf->RenderUTF8_Blended(font, text.c_str(), color);
            rendered.fontHeight = ttf->FontHeight(font);
        } else {
            // The face's size is not known after a failed change.
            size = 0;
        }

        lock.lock();
        job->rendered = rendered;
        job->done = true;
        _changed.notify_all();
    }
    lock.unlock();
    const std::lock_guard lifecycle(TtfLibrary::Lifecycle());
    ttf->CloseFont(font);
    ttf->Quit();
}

void LineRasterizer::NoteRenderVersion(std::uint64_t version) {
    // Only the first thread with a face gets past this; 0 means that no version is noted yet.
    if (_renderVersion != 0) {
        return;
    }
    _renderVersion = version;
    if (!_startLines.lines().empty() && _startLines.renderVersion() != version) {
        // Lines already taken from it stay until their screen changes; the next start renders anew.
        _startLinesStale = true;
        // The error is ignored, because the stale flag already keeps this run from using the file.
        std::error_code error;
        std::filesystem::remove(_startLinesPath, error);
    }
}

void LineRasterizer::Free(std::vector<FirstFrameLine>& lines) {
    for (FirstFrameLine& line : lines) {
        if (line.surface != nullptr) {
            SDL_FreeSurface(line.surface);
        }
    }
    lines.clear();
}

void LineRasterizer::WriteStartLines(std::vector<FirstFrameLine> lines, std::uint64_t version) {
    std::vector<StartLinesFile::Line> written;
    written.reserve(lines.size());
    for (const FirstFrameLine& line : lines) {
        const SDL_Surface* surface = line.surface;
        if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w <= 0 ||
            surface->h <= 0 || surface->w > StartLinesFile::LONGEST_SIDE ||
            surface->h > StartLinesFile::LONGEST_SIDE) {
            // A line that failed to render, or whose surface does not fit the file's format or
            // limits, is left out; the others are still written.
            continue;
        }
        written.push_back({line.text, line.pixelSize, PackedRgb(line.color), surface->w, surface->h,
                           line.fontHeight, static_cast<const std::uint32_t*>(surface->pixels),
                           surface->pitch});
    }
    // Works on a copy, as `_source` was made before the version was known and is read here without
    // the mutex.
    StartLinesFile::Source source = _source;
    source.renderVersion = version;
    StartLinesFile::Write(_startLinesPath, source, written);
    // Freed only after the write, since the entries in `written` point into these surfaces'
    // pixels.
    Free(lines);
}

void LineRasterizer::KeepForNextStart(std::vector<FirstFrameLine> lines) {
    const std::lock_guard lock(_mutex);
    _loadNow = true;
    _changed.notify_all();
    // The file is known to hold these lines when the counts match and each line is found: 12 lines
    // against 11 in the file, or one failed lookup, is enough to write it anew.
    bool known = _found && !_startLinesStale && lines.size() == _startLines.lines().size();
    for (std::size_t i = 0; known && i < lines.size(); ++i) {
        known = _startLines.Find(lines[i].text, lines[i].pixelSize, PackedRgb(lines[i].color)) != nullptr;
    }
    // Nothing to keep without a file, and nothing to keep anew while it holds lines of other renderers.
    if (known || _startLinesPath.empty() || _fontPath.empty() || _startLinesStale || Faceless()) {
        Free(lines);
        return;
    }
    Free(_toKeep);
    _toKeep = std::move(lines);
    _changed.notify_one();
}

bool LineRasterizer::Faceless() const {
    // With three threads, two failures are not enough, as the third may still open its face.
    // `_facesOpen` never goes down again.
    return _facesOpen == 0 && _facesTried == _threadCount;
}

const StartLinesFile::Line* LineRasterizer::FromFile(std::string_view text, int pixelSize,
                                                     SDL_Color color) const {
    return _found && !_startLinesStale ? _startLines.Find(text, pixelSize, PackedRgb(color)) : nullptr;
}

std::list<LineRasterizer::Job>::iterator LineRasterizer::FindOrQueue(std::string_view text, int pixelSize,
                                                                     SDL_Color color) {
    auto job = std::find_if(_jobs.begin(), _jobs.end(), [&](const Job& j) {
        return SameLine(j.text, j.pixelSize, j.color, text, pixelSize, color);
    });
    if (job != _jobs.end()) {
        return job;
    }
    _jobs.push_back(Job{std::string(text), pixelSize, color, false, false, {}});
    _loadNow = true;
    _changed.notify_all();
    // Take holds this iterator through its wait, which a list allows while other jobs come and go.
    return std::prev(_jobs.end());
}

void LineRasterizer::Ask(std::string_view text, int pixelSize, SDL_Color color) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _found; });
    if (!Faceless() && FromFile(text, pixelSize, color) == nullptr) {
        FindOrQueue(text, pixelSize, color);
    }
}

LineRasterizer::Rendered LineRasterizer::Take(std::string_view text, int pixelSize, SDL_Color color) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _found; });
    if (const StartLinesFile::Line* kept = FromFile(text, pixelSize, color)) {
        // Read-only pixels: SDL only reads them, and the surface never owns them.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(kept->pixels), kept->width,
                                               kept->height, 32, kept->width * 4, SDL_PIXELFORMAT_ARGB8888);
        // Without a surface the line is rendered like one that is not in the file.
        if (surface != nullptr) {
            return {surface, kept->fontHeight};
        }
    }
    if (Faceless()) {
        return {};
    }
    const auto job = FindOrQueue(text, pixelSize, color);
    // A job not started when the last face fails to open is never done.
    _changed.wait(lock, [&] { return job->done || (!job->started && Faceless()); });
    const Rendered rendered = job->rendered;
    // Removed once taken, so a later request for the same line renders it again.
    _jobs.erase(job);
    return rendered;
}

std::string LineRasterizer::error() const {
    const std::lock_guard lock(_mutex);
    // One thread's failure is not reported while another has a face or may still open one.
    return Faceless() ? _error : std::string();
}

} // namespace desktop
