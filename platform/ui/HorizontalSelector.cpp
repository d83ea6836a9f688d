/*
 * Moves a selection through a list of titles. A step works out the next index, the setter clamps
 * and stores it, and the label is rewritten before listeners hear of the change.
 */
#include "platform/ui/HorizontalSelector.h"

#include "platform/ui/Text.h"

namespace platform {

void HorizontalSelector::SetIndex(int index, Notify notify) {
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        return;
    }
    index = index < 0 ? 0 : (index >= count ? count - 1 : index);
    if (index == _index) {
        return;
    }
    _index = index;
    Redraw();
    if (notify == Notify::Yes) {
        _onValueChanged.Invoke(_index);
    }
}

void HorizontalSelector::Step(int direction) {
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        return;
    }
    int next = _index + direction;
    if (loopSelection) {
        // The second modulo corrects C++'s negative remainder: with 4 items, stepping back from 0
        // gives (-1 % 4 + 4) % 4 = 3.
        next = (next % count + count) % count;
    }
    SetIndex(next, Notify::Yes);
}

void HorizontalSelector::Redraw() {
    if (label == nullptr) {
        return;
    }
    if (_index >= 0 && _index < static_cast<int>(items.size())) {
        label->SetText(items[static_cast<std::size_t>(_index)].itemTitle);
    } else {
        label->SetText({});
    }
}

} // namespace platform
