#pragma once

namespace platform {

/// Whether a control's value setter raises its change events, spelled out at every call site.
enum class Notify { No, Yes };

} // namespace platform
