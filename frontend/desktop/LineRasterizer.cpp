#include "frontend/desktop/LineRasterizer.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <climits>
#include <utility>

namespace desktop {
namespace {

/// SDL2_ttf has one FreeType library for every face, and FreeType makes and frees faces of one
/// library one at a time.
std::mutex facesOfTheLibrary;

bool SameLine(const std::string& text, int pixelSize, SDL_Color color, std::string_view otherText,
              int otherSize, SDL_Color other) {
    return pixelSize == otherSize && color.r == other.r && color.g == other.g && color.b == other.b &&
           text == otherText;
}

} // namespace

LineRasterizer::LineRasterizer(std::string fontPath, int threads)
    : _fontPath(std::move(fontPath)), _fontFile(std::make_unique<MappedFile>(_fontPath)),
      _threadCount(std::max(1, threads)) {
    _threads.reserve(static_cast<std::size_t>(_threadCount));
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

void LineRasterizer::Work() {
    TTF_Font* font = nullptr;
    int size = 0;
    {
        const std::lock_guard faces(facesOfTheLibrary);
        // From the mapping when there is one; otherwise from the file.
        if (_fontFile->data() != nullptr && _fontFile->size() <= static_cast<std::size_t>(INT_MAX)) {
            SDL_RWops* memory = SDL_RWFromConstMem(_fontFile->data(), static_cast<int>(_fontFile->size()));
            font = memory != nullptr ? TTF_OpenFontRW(memory, 1, 16) : nullptr;
        } else {
            font = TTF_OpenFont(_fontPath.c_str(), 16);
        }
        size = 16;
    }
    std::unique_lock lock(_mutex);
    ++_facesTried;
    if (font == nullptr) {
        if (_error.empty()) {
            _error = std::string("cannot open ") + _fontPath + " (" + TTF_GetError() + ")";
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
        if (pixelSize == size || TTF_SetFontSize(font, pixelSize) == 0) {
            size = pixelSize;
            rendered.surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
            rendered.fontHeight = TTF_FontHeight(font);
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
    const std::lock_guard faces(facesOfTheLibrary);
    TTF_CloseFont(font);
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
