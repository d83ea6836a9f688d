#pragma once

#include "platform/Component.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <string_view>

namespace platform {

/// The service a consumer finds by its object's name: the component of type T on the first active
/// object called `name` in the consumer's scene; null when there is no such object or it has no T.
template <typename T> T* FindService(const Component& consumer, std::string_view name) {
    GameObject* holder = consumer.scene().Find(name);
    return ComponentOf<T>(holder);
}

} // namespace platform
