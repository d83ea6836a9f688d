#include "frontend/desktop/FontLocator.h"

#include "frontend/desktop/FontconfigLibrary.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <system_error>

namespace desktop {
namespace {

/// Longer lines in the cache file are not a path this program wrote.
constexpr std::size_t LONGEST_PATH = 4096;

std::once_flag started;
std::shared_future<std::string> lookup;

std::string ReadCachedPath(const std::filesystem::path& cacheFile) {
    std::ifstream in(cacheFile);
    std::string path;
    if (!in || !std::getline(in, path) || path.empty() || path.size() > LONGEST_PATH) {
        return {};
    }
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

/// Written beside and renamed into place, so that a start that reads it meanwhile sees all or nothing.
void WriteCachedPath(const std::filesystem::path& cacheFile, const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(cacheFile.parent_path(), error);
    std::filesystem::path partial = cacheFile;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << path << '\n';
        if (!out.flush()) {
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, cacheFile, error);
}

} // namespace

void FontLocator::StartLookup() {
    std::call_once(
        started, [] { lookup = std::async(std::launch::async, [] { return LookUp(CacheFile()); }).share(); });
}

std::string FontLocator::FindJapaneseFont() {
    StartLookup();
    return lookup.get();
}

std::filesystem::path FontLocator::CacheFile() {
    // The XDG rules ignore a relative XDG_CACHE_HOME.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome != nullptr && cacheHome[0] == '/') {
        return std::filesystem::path(cacheHome) / "soroban" / "japanese-font";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".cache" / "soroban" / "japanese-font";
    }
    return {};
}

std::string FontLocator::LookUp(const std::filesystem::path& cacheFile,
                                std::span<const char* const> systemFonts) {
    if (!cacheFile.empty()) {
        if (std::string cached = ReadCachedPath(cacheFile); !cached.empty()) {
            return cached;
        }
    }
    std::string path;
    for (const char* font : systemFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(font, error)) {
            path = font;
            break;
        }
    }
    if (path.empty()) {
        path = AskFontconfig();
    }
    // Nothing found is not kept: the next start asks again, in case a font was installed.
    if (!cacheFile.empty() && !path.empty()) {
        WriteCachedPath(cacheFile, path);
    }
    return path;
}

std::string FontLocator::AskFontconfig() {
    const FontconfigLibrary* fc = FontconfigLibrary::Get();
    if (fc == nullptr) {
        return {};
    }
    // A configuration of our own, released below, rather than fontconfig's process-wide one.
    FcConfig* config = fc->InitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    std::string path;
    FcPattern* pattern = fc->NameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
    if (pattern == nullptr) {
        fc->ConfigDestroy(config);
        return {};
    }
    fc->ConfigSubstitute(config, pattern, FcMatchPattern);
    fc->DefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = fc->FontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        // The best match may still be a Latin-only font when nothing Japanese is installed.
        const bool hasKana = fc->PatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                             fc->CharSetHasChar(charset, 0x3042) == FcTrue &&
                             fc->CharSetHasChar(charset, 0x6F22) == FcTrue;
        if (hasKana && fc->PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            path = reinterpret_cast<const char*>(file);
        }
        fc->PatternDestroy(match);
    }
    fc->PatternDestroy(pattern);
    fc->ConfigDestroy(config);
    return path;
}

} // namespace desktop
