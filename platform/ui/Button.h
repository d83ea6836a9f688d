#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"

namespace platform {

/// A pressable control: raises `onClick` when a touch that went down on it is released on it, or a
/// key bound to it is pressed, while the button and every group above it are interactable.
class Button : public Component, public IPointerClickHandler {
public:
    EventSink<> onClick{_onClick};
    bool interactable = true;

    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& data) override;
    /// A key bound to the button was pressed: it clicks as a tap would, while interactable.
    void Submit();

private:
    Event<> _onClick;
};

} // namespace platform
