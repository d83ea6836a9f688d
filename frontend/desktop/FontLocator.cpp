#include "frontend/desktop/FontLocator.h"

#include "frontend/desktop/FontFileCheck.h"
#include "frontend/desktop/FontconfigLibrary.h"
#include "platform/FileSystem.h"
#include "platform/PrivateDirectories.h"
#include "platform/SafeFileWriter.h"

#include <cstdlib>
#include <future>
#include <mutex>
#include <system_error>

namespace desktop {
namespace {

/// Longer lines in the cache file are not a path this program wrote.
constexpr std::size_t LONGEST_PATH = 4096;

std::once_flag started;
std::shared_future<std::string> lookup;

/// The font the cache names, or empty when the cache is missing, is no file this program wrote (read
/// only up to the longest line it writes, never through a link, a pipe or a device) or names a file
/// that is gone or no usable font.
std::string ReadCachedPath(const std::filesystem::path& cacheFile) {
    std::string contents;
    if (platform::FileSystem().ReadAll(cacheFile.string(), contents, LONGEST_PATH + 1)) {
        return {};
    }
    const auto end = contents.find('\n');
    if (end == std::string::npos || end == 0 || end + 1 != contents.size()) {
        return {};
    }
    contents.resize(end);
    return FontFileCheck::LooksUsable(contents) ? contents : std::string();
}

void WriteCachedPath(const std::filesystem::path& cacheFile, const std::string& path) {
    if (platform::MakePrivateDirectories(cacheFile.parent_path().string())) {
        return;
    }
    platform::SafeFileWriter::RemoveLeftovers(cacheFile.string());
    platform::SafeFileWriter::Write(cacheFile.string(), path + '\n',
                                    platform::SafeFileWriter::Durability::Unsynced);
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
        if (FontFileCheck::LooksUsable(font)) {
            path = font;
            break;
        }
    }
    if (path.empty()) {
        path = AskFontconfig();
    }
    // Nothing found is not kept: the next start asks again, in case a font was installed. A cache
    // that could not be believed goes, so that it is not read again.
    if (!cacheFile.empty() && !path.empty()) {
        WriteCachedPath(cacheFile, path);
    } else if (!cacheFile.empty()) {
        platform::FileSystem().Remove(cacheFile.string());
    }
    return path;
}

std::string FontLocator::FindAnotherAfter(const std::string& failed) {
    return LookUpAfter(failed, CacheFile());
}

std::string FontLocator::LookUpAfter(const std::string& failed, const std::filesystem::path& cacheFile) {
    std::string path = AskFontconfig();
    if (path.empty() || path == failed || !FontFileCheck::LooksUsable(path)) {
        if (!cacheFile.empty()) {
            platform::FileSystem().Remove(cacheFile.string());
        }
        return {};
    }
    if (!cacheFile.empty()) {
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
