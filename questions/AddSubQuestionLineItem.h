#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}

/// One line of an add/subtract question column.
class AddSubQuestionLineItem : public platform::Component {
public:
    /// Carries the line's label.
    platform::GameObject* LineText = nullptr;

    /// Writes the value in the "#,0" format (12,345; -350).
    void SetLineValue(int val);
    /// Yellow: the line the user is reading.
    void SetSelected();
    void SetDeselected();
};
