#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/ui/Notify.h"

#include <string>
#include <vector>

namespace platform {

class Text;

/// A row of choices the user steps through with previous and next buttons, one item shown at a time.
class HorizontalSelector : public Component {
public:
    struct Item {
        std::string itemTitle;
    };
    using Notify = platform::Notify;

    std::vector<Item> items;
    /// Stepping past either end wraps to the other end; otherwise it stops there.
    bool loopSelection = true;
    /// Shows the current item's title after Redraw (optional).
    Text* label = nullptr;
    /// Raised with the new index when the index changes with Notify::Yes.
    EventSink<int> onValueChanged{_onValueChanged};

    void Start() override { Redraw(); }

    int index() const { return _index; }
    /// Clamps to the items; does nothing when the index stays the same.
    void SetIndex(int index, Notify notify);
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    /// Writes the current item's title into the label.
    void Redraw();

private:
    void Step(int direction);

    Event<int> _onValueChanged;
    int _index = 0;
};

} // namespace platform
