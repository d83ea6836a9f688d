#pragma once

#include "platform/Services.h"

#include <string>

namespace web {

/// The browser: platform "other", the language from the page's (navigator.language), and the app's
/// data in DATA_PATH, a folder the page keeps in its persistent storage (js/pre.js mounts it).
class WebDevice : public platform::IDevice {
public:
    static constexpr const char* DATA_PATH = "/soroban";

    WebDevice();

    platform::RuntimePlatform Platform() const override { return platform::RuntimePlatform::Other; }
    platform::SystemLanguage Language() const override { return _language; }
    std::string PersistentDataPath() const override { return DATA_PATH; }
    std::string ApplicationDataPath() const override { return DATA_PATH; }
    std::string PackageIdentifier() const override { return "org.soroban.practice"; }
    platform::IAndroidBridge* AndroidBridge() override { return nullptr; }

    /// The language of a language tag such as "ja-JP" or "en-US".
    static platform::SystemLanguage LanguageOfTag(const std::string& tag);

private:
    platform::SystemLanguage _language;
};

} // namespace web
