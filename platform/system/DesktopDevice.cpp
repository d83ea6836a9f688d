#include "platform/system/DesktopDevice.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>

namespace platform {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

/// Makes the directory and each of its missing parents with mode 0700: whatever this makes holds
/// nothing but the user's own data. Existing directories are left as they are; a failure shows when
/// the records' directory is made inside.
void MakePrivateDirectories(const std::string& path) {
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at == path.size() || path[at] == '/') {
            const std::string prefix = path.substr(0, at);
            ::mkdir(prefix.c_str(), 0700);
        }
    }
}

} // namespace

DesktopDevice::DesktopDevice()
    : _language(LanguageOfLocale(LocaleFromEnvironment())),
      _dataPath(DataPathFor(Env("XDG_DATA_HOME"), Env("HOME"))) {
    MakePrivateDirectories(_dataPath);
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
    // A shared folder such as /tmp would let other users read and replace the records.
    if (home.empty()) {
        throw std::runtime_error("neither HOME nor an absolute XDG_DATA_HOME is set: there is no place "
                                 "for the app's data");
    }
    return home + "/.local/share/soroban";
}

} // namespace platform
