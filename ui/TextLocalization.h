#pragma once

#include "platform/Component.h"

#include <string>

/// Writes the Japanese or the English version into the text label on its own object, once, when
/// first enabled.
class TextLocalization : public platform::Component {
public:
    std::string TextJ;
    std::string TextE;

    void Start() override;
};
