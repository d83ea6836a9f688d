#pragma once

#include "platform/Component.h"

namespace web {

/// Tells the page, once every component has woken, which language the app shows, so that the page's
/// language, title, manifest and own texts follow it.
class PageLanguage : public platform::Component {
public:
    void Start() override;
};

} // namespace web
