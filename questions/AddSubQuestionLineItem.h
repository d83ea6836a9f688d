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
    /// Carries an image drawn behind the line while it is selected, so that the line being read
    /// stands out by more than its colour; may be null.
    platform::GameObject* HighlightImage = nullptr;

    /// Writes the value in the "#,0" format (12,345; -350).
    void SetLineValue(int val);
    /// Yellow: the line the user is reading.
    void SetSelected();
    void SetDeselected();
};
