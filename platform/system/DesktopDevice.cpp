#include "platform/system/DesktopDevice.h"

#include "platform/PrivateDirectories.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

DesktopDevice::DesktopDevice()
    : _language(LanguageOfLocale(LocaleFromEnvironment())),
      _dataPath(DataPathFor(Env("XDG_DATA_HOME"), Env("HOME"))) {}

const std::string& DesktopDevice::MadeDataPath() const {
    // Made when first asked for, not with the device: a run that keeps its records elsewhere (a
    // scripted screen) leaves the user's directories as they are.
    std::call_once(_made, [this] { MakePrivateDirectories(_dataPath); });
    return _dataPath;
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
    // A shared folder such as /tmp would let other users read and replace the records; a relative
    // HOME would put them wherever the app happens to be started, and the XDG rules ignore it.
    if (home.empty() || home.front() != '/') {
        throw std::runtime_error("neither an absolute HOME nor an absolute XDG_DATA_HOME is set: there is "
                                 "no place for the app's data");
    }
    return home + "/.local/share/soroban";
}

} // namespace platform
