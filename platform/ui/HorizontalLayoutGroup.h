#pragma once

#include "platform/Component.h"

namespace platform {

/// Lays the active children of its object out in a row inside the object's UIRect, left to right in
/// child order (or right to left with `reverseArrangement`), centred vertically. Children without a
/// UIRect are skipped. The layout runs when asked, not every frame.
class HorizontalLayoutGroup : public Component {
public:
    float paddingLeft = 0.0F;
    float paddingRight = 0.0F;
    /// Gap between neighbouring children, in the object's local units.
    float spacing = 0.0F;
    bool reverseArrangement = false;

    /// Width the row needs: the padding plus the active children's scaled widths and the gaps.
    float PreferredWidth() const;
    /// Places the active children from the rectangle's left edge.
    void SetLayoutHorizontal();
};

} // namespace platform
