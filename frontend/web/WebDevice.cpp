#include "frontend/web/WebDevice.h"

#include "frontend/web/BrowserCalls.h"
#include "platform/system/DesktopDevice.h"

namespace web {
namespace {

std::string PageLanguage() {
    char buffer[64] = {};
    soroban_page_language(buffer, sizeof buffer);
    return buffer;
}

} // namespace

WebDevice::WebDevice() : _language(LanguageOfTag(PageLanguage())) {}

platform::SystemLanguage WebDevice::LanguageOfTag(const std::string& tag) {
    // A tag starts with the same two-letter language code as a locale name.
    return platform::DesktopDevice::LanguageOfLocale(tag);
}

} // namespace web
