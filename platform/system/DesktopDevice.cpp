#include "platform/system/DesktopDevice.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace platform {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

/// Makes the directory and its missing parents; the last one with `mode`.
void MakeDirectories(const std::string& path, mode_t mode) {
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at == path.size() || path[at] == '/') {
            const std::string prefix = path.substr(0, at);
            ::mkdir(prefix.c_str(), at == path.size() ? mode : 0755);
        }
    }
}

} // namespace

DesktopDevice::DesktopDevice()
    : _language(LanguageOfLocale(LocaleFromEnvironment())),
      _dataPath(DataPathFor(Env("XDG_DATA_HOME"), Env("HOME"))) {
    MakeDirectories(_dataPath, 0700);
}

SystemLanguage DesktopDevice::LanguageOfLocale(const std::string& locale) {
    const std::string lang = locale.substr(0, 2);
    if (lang == "ja") {
        return SystemLanguage::Japanese;
    }
    if (lang == "zh") {
        return SystemLanguage::Chinese;
    }
    if (lang == "ko") {
        return SystemLanguage::Korean;
    }
    if (lang == "en" || lang == "C" || locale == "POSIX" || locale.empty()) {
        return SystemLanguage::English;
    }
    return SystemLanguage::Unknown;
}

std::string DesktopDevice::LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = Env(name); !value.empty()) {
            return value;
        }
    }
    return {};
}

std::string DesktopDevice::DataPathFor(const std::string& xdgDataHome, const std::string& home) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        return xdgDataHome + "/soroban";
    }
    const std::string base = home.empty() ? std::string("/tmp") : home;
    return base + "/.local/share/soroban";
}

} // namespace platform
