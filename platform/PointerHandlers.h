#pragma once

#include "platform/Vector.h"

namespace platform {

/// What a pointer notification carries: the touch that caused it.
struct PointerEventData {
    int touchIndex = 0;
    Vector2 position; ///< Screen pixels, origin bottom-left.
};

// A component receives a pointer notification by deriving from the matching handler. Each
// notification goes to the hit object or, when it has no such handler, to its nearest ancestor that has.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class Component;

/// One component's pointer handlers, found once when it is added: those of the kinds it implements,
/// null for the others.
struct PointerTarget {
    Component* component = nullptr;
    IPointerEnterHandler* enter = nullptr;
    IPointerExitHandler* exit = nullptr;
    IPointerDownHandler* down = nullptr;
    IPointerUpHandler* up = nullptr;
    IPointerClickHandler* click = nullptr;
};

} // namespace platform
