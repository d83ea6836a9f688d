#include "frontend/desktop/LineRasterizer.h"

#include "frontend/desktop/TtfLibrary.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace desktop {
namespace {

bool SameLine(const std::string& text, int pixelSize, SDL_Color color, std::string_view otherText,
              int otherSize, SDL_Color other) {
    return pixelSize == otherSize && color.r == other.r && color.g == other.g && color.b == other.b &&
           text == otherText;
}

} // namespace

LineRasterizer::LineRasterizer(std::string fontPath, int threads)
    : LineRasterizer([path = std::move(fontPath)] { return path; }, threads) {}

LineRasterizer::LineRasterizer(std::function<std::string()> findFont, int threads)
    : _findFont(std::move(findFont)), _threadCount(std::max(1, threads)) {
    _threads.reserve(static_cast<std::size_t>(_threadCount));
    // The threads wait for the last to be made: a thread is not made while another loads a library.
    const std::lock_guard lock(_mutex);
    for (int i = 0; i < _threadCount; ++i) {
        _threads.emplace_back([this] { Work(); });
    }
}

LineRasterizer::~LineRasterizer() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
    for (Job& job : _jobs) {
        if (job.rendered.surface != nullptr) {
            SDL_FreeSurface(job.rendered.surface);
        }
    }
}

int LineRasterizer::DefaultThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 4U)) - 1;
}

void LineRasterizer::Work() {
    {
        const std::lock_guard started(_mutex);
    }
    std::call_once(_fontFound, [this] {
        _fontPath = _findFont();
        _fontFile = std::make_unique<MappedFile>(_fontPath);
    });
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
        } else if (_fontFile->data() != nullptr && _fontFile->size() <= static_cast<std::size_t>(INT_MAX)) {
            // From the mapping when there is one; otherwise from the file.
            SDL_RWops* memory = SDL_RWFromConstMem(_fontFile->data(), static_cast<int>(_fontFile->size()));
            font = memory != nullptr ? ttf->OpenFontRW(memory, 1, FIRST_SIZE) : nullptr;
        } else {
            font = ttf->OpenFont(_fontPath.c_str(), FIRST_SIZE);
        }
        if (ttf != nullptr && font == nullptr) {
            failure = "cannot open " + _fontPath + " (" + SDL_GetError() + ")";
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
    while (true) {
        auto job = _jobs.end();
        _changed.wait(lock, [&] {
            job = std::find_if(_jobs.begin(), _jobs.end(), [](const Job& j) { return !j.started; });
            return _stopping || job != _jobs.end();
        });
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

bool LineRasterizer::Faceless() const {
    return _facesOpen == 0 && _facesTried == _threadCount;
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
    _changed.notify_one();
    return std::prev(_jobs.end());
}

void LineRasterizer::Ask(std::string_view text, int pixelSize, SDL_Color color) {
    const std::lock_guard lock(_mutex);
    if (!Faceless()) {
        FindOrQueue(text, pixelSize, color);
    }
}

LineRasterizer::Rendered LineRasterizer::Take(std::string_view text, int pixelSize, SDL_Color color) {
    std::unique_lock lock(_mutex);
    if (Faceless()) {
        return {};
    }
    const auto job = FindOrQueue(text, pixelSize, color);
    // A job not started when the last face fails to open is never done.
    _changed.wait(lock, [&] { return job->done || (!job->started && Faceless()); });
    const Rendered rendered = job->rendered;
    _jobs.erase(job);
    return rendered;
}

std::string LineRasterizer::error() const {
    const std::lock_guard lock(_mutex);
    return Faceless() ? _error : std::string();
}

} // namespace desktop
