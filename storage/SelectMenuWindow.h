#pragma once

#include "platform/Component.h"

/// The menu from which a test is chosen: shown and hidden at once, without animation.
class SelectMenuWindow : public platform::Component {
public:
    void Start() override;

    void OpenWindow();
    /// Called by the setting windows' start buttons just before a test starts.
    void CloseWindow();
};
