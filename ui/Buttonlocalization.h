#pragma once

#include "platform/Component.h"

#include <string>

/// Sets the caption of the ready-made button on its own object in the app's language, once, when
/// first enabled: the text button if there is one, else the button with icon, else nothing.
class Buttonlocalization : public platform::Component {
public:
    std::string ButtonTextJ;
    std::string ButtonTextE;

    void Start() override;
};
