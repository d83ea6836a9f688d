/*
 * Measures and places a row of children. PreferredWidth only adds up sizes, while
 * SetLayoutHorizontal moves the children without resizing them. Both select children through
 * LaidOutChild, so they agree on which ones take up room.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/ui/UIRect.h"

namespace platform {

namespace {

UIRect* LaidOutChild(const Transform& parent, int index) {
    // Uses the child's own active flag, so a row can be measured while its parent is inactive.
    GameObject& child = parent.GetChild(index)->gameObject();
    return child.activeSelf() ? child.GetComponent<UIRect>() : nullptr;
}

} // namespace

float HorizontalLayoutGroup::PreferredWidth() const {
    const Transform& t = transform();
    float width = paddingLeft + paddingRight;
    int laidOut = 0;
    for (int i = 0; i < t.childCount(); ++i) {
        if (const UIRect* rect = LaidOutChild(t, i)) {
            width += rect->size().x * rect->transform().localScale().x;
            ++laidOut;
        }
    }
    // Three children 10 wide with spacing 2 and no padding need 30 + 4 = 34; the guard keeps an
    // empty row from subtracting a gap.
    if (laidOut > 1) {
        width += spacing * static_cast<float>(laidOut - 1);
    }
    return width;
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    const UIRect* own = gameObject().GetComponent<UIRect>();
    if (own == nullptr) {
        return;
    }
    const Transform& t = transform();
    const float centreY = (0.5F - own->pivot().y) * own->size().y;
    // Local x is measured from the pivot: with pivot 0.5, width 100 and padding 5, the row starts
    // at -45.
    float left = -own->pivot().x * own->size().x + paddingLeft;
    const int count = t.childCount();
    for (int n = 0; n < count; ++n) {
        const int i = reverseArrangement ? count - 1 - n : n;
        UIRect* rect = LaidOutChild(t, i);
        if (rect == nullptr) {
            continue;
        }
        const Vector3 scale = rect->transform().localScale();
        const float width = rect->size().x * scale.x;
        const float height = rect->size().y * scale.y;
        Vector3 position = rect->transform().localPosition();
        // A position is where the child's pivot goes, so a child 20 wide with pivot 0.5 sits 10 to
        // the right of its left edge.
        position.x = left + rect->pivot().x * width;
        position.y = centreY + (rect->pivot().y - 0.5F) * height;
        rect->transform().SetLocalPosition(position);
        left += width + spacing;
    }
}

} // namespace platform
