#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/PointerHandlers.h"

namespace platform {

/// A pressable control: raises `onClick` when a touch that went down on it is released on it, while
/// the button and every group above it are interactable.
class Button : public Component, public IPointerClickHandler {
public:
    EventSink<> onClick{_onClick};
    bool interactable = true;

    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& data) override;

private:
    Event<> _onClick;
};

} // namespace platform
