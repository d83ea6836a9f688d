#pragma once

#include "platform/Component.h"

/// The buttons of the main window. They can be made deaf to the pointer while staying visible.
class MainWindowButtons : public platform::Component {
public:
    void Start() override;

    /// The buttons take the pointer again.
    void EnableWindow();
    /// The buttons stay visible but let the pointer pass.
    void DisableWindow();
};
