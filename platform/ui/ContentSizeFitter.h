#pragma once

#include "platform/Component.h"

namespace platform {

/// Sizes its object's UIRect to the preferred size of the layout on the same object. The fit runs
/// when asked, not every frame.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::PreferredSize;

    /// Sets the rectangle's width to the layout's preferred width, when fitting horizontally.
    void SetLayoutHorizontal();
};

} // namespace platform
