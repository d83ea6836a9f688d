#pragma once

#include "platform/Services.h"

#include <mutex>
#include <string>

namespace platform {

/// The desktop: platform "other", the language from the locale variables, and the app's data in
/// $XDG_DATA_HOME/soroban (default ~/.local/share/soroban), each missing directory of it made with
/// mode 0700 when the path is first asked for. Construction throws when neither variable gives an
/// absolute place for the data.
class DesktopDevice : public IDevice {
public:
    DesktopDevice();

    RuntimePlatform Platform() const override { return RuntimePlatform::Other; }
    SystemLanguage Language() const override { return _language; }
    std::string PersistentDataPath() const override { return MadeDataPath(); }
    std::string ApplicationDataPath() const override { return MadeDataPath(); }
    std::string PackageIdentifier() const override { return "org.soroban.practice"; }
    IAndroidBridge* AndroidBridge() override { return nullptr; }

    /// The language of a locale name such as "ja_JP.UTF-8"; exposed for tests.
    static SystemLanguage LanguageOfLocale(const std::string& locale);
    /// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
    static std::string LocaleFromEnvironment();
    /// The data directory for the given XDG_DATA_HOME and HOME values (either may be empty); throws
    /// std::runtime_error when neither is usable.
    static std::string DataPathFor(const std::string& xdgDataHome, const std::string& home);

private:
    const std::string& MadeDataPath() const;

    SystemLanguage _language;
    std::string _dataPath;
    mutable std::once_flag _made;
};

} // namespace platform
